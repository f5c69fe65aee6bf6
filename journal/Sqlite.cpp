#include "journal/Sqlite.h"

namespace corvane::journal {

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
