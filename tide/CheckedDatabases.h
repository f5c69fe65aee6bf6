#pragma once

#include <sys/stat.h>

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
