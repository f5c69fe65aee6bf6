#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::tide {

// The environment variable that names the harmonic database to use.
inline constexpr const char* kTideDatabaseVariable = "CORVANE_TIDE_DATABASE";

// Where the distribution installs harmonic databases.
inline constexpr const char* kSystemTideFolder = "/usr/share/xtide";

// The database named by the environment variable when it is set, else the
// last (newest by name) *.tcd file in the system folder, else nothing.
std::optional<std::filesystem::path> LocateTideDatabase(const std::string& environmentValue,
                                                        const std::filesystem::path& systemFolder);

// The worldwide harmonic database's file name among the program's data.
inline constexpr const char* kWorldTideDatabaseName = "tides-worldwide.tcd";

// The worldwide database beside a program in executableFolder: in its data
// folder when run from a build tree, else where it is installed
// ("<prefix>/share/corvane"). Nothing when neither file exists.
std::optional<std::filesystem::path> LocateWorldTideDatabase(const std::filesystem::path& executableFolder);

}  // namespace corvane::tide
