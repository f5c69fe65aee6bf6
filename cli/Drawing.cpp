#include "cli/Drawing.h"

#include <dlfcn.h>

#include "core/InstallFolders.h"

namespace corvane::cli {

namespace {

using EntryPoint = const Drawing* (*)();

// The installed module's folder relative to the installed program's, from
// the install layout this program was built for.
constexpr const char* kInstalledModuleFolder = CORVANE_DRAWING_MODULE_FOLDER;

}  // namespace

Result<const Drawing*> LoadDrawing() {
    const std::filesystem::path programFolder = ExecutableFolder();
    std::string failure = "the drawing module " + std::string(kDrawingModuleName) + " is not installed";
    for (const std::filesystem::path& module :
         {programFolder / kDrawingModuleName, programFolder / kInstalledModuleFolder / kDrawingModuleName}) {
        std::error_code error;
        if (programFolder.empty() || !std::filesystem::is_regular_file(module, error)) continue;
        // Never closed: the functions it gives are used until the end.
        void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = ::dlerror();
            failure = "the drawing module " + module.string() + " cannot be loaded: " + (why ? why : "unknown error");
            continue;
        }
        const auto entry = reinterpret_cast<EntryPoint>(::dlsym(handle, kDrawingEntryPoint));
        if (entry == nullptr) {
            failure = "the drawing module " + module.string() + " lacks " + kDrawingEntryPoint;
            continue;
        }
        return entry();
    }
    return Fail(ErrorCode::Missing, failure);
}

}  // namespace corvane::cli
