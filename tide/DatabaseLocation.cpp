/*
 * Finds the harmonic database to open: an environment override, the last-named file in a system
 * folder, or the worldwide file beside the program.
 */
#include "tide/DatabaseLocation.h"

#include <algorithm>
#include <vector>

namespace corvane::tide {

std::optional<std::filesystem::path> LocateTideDatabase(const std::string& environmentValue,
                                                        const std::filesystem::path& systemFolder) {
    // A set variable wins even if no file exists at that path; opening it is left to the caller.
    if (!environmentValue.empty()) {
        return std::filesystem::path(environmentValue);
    }
    std::error_code error;
    std::vector<std::filesystem::path> found;
    // With the error-code overload, a missing or unreadable folder yields no entries and so no
    // result.
    for (const auto& entry : std::filesystem::directory_iterator(systemFolder, error)) {
        if (entry.path().extension() == ".tcd" && entry.is_regular_file(error)) {
            found.push_back(entry.path());
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    // Paths compare by name, so "b.tcd" is chosen over "a.tcd".
    return *std::max_element(found.begin(), found.end());
}

std::optional<std::filesystem::path> LocateWorldTideDatabase(const std::filesystem::path& executableFolder) {
    std::error_code error;
    for (const auto& folder : {executableFolder / "data", executableFolder / ".." / "share" / "corvane"}) {
        const std::filesystem::path file = folder / kWorldTideDatabaseName;
        if (std::filesystem::is_regular_file(file, error)) {
            // The build-tree data folder is tried first. Normalising turns
            // "bin/../share/corvane/tides-worldwide.tcd" into "share/corvane/tides-worldwide.tcd".
            return file.lexically_normal();
        }
    }
    return std::nullopt;
}

}  // namespace corvane::tide
