#pragma once

// The few pieces of SQLite's C interface the journal's files are read and
// written through.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace corvane::journal {

// What `doing` failed of, with the database's own reason.
Error DatabaseError(sqlite3* db, std::string_view doing, ErrorCode code = ErrorCode::WriteFailed);

// One prepared statement, finalized when it goes.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
            statement_ = nullptr;
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    bool Prepared() const { return statement_ != nullptr; }
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
    void Reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }
    // Valid until the next Step or Reset.
    std::string_view View(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }
    std::string Text(int column) const {
        return std::string(View(column));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The first integer a query gives, or nothing when it fails.
std::optional<std::int64_t> QueryInteger(sqlite3* db, std::string_view sql);

Result<void> Execute(sqlite3* db, const char* sql, std::string_view doing);

// What a database file's first 100 bytes say, read as bytes: a damaged
// file cannot be asked through SQLite even for its application id.
struct FileHeader {
    bool sqlite = false;  // the file begins "SQLite format 3"
    bool wal = false;     // WAL mode
    std::uint32_t application = 0;
    std::uint32_t version = 0;  // user_version
};
FileHeader ReadFileHeader(const std::filesystem::path& file);

// A connection that reads `file` and makes, moves or changes no file: a
// database in WAL mode with no write-ahead log beside it (none is writing) is
// read as it lies, since opening it otherwise makes the log and its index.
// Nothing when the file cannot be opened.
sqlite3* OpenReadOnly(const std::filesystem::path& file);

}  // namespace corvane::journal
