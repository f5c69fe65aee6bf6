/*
 * Gives SQLite's C interface a few helpers: reading a database file's header as raw bytes, opening
 * a file read-only through a URI, and running a query for one integer or a statement that must
 * succeed. OpenReadOnly relies on ReadFileHeader: it opens the file immutable only when the header
 * says WAL mode and no "-wal" file lies beside it. QueryInteger is built on Statement, and Execute
 * reports its failures through DatabaseError.
 */
#include "journal/Sqlite.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>

namespace corvane::journal {

namespace {

// The path as a URI's path: every byte but the unreserved ones and "/" escaped.
std::string UriPath(const std::string& path) {
    std::string uri;
    for (const unsigned char c : path) {
        // Everything else is escaped so the URI parser cannot misread it: "?" becomes "%3F" and a
        // space "%20". Without this, "?" or "#" in a folder name would end the path.
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri;
}

}  // namespace

FileHeader ReadFileHeader(const std::filesystem::path& file) {
    std::array<unsigned char, 100> bytes{};
    std::ifstream in(file, std::ios::binary);
    // A file shorter than 100 bytes, or one that cannot be read, gives a default header: not
    // SQLite, not WAL, ids 0.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return {};
    const auto bigEndian = [&bytes](std::size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
               std::uint32_t{bytes[at + 3]};
    };
    FileHeader header;
    // The literal's 15 characters plus its terminating NUL are the 16 bytes of SQLite's header
    // string.
    header.sqlite = std::equal(bytes.begin(), bytes.begin() + 16, "SQLite format 3");
    // Bytes 18 and 19, the file format's read and write versions, are 2 in WAL mode.
    header.wal = header.sqlite && bytes[18] == 2 && bytes[19] == 2;
    // These offsets in SQLite's file format are big-endian: the application id at 68 and
    // user_version at 60.
    header.application = bigEndian(68);
    header.version = bigEndian(60);
    return header;
}

sqlite3* OpenReadOnly(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    // immutable=1 takes no locks and makes no shared-memory file. It is used only when no log
    // exists, since otherwise pages committed to the log would not be seen.
    const bool asItLies = ReadFileHeader(file).wal && !std::filesystem::exists(log, error);
    const std::string uri = "file:" + UriPath(std::filesystem::absolute(file, error).string()) + "?mode=ro" +
                            (asItLies ? "&immutable=1" : "");
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    // SQLite can hand back a handle even when opening fails, so that handle is closed here.
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

Error DatabaseError(sqlite3* db, std::string_view doing, ErrorCode code) {
    // A null connection means SQLite could not allocate one, so it is reported as out of memory.
    return Fail(code, std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

std::optional<std::int64_t> QueryInteger(sqlite3* db, std::string_view sql) {
    Statement statement(db, sql);
    // A query that gives no row and a statement that failed to prepare both give nothing, since
    // Step returns SQLITE_ERROR without a prepared statement.
    if (statement.Step() != SQLITE_ROW) return std::nullopt;
    return statement.Integer(0);
}

Result<void> Execute(sqlite3* db, const char* sql, std::string_view doing) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return DatabaseError(db, doing);
    return {};
}

}  // namespace corvane::journal
