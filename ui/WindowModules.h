#pragma once

// The window's modules (printing with QtPrintSupport, the catch journal with
// SQLite), loaded at their first use (see core/ModuleEntry.h).

#include <filesystem>
#include <string_view>

#include "core/ModuleEntry.h"

namespace corvane::ui {

// Where the window's modules are installed, relative to the program.
std::filesystem::path WindowModuleFolder();

// The table the module's entry point gives.
template <class Table>
Result<const Table*> LoadWindowModule(std::string_view module, const char* entryPoint) {
    return LoadModuleTable<Table>(module, WindowModuleFolder(), entryPoint);
}

}  // namespace corvane::ui
