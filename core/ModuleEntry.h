#pragma once

// Parts of a program that only some commands need (drawing, printing, the
// catch journal) live in shared modules of their own, loaded at their first
// use so that the program's start does not load their libraries. Each module
// exports one function that gives a table of its functions.

#include <filesystem>
#include <string_view>

#include "base/Result.h"

namespace corvane {

// The module file `module` beside the running program (a build tree) or in
// `installedFolder` relative to it (an install), loaded once and kept; the
// address of its exported `entryPoint`, or why the module cannot be used.
Result<void*> LoadModuleEntry(std::string_view module, const std::filesystem::path& installedFolder,
                              const char* entryPoint);

// The table the module's entry point gives.
template <class Table>
Result<const Table*> LoadModuleTable(std::string_view module, const std::filesystem::path& installedFolder,
                                     const char* entryPoint) {
    const Result<void*> entry = LoadModuleEntry(module, installedFolder, entryPoint);
    if (!entry) return entry.error();
    return reinterpret_cast<const Table* (*)()>(*entry)();
}

}  // namespace corvane
