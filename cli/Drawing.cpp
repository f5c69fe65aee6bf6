#include "cli/Drawing.h"

#include "core/ModuleEntry.h"

namespace corvane::cli {

Result<const Drawing*> LoadDrawing() {
    // The installed module's folder relative to the installed program's, from
    // the install layout this program was built for.
    return LoadModuleTable<Drawing>(kDrawingModuleName, CORVANE_DRAWING_MODULE_FOLDER, kDrawingEntryPoint);
}

}  // namespace corvane::cli
