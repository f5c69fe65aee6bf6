#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::tide {

// libtcd ends the process (exit or abort) on many kinds of damage and blocks
// on a pipe, so a file is checked before libtcd is given it.

enum class DatabaseVerdict { Usable, Unreadable, NotADatabase, Damaged };

struct DatabaseCheck {
    DatabaseVerdict verdict = DatabaseVerdict::Usable;
    std::string reason;  // why, when not usable
};

// The text header at the start of a database: every line "[KEY] = value"
// up to its end marker, within the header size it gives, and the sizes and
// counts libtcd relies on in range and consistent with the file's size.
// start holds the file's first bytes (at least its header).
DatabaseCheck CheckDatabaseHeader(std::string_view start, std::uint64_t fileSize);

// How many leading bytes CheckDatabaseHeader needs at most.
inline constexpr std::size_t kDatabaseHeaderLimit = 64 * 1024;

// The open file: a regular file whose header passes CheckDatabaseHeader.
DatabaseCheck CheckDatabaseFile(int fd);

// Opens the database with libtcd in a child process and reads every record
// and table the predictions use, so that damage beyond the header ends the
// child, not the caller. path must name the checked file.
DatabaseCheck TryDatabaseRecords(const std::string& path);

}  // namespace corvane::tide
