#include "journal/Sqlite.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>

namespace corvane::journal {

namespace {

// Whether the database header says WAL mode: bytes 18 and 19 (the file
// format's read and write versions) are 2.
bool InWalMode(const std::filesystem::path& file) {
    std::array<char, 20> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header.data(), header.size())) return false;
    return std::string_view(header.data(), 16) == std::string_view("SQLite format 3\0", 16) && header[18] == 2 &&
           header[19] == 2;
}

// The path as a URI's path: every byte but the unreserved ones and "/" escaped.
std::string UriPath(const std::string& path) {
    std::string uri;
    for (const unsigned char c : path) {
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

sqlite3* OpenReadOnly(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    std::error_code error;
    const bool asItLies = InWalMode(file) && !std::filesystem::exists(log, error);
    const std::string uri = "file:" + UriPath(std::filesystem::absolute(file, error).string()) + "?mode=ro" +
                            (asItLies ? "&immutable=1" : "");
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

Error DatabaseError(sqlite3* db, std::string_view doing, ErrorCode code) {
    return Fail(code, std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

std::optional<std::int64_t> QueryInteger(sqlite3* db, std::string_view sql) {
    Statement statement(db, sql);
    if (statement.Step() != SQLITE_ROW) return std::nullopt;
    return statement.Integer(0);
}

Result<void> Execute(sqlite3* db, const char* sql, std::string_view doing) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return DatabaseError(db, doing);
    return {};
}

}  // namespace corvane::journal
