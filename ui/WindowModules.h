#pragma once

// Parts of the window that only some commands need live in modules of their
// own (printing with QtPrintSupport, the catch journal with SQLite), loaded
// at their first use so that the window's start does not load their
// libraries. Each module exports one function that gives a table of its
// functions.

#include <string_view>

#include "base/Result.h"

namespace corvane::ui {

// The module file `module` beside the program (a build tree) or where it is
// installed, loaded once and kept; the address of its exported `entryPoint`,
// or why the module cannot be used.
Result<void*> LoadWindowModuleEntry(std::string_view module, const char* entryPoint);

// The table the module's entry point gives.
template <class Table>
Result<const Table*> LoadWindowModule(std::string_view module, const char* entryPoint) {
    const Result<void*> entry = LoadWindowModuleEntry(module, entryPoint);
    if (!entry) return entry.error();
    return reinterpret_cast<const Table* (*)()>(*entry)();
}

}  // namespace corvane::ui
