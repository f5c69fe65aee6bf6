#pragma once

#include <filesystem>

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

}  // namespace corvane
