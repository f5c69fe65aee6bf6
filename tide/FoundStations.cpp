/*
 * Remembers which database and record answered a place-name search, keyed by the program's
 * identity, the databases' identities in search order and the searched name. Each answer is one
 * text line, with the name in lowercase hexadecimal so that its blanks and non-ASCII bytes cannot
 * split the blank-separated fields. Reading parses every line and skips any that fail. Remembering
 * reads the whole memory, replaces or appends one answer, trims the list and writes it all back.
 */
#include "tide/FoundStations.h"

#include <algorithm>

#include "tide/TideFile.h"

namespace corvane::tide {

namespace {

// Far beyond kMostFoundStations lines of two databases and a long name.
constexpr std::size_t kLargestMemory = 64 * 1024;
// More databases than any run searches: a line claiming more is not read.
constexpr std::size_t kMostDatabases = 8;

constexpr char kHexDigits[] = "0123456789abcdef";

// Each byte becomes two lowercase digits, high nibble first, so the byte 0xE9 gives "e9".
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

// Only lowercase digits are accepted, matching what Hex writes; anything else returns -1 and makes
// FromHex refuse the name.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::optional<FoundStation> ReadLine(std::string_view line) {
    FoundStation found;
    std::size_t count = 0;
    // The database count is checked against kMostDatabases before the vector is sized, so a
    // corrupt line cannot ask for a huge allocation.
    if (!TakeIdentity(line, found.question.program) || !TakeNumber(line, count) || count > kMostDatabases) {
        return std::nullopt;
    }
    found.question.databases.resize(count);
    for (FileIdentity& database : found.question.databases) {
        if (!TakeIdentity(line, database)) return std::nullopt;
    }
    // The database index must point into the identities just read, and a negative record is
    // refused.
    if (!TakeNumber(line, found.answer.database) || found.answer.database >= count ||
        !TakeNumber(line, found.answer.record) || found.answer.record < 0) {
        return std::nullopt;
    }
    // Exactly one blank comes before the hex name, which runs to the end of the line; an odd
    // length, a bad digit or an empty name drops the whole line.
    if (line.empty() || line.front() != ' ') return std::nullopt;
    line.remove_prefix(1);
    std::optional<std::string> name = FromHex(line);
    if (!name || name->empty()) return std::nullopt;
    found.question.name = std::move(*name);
    return found;
}

}  // namespace

std::vector<FoundStation> ReadFoundStations(std::string_view text) {
    std::vector<FoundStation> stations;
    // At most 128 lines are looked at (32 × 4), and skipped lines count toward that limit; a last
    // line without a newline is still read.
    for (std::size_t lines = 0; !text.empty() && lines < kMostFoundStations * 4; ++lines) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (std::optional<FoundStation> found = ReadLine(line)) stations.push_back(std::move(*found));
    }
    return stations;
}

std::string FormatFoundStations(const std::vector<FoundStation>& stations) {
    std::string text;
    for (const FoundStation& found : stations) {
        text += IdentityText(found.question.program) + ' ' + std::to_string(found.question.databases.size());
        for (const FileIdentity& database : found.question.databases) text += ' ' + IdentityText(database);
        text += ' ' + std::to_string(found.answer.database) + ' ' + std::to_string(found.answer.record) + ' ' +
                Hex(found.question.name) + '\n';
    }
    return text;
}

std::optional<StationAnswer> RememberedStation(const std::filesystem::path& memoryFile,
                                               const StationQuestion& question) {
    for (const FoundStation& found : ReadFoundStations(ReadMemoryFile(memoryFile, kLargestMemory))) {
        if (found.question == question) return found.answer;
    }
    return std::nullopt;
}

void RememberStation(const std::filesystem::path& memoryFile, const FoundStation& found) {
    std::vector<FoundStation> stations = ReadFoundStations(ReadMemoryFile(memoryFile, kLargestMemory));
    // Dropping any older answer to the same question puts the new one last; with 33 answers after
    // appending, the oldest one is erased so that 32 remain.
    std::erase_if(stations, [&](const FoundStation& kept) { return kept.question == found.question; });
    stations.push_back(found);
    if (stations.size() > kMostFoundStations) {
        stations.erase(stations.begin(), stations.end() - static_cast<std::ptrdiff_t>(kMostFoundStations));
    }
    (void)WriteWholeFile(memoryFile, FormatFoundStations(stations));
}

}  // namespace corvane::tide
