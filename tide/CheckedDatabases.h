#pragma once

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::tide {

// Reading every record of a database in a child process (TryDatabaseRecords)
// costs more than a day's prediction, so each tide run would pay it again
// and again for the same installed file. Files that passed are remembered by
// their identity: a file replaced, rewritten or touched is checked anew.

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status);

// A decimal number (after any blanks) taken from the front of `text`.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The five numbers separated by blanks, and back: reading takes them (and
// leading blanks) from the front of `text`; false when they are not there.
std::string IdentityText(const FileIdentity& identity);
bool TakeIdentity(std::string_view& text, FileIdentity& identity);

// A memory file's text, at most `limit` bytes; empty unless it is a regular
// file (a pipe put in its place must not hold the run up).
std::string ReadMemoryFile(const std::filesystem::path& memoryFile, std::size_t limit);

// The memory's file name, in the program's writable data folder.
inline constexpr const char* kCheckedDatabasesFileName = "tide-databases-checked";

// At most this many files are remembered, the most recent last.
inline constexpr std::size_t kMostCheckedDatabases = 16;

// One line a file: device, inode, size, seconds and nanoseconds of the
// modification time, in decimal, separated by blanks. Lines that do not read
// so are skipped; only the first kMostCheckedDatabases * 4 lines are read.
std::vector<FileIdentity> ReadCheckedDatabases(std::string_view text);
std::string FormatCheckedDatabases(const std::vector<FileIdentity>& files);

// Whether the memory file names the identity; false when it cannot be read.
bool RememberedAsUsable(const std::filesystem::path& memoryFile, const FileIdentity& identity);

// Adds the identity to the memory file (keeping the most recent
// kMostCheckedDatabases). A memory that cannot be written only costs the
// next run another check, so failure is not reported.
void RememberAsUsable(const std::filesystem::path& memoryFile, const FileIdentity& identity);

}  // namespace corvane::tide
