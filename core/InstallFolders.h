#pragma once

#include <filesystem>

#include "core/Result.h"

namespace corvane {

// Where the program finds its read-only data (location.csv, WXTIDE32.DAT,
// report templates, help pages) and where it writes its own files.
//
// Data: "<executable folder>/data" when it exists (a build tree stages the
// data there), else "<executable folder>/../share/corvane" (an installed
// program). Own files: the data folder when it is writable, else the per-user
// data folder that the caller passes (for example ~/.local/share/corvane).
struct InstallFolders {
    std::filesystem::path dataFolder;
    std::filesystem::path writableFolder;
};

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ExecutableFolder();

InstallFolders ResolveInstallFolders(const std::filesystem::path& executableFolder,
                                     const std::filesystem::path& userDataFolder);

// Sets HOME from the password database when it is unset or empty, before
// anything finds the per-user folders under it (else they would land under
// "/"); fails when the user has no home there either.
Result<void> SettleHomeVariable();

}  // namespace corvane
