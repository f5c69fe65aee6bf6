#pragma once

#include <filesystem>

#include "base/Result.h"

namespace corvane {

// Where the program finds its read-only data (location.csv, WXTIDE32.DAT,
// report templates, help pages) and where it writes its own files.
//
// Data: "<executable folder>/data" when it exists (a build tree stages the
// data there), else "<executable folder>/../share/corvane" (an installed
// program). Own files (reports, the user's templates):
// always the per-user data folder that the caller passes (for example
// ~/.local/share/Corvane), never the data folder, so that neither a build
// tree's staged data nor an install carries what a run left.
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

// The XDG base directory variables hold absolute paths only: a relative one
// is unset (each folder then takes its default under HOME), and a relative
// entry of a list (XDG_DATA_DIRS, XDG_CONFIG_DIRS) is dropped. Called before
// anything looks the folders up.
void IgnoreRelativeXdgFolders();

}  // namespace corvane
