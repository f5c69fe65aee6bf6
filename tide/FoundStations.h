#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tide/CheckedDatabases.h"

namespace corvane::tide {

// Finding a station by a place name reads every record of every database,
// which costs more than the prediction itself; the command line and the
// window ask for the same few names run after run. So which database and
// record answered a name is remembered, for the same program file and the
// same database files only: a new program or a changed database searches
// anew.

struct StationQuestion {
    FileIdentity program;
    std::vector<FileIdentity> databases;  // in the order they are searched
    std::string name;                     // as searched for (ISO-8859-1)
    bool operator==(const StationQuestion&) const = default;
};

struct StationAnswer {
    std::size_t database = 0;  // index into StationQuestion::databases
    int record = 0;
    bool operator==(const StationAnswer&) const = default;
};

struct FoundStation {
    StationQuestion question;
    StationAnswer answer;
    bool operator==(const FoundStation&) const = default;
};

// The memory's file name, in the program's writable data folder.
inline constexpr const char* kFoundStationsFileName = "tide-stations-found";

// At most this many answers are remembered, the most recent last.
inline constexpr std::size_t kMostFoundStations = 32;

// One line an answer: the program's identity, the number of databases and
// each one's identity (five numbers each, tide/CheckedDatabases.h), the
// database index, the record and the name in hexadecimal, separated by
// blanks. Lines that do not read so are skipped.
std::vector<FoundStation> ReadFoundStations(std::string_view text);
std::string FormatFoundStations(const std::vector<FoundStation>& stations);

std::optional<StationAnswer> RememberedStation(const std::filesystem::path& memoryFile,
                                               const StationQuestion& question);

// Adds the answer (keeping the most recent kMostFoundStations); a memory
// that cannot be written only costs the next run a search.
void RememberStation(const std::filesystem::path& memoryFile, const FoundStation& found);

}  // namespace corvane::tide
