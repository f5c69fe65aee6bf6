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

}  // namespace corvane::tide
