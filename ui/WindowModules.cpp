#include "ui/WindowModules.h"

namespace corvane::ui {

// From the install layout this program was built for.
std::filesystem::path WindowModuleFolder() { return CORVANE_WINDOW_MODULE_FOLDER; }

}  // namespace corvane::ui
