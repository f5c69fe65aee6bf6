/*
 * Keeps the angling journal in one SQLite file. Open first works out what lies at the path without
 * writing to it. A writer sets a damaged journal aside and starts a new one. A writer upgrades the
 * schema step by step inside one immediate transaction, while a reader of an older schema upgrades
 * a copy in memory so the file stays as it is. Add, Update, Remove and Import each run inside
 * InTransaction, and PlaceIds turns each outing's place into a row of the places table, upserting
 * its zone on the way. Connection owns the one sqlite3 handle that every member uses.
 */
#include "journal/JournalStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "journal/Sqlite.h"

namespace corvane::journal {

namespace fs = std::filesystem;

namespace {

// "Corv": marks the file as ours for a reader such as file(1) and for the
// check that tells a journal from another program's database.
constexpr int kApplicationId = 0x436f7276;

// Each step takes the schema from the version before it to its own; a new
// journal goes through them all, so the first schema's upgrade always runs.
struct SchemaStep {
    // The user_version the step leaves the file at; the steps must stay in ascending order,
    // because Migrate runs those above the file's version in array order.
    int version;
    // May hold several statements; sqlite3_exec runs them one after another and stops at the first
    // failure.
    const char* sql;
};
// In step 2 a start of "07:45" becomes 7 * 60 + 45 = 465 in start_minute, and each outing's place
// id is found by matching name and position against the distinct places just inserted.
constexpr std::array kSchemaSteps{
    SchemaStep{1, R"sql(
        CREATE TABLE outings(
            id INTEGER PRIMARY KEY,
            date TEXT NOT NULL,
            start TEXT NOT NULL,
            hours REAL NOT NULL,
            location TEXT NOT NULL,
            latitude REAL NOT NULL,
            longitude REAL NOT NULL,
            catch INTEGER NOT NULL,
            species TEXT NOT NULL,
            notes TEXT NOT NULL,
            created TEXT NOT NULL,
            changed TEXT NOT NULL);
    )sql"},
    // Places of their own, so that a place is named once; the start as
    // minutes; every field checked by the database itself.
    SchemaStep{2, R"sql(
        CREATE TABLE places(
            id INTEGER PRIMARY KEY,
            name TEXT NOT NULL CHECK(length(name) BETWEEN 1 AND 2000),
            latitude REAL NOT NULL CHECK(latitude BETWEEN -90 AND 90),
            longitude REAL NOT NULL CHECK(longitude BETWEEN -180 AND 180),
            UNIQUE(name, latitude, longitude));
        INSERT INTO places(name, latitude, longitude)
            SELECT DISTINCT location, latitude, longitude FROM outings;
        CREATE TABLE outings_v2(
            id INTEGER PRIMARY KEY,
            date TEXT NOT NULL CHECK(date GLOB '[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'),
            start_minute INTEGER NOT NULL CHECK(start_minute BETWEEN 0 AND 1439),
            hours REAL NOT NULL CHECK(hours >= 0.01 AND hours <= 24),
            place_id INTEGER NOT NULL REFERENCES places(id) ON DELETE RESTRICT,
            catch INTEGER NOT NULL CHECK(catch BETWEEN 0 AND 100000),
            species TEXT NOT NULL CHECK(length(species) <= 2000),
            notes TEXT NOT NULL CHECK(length(notes) <= 2000),
            created TEXT NOT NULL,
            changed TEXT NOT NULL);
        INSERT INTO outings_v2(id, date, start_minute, hours, place_id, catch, species, notes, created, changed)
            SELECT o.id, o.date, CAST(substr(o.start, 1, 2) AS INTEGER) * 60 + CAST(substr(o.start, 4, 2) AS INTEGER),
                   o.hours, p.id, o.catch, o.species, o.notes, o.created, o.changed
            FROM outings o JOIN places p
              ON p.name = o.location AND p.latitude = o.latitude AND p.longitude = o.longitude;
        DROP TABLE outings;
        ALTER TABLE outings_v2 RENAME TO outings;
        CREATE INDEX outings_by_date ON outings(date, start_minute);
    )sql"},
    // Each place its own clock; the places already logged are given theirs
    // by GiveOldPlacesZones.
    SchemaStep{3, R"sql(
        ALTER TABLE places ADD COLUMN zone_name TEXT NOT NULL DEFAULT '' CHECK(length(zone_name) <= 64);
        ALTER TABLE places ADD COLUMN zone_minutes_east INTEGER NOT NULL DEFAULT 0
            CHECK(zone_minutes_east BETWEEN -1440 AND 1440);
        ALTER TABLE places ADD COLUMN zone_daylight_saving INTEGER NOT NULL DEFAULT 0
            CHECK(zone_daylight_saving IN (0, 1));
    )sql"},
};
// The step after whose SQL Migrate calls GiveOldPlacesZones, while the new zone columns still hold
// their defaults.
constexpr int kPlacesKeepZonesVersion = 3;
// Keeps the last step and kSchemaVersion together, so a journal migrated to the end reaches the
// version that Inspect and Open compare against.
static_assert(kSchemaSteps.back().version == kSchemaVersion);

// Read back without sscanf: a journal of many outings holds two a row.
Instant InstantFromText(std::string_view text) {
    // Reads a fixed-position field; a field that is not all digits reads as 0 rather than failing.
    const auto number = [&text](std::size_t at, std::size_t length) {
        return static_cast<int>(ParseInteger(text.substr(at, length), kDigitsOnly).value_or(0));
    };
    // Any other length gives a default Instant. The six fields sit at offsets 0, 5, 8, 11, 14 and
    // 17, and the separator characters between them are never checked.
    if (text.size() != 20) return Instant{};
    return InstantOf(DateTime{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
}

// A place's zone as the places table keeps it: the zone's name (empty for a
// fixed offset) beside the fixed offset, which a named zone keeps for when
// the zone database lacks the name.
ZoneChoice ZoneOfColumns(std::string name, std::int64_t minutesEast, std::int64_t daylightSaving) {
    // Any nonzero flag counts as daylight saving; the narrowing to int stays in range because the
    // schema holds minutes east within -1440..1440.
    return ZoneChoice{std::move(name), UtcOffset{static_cast<int>(minutesEast), daylightSaving != 0}};
}

// Binds three consecutive parameters from firstIndex, in the order of the places table's zone
// columns. The migration's update uses ?1..?3 and the PlaceIds upsert uses ?4..?6.
void BindZone(Statement& statement, int firstIndex, const ZoneChoice& zone) {
    statement.Bind(firstIndex, zone.Name);
    statement.Bind(firstIndex + 1, zone.Fixed.MinutesEast);
    statement.Bind(firstIndex + 2, static_cast<int>(zone.Fixed.DaylightSaving));
}

// Places logged before places kept their zone take the one their position suggests.
Result<void> GiveOldPlacesZones(sqlite3* db, const ZoneOfPosition& zoneOfOldPlace) {
    // Only what the zone lookup needs; the name plays no part.
    struct OldPlace {
        std::int64_t id;
        double latitude, longitude;
    };
    // Every place is read before the first update, so the select has finished with the table
    // before any row of it changes.
    std::vector<OldPlace> places;
    Statement select(db, "SELECT id, latitude, longitude FROM places");
    int step = SQLITE_ROW;
    while ((step = select.Step()) == SQLITE_ROW) places.push_back({select.Integer(0), select.Real(1), select.Real(2)});
    // Any ending other than DONE is a read failure; Migrate then rolls the whole upgrade back.
    if (step != SQLITE_DONE) return DatabaseError(db, "cannot read the journal's places");
    Statement update(db,
                     "UPDATE places SET zone_name = ?1, zone_minutes_east = ?2, zone_daylight_saving = ?3 WHERE id = ?4");
    for (const OldPlace& place : places) {
        // Without a lookup function, every old place gets a default-constructed ZoneChoice.
        BindZone(update, 1, zoneOfOldPlace ? zoneOfOldPlace(place.latitude, place.longitude) : ZoneChoice{});
        update.Bind(4, place.id);
        if (update.Step() != SQLITE_DONE) return DatabaseError(db, "cannot give the journal's places their zones");
        // Readies the one prepared update for the next place; all four parameters are bound again
        // on each pass.
        update.Reset();
    }
    return {};
}

// What lies at the journal's path, told without writing to it.
enum class FileKind { Empty, Journal, Damaged, Foreign, Newer };

// Masks an extended code down to its primary byte, so for example SQLITE_CORRUPT_PAGE counts as
// SQLITE_CORRUPT. Only "not a database" and "corrupt" count as damage; busy, locked or I/O
// failures do not.
bool DamagedFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The tables each schema has; a journal of ours without them is damaged.
std::int64_t TablesOfSchema(std::int64_t version) { return version >= 2 ? 2 : 1; }

// The checks run from the cheapest to the dearest: file size, header, schema objects, then a
// quick_check. A damaged or foreign result is a verdict, and only failures that might pass, such
// as a busy file, come back as errors.
Result<FileKind> Inspect(sqlite3* db, const fs::path& file, JournalUse use) {
    std::error_code error;
    // A zero-length file counts as empty. If the size cannot be read, for instance because nothing
    // is there yet, the error sends it on to the header check.
    if (fs::file_size(file, error) == 0 && !error) return FileKind::Empty;
    const FileHeader header = ReadFileHeader(file);
    // A header that is not SQLite's means another program's file, which Open refuses and leaves
    // alone.
    if (!header.sqlite) return FileKind::Foreign;
    // One value a query, or what kind of failure stopped it.
    const auto query = [db](const char* sql) -> std::pair<std::optional<std::int64_t>, int> {
        Statement statement(db, sql);
        const int step = statement.Step();
        if (step == SQLITE_ROW) return {statement.Integer(0), SQLITE_ROW};
        // When the statement could not be prepared, its step value means nothing, so the
        // connection's extended error code is reported instead.
        return {std::nullopt, statement.Prepared() ? step : sqlite3_extended_errcode(db)};
    };
    // Busy or unreadable: a journal in use must never be taken for a damaged one.
    const auto failed = [db](int step) -> Result<FileKind> {
        // Damage codes become a Damaged verdict; anything else becomes an Unreadable error, so
        // Open refuses instead of setting a busy journal aside.
        if (DamagedFile(step)) return FileKind::Damaged;
        return DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);
    };
    // A file without the journal's mark. Only an id of 0 together with a user_version of 0 can
    // still be a journal that was never written.
    if (header.application != kApplicationId) {
        if (header.application != 0 || header.version != 0) return FileKind::Foreign;
        const auto [objects, step] = query("SELECT count(*) FROM sqlite_schema");
        // No schema objects at all means an empty database, which a writer may turn into a
        // journal. Any table, index or view makes it another program's database.
        if (objects) return *objects == 0 ? FileKind::Empty : FileKind::Foreign;
        // Damage found in an unmarked file reports it as foreign, so only files carrying the
        // journal's mark are ever set aside.
        return DamagedFile(step) ? FileKind::Foreign : failed(step);
    }
    // Refused before the table check, since a newer schema may have other tables.
    if (header.version > kSchemaVersion) return FileKind::Newer;
    const auto [tables, step] =
        query("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('outings', 'places')");
    if (!tables) return failed(step);
    // A version-1 file must show only outings, which makes 1; a version-2 or version-3 file must
    // show outings and places, which makes 2. A version-3 file that has lost places counts 1 and
    // is reported as damaged.
    if (*tables != TablesOfSchema(header.version)) return FileKind::Damaged;
    // A reader of the current schema meets damage when it reads; the rest is
    // copied or written, so checked whole first.
    if (use == JournalUse::Read && header.version == kSchemaVersion) return FileKind::Journal;
    Statement check(db, "PRAGMA quick_check");
    const int checked = check.Step();
    // quick_check's first row is "ok" for a sound file; any other first row describes a problem.
    if (checked == SQLITE_ROW) return check.Text(0) == "ok" ? FileKind::Journal : FileKind::Damaged;
    return failed(checked);
}

// The longest file name the folder takes, and the room a companion file's
// suffix ("-journal") needs beside a name set aside.
constexpr std::size_t kMaxNameBytes = 255;
// The size of a companion suffix such as "-journal", which must still fit when it is appended to
// the set-aside name.
constexpr std::size_t kCompanionSuffixBytes = 8;
// Bounds the search for a free name: suffixes -1 to -999 are tried after the plain stamp.
constexpr int kSetAsideTries = 1000;

// The first `bytes` bytes of a UTF-8 name, never half a character.
std::string NamePrefix(const std::string& name, std::size_t bytes) {
    // A name that already fits is kept whole.
    if (name.size() <= bytes) return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

// A name beside `file` that nothing has yet, within the name limit:
// "journal.sqlite.2026-12-13T10-25-00.set-aside".
Result<fs::path> SetAsideName(const fs::path& file, Instant now) {
    std::string stamp = InstantText(now);
    // Colons are replaced because some file systems refuse them in a name.
    std::ranges::replace(stamp, ':', '-');
    const std::string name = file.filename().string();
    for (int n = 0; n < kSetAsideTries; ++n) {
        const std::string suffix = "." + stamp + (n ? "-" + std::to_string(n) : "") + ".set-aside";
        const fs::path candidate =
            file.parent_path() / (NamePrefix(name, kMaxNameBytes - kCompanionSuffixBytes - suffix.size()) + suffix);
        std::error_code error;
        // symlink_status does not follow links, so a link already at the candidate name, even a
        // dangling one, counts as taken.
        const fs::file_status status = fs::symlink_status(candidate, error);
        const bool taken = fs::exists(status);
        // A name the file system refuses must not be tried forever.
        if (error && status.type() != fs::file_type::not_found) break;
        if (!taken) return candidate;
    }
    return Fail(ErrorCode::WriteFailed, "cannot find a name to set " + Quoted(file.string()) + " aside under",
                file.string());
}

// Moves the file and the database's companion files beside it out of the way.
Result<fs::path> SetFileAside(const fs::path& file, Instant now) {
    const Result<fs::path> target = SetAsideName(file, now);
    if (!target) return target;
    std::error_code error;
    // Only a failure to move the journal itself is reported; nothing has moved at that point.
    fs::rename(file, *target, error);
    if (error) {
        return Fail(ErrorCode::WriteFailed, "cannot set aside " + Quoted(file.string()) + ": " + error.message(),
                    file.string());
    }
    // Each companion file that exists is moved under the set-aside name with the same suffix, so a
    // leftover rollback journal stays paired with its database. The result of each such move is
    // not checked.
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = file;
        companion += suffix;
        if (!fs::exists(companion, error)) continue;
        fs::path moved = *target;
        moved += suffix;
        fs::rename(companion, moved, error);
    }
    return *target;
}

void SetUpConnection(sqlite3* db) {
    // A locked journal is waited on for up to five seconds before a statement reports busy.
    sqlite3_busy_timeout(db, 5000);
    // Extended codes are turned on so that DamagedFile can mask them and the error messages carry
    // the detailed reason.
    sqlite3_extended_result_codes(db, 1);
    // Room for every page of a long journal (up to 64 MiB, taken as read):
    // listing it by date visits its rows in any order, and with the default
    // 2 MiB each visit would read its page from the file again.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
}

sqlite3* OpenForChange(const fs::path& file) {
    sqlite3* db = nullptr;
    // CREATE makes the file if it is missing. NOFOLLOW refuses a path that is a symbolic link.
    // FULLMUTEX serialises use of the connection across threads.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle that must be closed; closing a null handle
        // does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    SetUpConnection(db);
    return db;
}

// The file's schema version, read inside the caller's transaction.
Result<void> Migrate(sqlite3* db, const ZoneOfPosition& zoneOfOldPlace) {
    // IMMEDIATE takes the write lock at once, and the busy timeout applies while it waits. Readers
    // reach this only with a copy in memory.
    if (auto begun = Execute(db, "BEGIN IMMEDIATE", "cannot begin the schema upgrade"); !begun) return begun;
    // Read once the write lock is held, so that several first uses of one
    // new journal make its schema once.
    const std::int64_t version = QueryInteger(db, "PRAGMA user_version").value_or(0);
    // The database's error is taken before ROLLBACK, which could otherwise replace the message
    // with its own.
    const auto failed = [db](const std::string& doing) {
        const Error error = DatabaseError(db, doing);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    };
    // Already current: the empty transaction is committed to release the lock.
    if (version == kSchemaVersion) {
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("cannot read the journal");
        return {};
    }
    for (const SchemaStep& step : kSchemaSteps) {
        // A file at version 1 skips step 1 and runs steps 2 and 3 in that order.
        if (step.version <= version) continue;
        const std::string bump = "PRAGMA user_version = " + std::to_string(step.version);
        const std::string doing = "cannot upgrade the journal to version " + std::to_string(step.version);
        if (sqlite3_exec(db, step.sql, nullptr, nullptr, nullptr) != SQLITE_OK) return failed(doing);
        if (step.version == kPlacesKeepZonesVersion) {
            // GiveOldPlacesZones does not roll back on failure, so this does it and passes that
            // function's error on unchanged.
            if (auto zoned = GiveOldPlacesZones(db, zoneOfOldPlace); !zoned) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                return zoned;
            }
        }
        // The version is raised after each step but inside the same transaction, so a failure in a
        // later step leaves the file at the version it started with.
        if (sqlite3_exec(db, bump.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return failed(doing);
    }
    // The mark is set in the same commit that creates or upgrades the tables, so no committed
    // state has tables without the mark.
    const std::string mark = "PRAGMA application_id = " + std::to_string(kApplicationId);
    if (sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return failed("cannot mark the journal");
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed("cannot finish the schema upgrade");
    }
    return {};
}

// A copy of the journal in memory, for a reader of an earlier schema to
// upgrade without writing the file.
Result<sqlite3*> CopyIntoMemory(sqlite3* db) {
    sqlite3* memory = nullptr;
    // A failed open can still leave a handle that needs closing.
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        sqlite3_close(memory);
        return Fail(ErrorCode::Unreadable, "cannot read the journal: out of memory");
    }
    // Extended codes here too, as on the file connections.
    sqlite3_extended_result_codes(memory, 1);
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", db, "main");
    // A step of -1 copies every page in one call; a failed init counts as an error.
    const int copied = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    // Also runs after a failed init, where the backup handle is null.
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE) {
        const Error error = DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);
        sqlite3_close(memory);
        return error;
    }
    // On success the caller owns the in-memory handle and must close it.
    return memory;
}

// Puts the quoted file name before the reason, as every refusal in Open reads.
std::string Refusal(const std::string& name, std::string_view what) {
    return Quoted(name) + " " + std::string(what);
}

}  // namespace

// Owns the connection's handle. It closes on destruction even when the handle is null, so every
// early return from Open releases what it opened.
struct JournalStore::Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

fs::path JournalFileIn(const fs::path& writableFolder) { return writableFolder / "journal.sqlite"; }

// Compares file identity rather than spelling, so any path to the journal or to one of its
// companion files matches. A path that cannot be compared, for instance because it is missing,
// gives no match.
bool IsJournalFile(const fs::path& target, const fs::path& journal) {
    std::error_code error;
    if (fs::equivalent(target, journal, error)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::equivalent(target, fs::path(journal) += suffix, error)) return true;
    }
    return false;
}

JournalStore::JournalStore(std::unique_ptr<Connection> connection, std::optional<fs::path> setAside)
    : connection_(std::move(connection)), setAside_(std::move(setAside)) {}
// Defaulted here, where Connection is a complete type, so that unique_ptr<Connection> can destroy
// it.
JournalStore::JournalStore(JournalStore&&) noexcept = default;
JournalStore& JournalStore::operator=(JournalStore&&) noexcept = default;
JournalStore::~JournalStore() = default;

Result<JournalStore> JournalStore::Open(const fs::path& file, Instant now, JournalUse use,
                                        const ZoneOfPosition& zoneOfOldPlace) {
    const std::string name = file.string();
    std::error_code error;
    // The link itself is examined, so a symbolic link at the path is refused as not a regular file
    // instead of being followed.
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return Fail(ErrorCode::Unreadable, Refusal(name, "is not a regular file"), name);
    }
    // A missing file: a reader refuses it, and a writer first checks that the folder exists, so
    // the error names the folder rather than a bare open failure.
    if (!fs::exists(status)) {
        if (use == JournalUse::Read) {
            return Fail(ErrorCode::Unreadable,
                        Refusal(name, "does not exist: log a trip or import a CSV file to begin a journal there"),
                        name);
        }
        // A bare file name has an empty parent, which stands for the current folder.
        const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        if (!fs::is_directory(folder, error)) {
            return Fail(ErrorCode::Unreadable, "there is no folder " + Quoted(folder.string()) + " for the journal",
                        name);
        }
    }

    auto connection = std::make_unique<Connection>();
    if (use == JournalUse::Read) {
        connection->db = OpenReadOnly(file);
        // A reader gets the same busy timeout, error codes and cache as a writer; OpenForChange
        // sets these up itself.
        if (connection->db) SetUpConnection(connection->db);
    } else {
        connection->db = OpenForChange(file);
    }
    if (!connection->db) return Fail(ErrorCode::Unreadable, "cannot open the journal " + Quoted(name), name);

    const Result<FileKind> kind = Inspect(connection->db, file, use);
    // Keeps the error's code and puts the file name before its message.
    if (!kind) return Fail(kind.error().code, Quoted(name) + ": " + kind.error().message, name);
    std::optional<fs::path> setAside;
    switch (*kind) {
        case FileKind::Newer:
            return Fail(ErrorCode::Unreadable,
                        Refusal(name, "was written by a newer version of the program (journal schema " +
                                          std::to_string(QueryInteger(connection->db, "PRAGMA user_version").value_or(0)) +
                                          "); this version reads up to schema " + std::to_string(kSchemaVersion) +
                                          ": use the newer version, or give another file"),
                        name);
        case FileKind::Foreign:
            return Fail(ErrorCode::Unreadable,
                        Refusal(name, "is not a journal of this program; it was left as it is: give the journal's "
                                      "own file, or a new file name to begin a journal"),
                        name);
        case FileKind::Damaged: {
            // A reader never changes the file, so damage is only reported.
            if (use == JournalUse::Read) {
                return Fail(ErrorCode::Unreadable,
                            Refusal(name, "is a damaged journal; it was left as it is: restore it from a copy, or "
                                          "log a trip to set it aside and begin a new journal"),
                            name);
            }
            // The damaged file is closed before it is renamed, so no handle stays on it.
            sqlite3_close(connection->db);
            connection->db = nullptr;
            Result<fs::path> moved = SetFileAside(file, now);
            if (!moved) return moved.error();
            // Remembered so that the caller can say where the damaged journal went.
            setAside = *moved;
            // Opens the now-free path as a new journal; Migrate below builds it from step 1.
            connection->db = OpenForChange(file);
            if (!connection->db) return Fail(ErrorCode::Unreadable, "cannot open the journal " + Quoted(name), name);
            break;
        }
        case FileKind::Empty:
            // An empty file has nothing to read; for a writer, Migrate below creates the tables.
            if (use == JournalUse::Read) {
                return Fail(ErrorCode::Unreadable,
                            Refusal(name, "holds no journal yet: log a trip or import a CSV file to begin one"),
                            name);
            }
            break;
        case FileKind::Journal: break;
    }

    sqlite3* db = connection->db;
    // Read after any set-aside, so a new journal reads 0.
    const std::int64_t version = QueryInteger(db, "PRAGMA user_version").value_or(0);
    if (use == JournalUse::Read) {
        // An older journal is upgraded in a copy, so the reader sees the current schema while the
        // file keeps its old one.
        if (version < kSchemaVersion) {
            Result<sqlite3*> memory = CopyIntoMemory(db);
            if (!memory) return Fail(ErrorCode::Unreadable, Quoted(name) + ": " + memory.error().message, name);
            sqlite3_close(db);
            // The file connection is closed, and Connection owns the in-memory copy from here on.
            connection->db = db = *memory;
            if (auto migrated = Migrate(db, zoneOfOldPlace); !migrated) return migrated.error();
        }
        // A current journal opened to read is used as it is, and a reader never has a set-aside
        // path.
        return JournalStore(std::move(connection), std::nullopt);
    }
    // A rollback journal rather than WAL, so that a reader makes no file
    // beside the journal and leaves none it alone could write. FULL: a commit
    // reported is on the disk, power cut or not. The mode of a journal in use
    // elsewhere changes at a later opening.
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    // Foreign keys are off by default in SQLite, and the places reference with ON DELETE RESTRICT
    // is only enforced with this on. FULL and foreign_keys are per connection, so they are set on
    // every writer's opening.
    for (const char* pragma : {"PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"}) {
        if (auto set = Execute(db, pragma, "cannot set up the journal"); !set) return set.error();
    }
    if (auto migrated = Migrate(db, zoneOfOldPlace); !migrated) return migrated.error();
    return JournalStore(std::move(connection), std::move(setAside));
}

namespace {

// The ids of places, each added when new; within the caller's transaction.
// An import names the same few places many times, so each is looked up once.
class PlaceIds {
public:
    // One upsert statement is prepared for each PlaceIds, which lives only as long as a single
    // change.
    explicit PlaceIds(sqlite3* db)
        : db_(db),
          upsert_(db,
                  "INSERT INTO places(name, latitude, longitude, zone_name, zone_minutes_east, zone_daylight_saving) "
                  "VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(name, latitude, longitude) DO UPDATE SET "
                  "zone_name = excluded.zone_name, zone_minutes_east = excluded.zone_minutes_east, "
                  "zone_daylight_saving = excluded.zone_daylight_saving RETURNING id") {}

    // The key matches the table's UNIQUE(name, latitude, longitude). A place already in the table
    // keeps its id but takes the zone of the outing now stored, which changes it for all of that
    // place's outings. Within one PlaceIds, only the first outing for a key writes its zone,
    // because later ones are answered from the cache.
    Result<std::int64_t> Of(const Site& place) {
        const Key key{place.Name, place.Latitude, place.Longitude};
        if (const auto found = known_.find(key); found != known_.end()) return found->second;
        upsert_.Bind(1, place.Name);
        upsert_.Bind(2, place.Latitude);
        upsert_.Bind(3, place.Longitude);
        BindZone(upsert_, 4, place.Zone);
        const int step = upsert_.Step();
        // Read before Reset, which would discard the returned row.
        const std::int64_t id = upsert_.Integer(0);
        upsert_.Reset();
        if (step != SQLITE_ROW) return DatabaseError(db_, "cannot store the place");
        // Cached only after a successful upsert, so a failure is not remembered.
        known_.emplace(key, id);
        return id;
    }

private:
    using Key = std::tuple<std::string, double, double>;
    sqlite3* db_;
    Statement upsert_;
    std::map<Key, std::int64_t> known_;
};

// ?8 fills both created and changed, so a new outing starts with the two equal.
constexpr const char* kInsertOuting =
    "INSERT INTO outings(date, start_minute, hours, place_id, catch, species, notes, created, changed) "
    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8)";

// Binds ?1..?7 of an insert or update.
Result<void> BindOuting(PlaceIds& places, Statement& statement, const Outing& outing) {
    // The place is resolved first; if it fails, nothing of the outing is bound.
    const Result<std::int64_t> place = places.Of(outing.Place);
    if (!place) return place.error();
    // ISO text, the shape the schema's GLOB check requires, and one that sorts in date order.
    statement.Bind(1, IsoDate(outing.Date));
    statement.Bind(2, outing.StartMinute);
    statement.Bind(3, outing.Hours);
    statement.Bind(4, *place);
    statement.Bind(5, outing.Catch);
    statement.Bind(6, outing.Species);
    statement.Bind(7, outing.Notes);
    return {};
}

// Runs `change` in a transaction of its own: committed whole or not at all.
template <class T, class Change>
Result<T> InTransaction(sqlite3* db, Change change) {
    // The write lock is taken at the start, so a busy journal is reported before any part of the
    // change is made.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return DatabaseError(db, "cannot change the journal");
    }
    Result<T> result = change();
    // A failed change keeps its own error, and only a failed COMMIT reads the database's. Either
    // way ROLLBACK undoes everything the change did.
    if (!result || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const Error failed = result ? DatabaseError(db, "cannot store the change") : result.error();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return failed;
    }
    return result;
}

}  // namespace

Result<std::int64_t> JournalStore::Add(const Outing& outing, Instant now) {
    // Checked before any transaction is begun, so an invalid outing takes no lock.
    if (auto checked = CheckOuting(outing); !checked) return checked.error();
    sqlite3* db = connection_->db;
    return InTransaction<std::int64_t>(db, [&]() -> Result<std::int64_t> {
        PlaceIds places(db);
        Statement insert(db, kInsertOuting);
        if (auto bound = BindOuting(places, insert, outing); !bound) return bound.error();
        insert.Bind(8, InstantText(now));
        if (insert.Step() != SQLITE_DONE) return DatabaseError(db, "cannot store the outing");
        // The rowid of this connection's last insert, made inside the same transaction.
        return static_cast<std::int64_t>(sqlite3_last_insert_rowid(db));
    });
}

Result<void> JournalStore::Update(const Outing& outing, Instant now) {
    if (auto checked = CheckOuting(outing); !checked) return checked.error();
    sqlite3* db = connection_->db;
    // NotFound is returned from inside the transaction, so the place upserted for a missing outing
    // is rolled back too.
    const Result<bool> done = InTransaction<bool>(db, [&]() -> Result<bool> {
        Statement update(db,
                         "UPDATE outings SET date = ?1, start_minute = ?2, hours = ?3, place_id = ?4, catch = ?5, "
                         "species = ?6, notes = ?7, changed = ?8 WHERE id = ?9");
        PlaceIds places(db);
        if (auto bound = BindOuting(places, update, outing); !bound) return bound.error();
        update.Bind(8, InstantText(now));
        update.Bind(9, outing.Id);
        if (update.Step() != SQLITE_DONE) return DatabaseError(db, "cannot store the outing");
        // Counts the rows changed by the last statement; zero means no outing has that id.
        if (sqlite3_changes(db) == 0) {
            return Fail(ErrorCode::NotFound, "no outing " + std::to_string(outing.Id), std::to_string(outing.Id));
        }
        return true;
    });
    if (!done) return done.error();
    return {};
}

// Only the outing goes; its place row stays in places.
Result<void> JournalStore::Remove(std::int64_t id) {
    sqlite3* db = connection_->db;
    const Result<bool> done = InTransaction<bool>(db, [&]() -> Result<bool> {
        Statement remove(db, "DELETE FROM outings WHERE id = ?1");
        remove.Bind(1, id);
        if (remove.Step() != SQLITE_DONE) return DatabaseError(db, "cannot remove the outing");
        if (sqlite3_changes(db) == 0) {
            return Fail(ErrorCode::NotFound, "no outing " + std::to_string(id), std::to_string(id));
        }
        return true;
    });
    if (!done) return done.error();
    return {};
}

Result<std::vector<Outing>> JournalStore::List(std::optional<LocalDate> from, std::optional<LocalDate> to) const {
    sqlite3* db = connection_->db;
    Statement select(db,
                     "SELECT o.id, o.date, o.start_minute, o.hours, p.name, p.latitude, p.longitude, o.catch, "
                     "o.species, o.notes, o.created, o.changed, p.zone_name, p.zone_minutes_east, "
                     "p.zone_daylight_saving FROM outings o JOIN places p ON p.id = o.place_id "
                     "WHERE o.date >= ?1 AND o.date <= ?2 ORDER BY o.date, o.start_minute, o.id");
    // The dates are compared as text, and these two bounds bracket every ISO date, so an absent
    // bound leaves that side open.
    select.Bind(1, from ? IsoDate(*from) : std::string("0000-00-00"));
    select.Bind(2, to ? IsoDate(*to) : std::string("9999-99-99"));
    std::vector<Outing> outings;
    int step = SQLITE_ROW;
    while ((step = select.Step()) == SQLITE_ROW) {
        Outing outing;
        outing.Id = select.Integer(0);
        // The schema holds the date's shape; a day the calendar lacks cannot
        // have been stored through CheckOuting.
        const Result<LocalDate> date = ParseOutingDate(select.Text(1));
        if (!date) {
            return Fail(ErrorCode::Unreadable, "outing " + std::to_string(outing.Id) + ": " + date.error().message);
        }
        outing.Date = *date;
        // Fits an int because the schema holds start_minute within 0..1439.
        outing.StartMinute = static_cast<int>(select.Integer(2));
        outing.Hours = select.Real(3);
        outing.Place = {select.Text(4), select.Real(5), select.Real(6),
                        ZoneOfColumns(select.Text(12), select.Integer(13), select.Integer(14))};
        outing.Catch = static_cast<int>(select.Integer(7));
        outing.Species = select.Text(8);
        outing.Notes = select.Text(9);
        // A stamp of the wrong length gives a default Instant rather than failing the listing.
        outing.Created = InstantFromText(select.Text(10));
        outing.Changed = InstantFromText(select.Text(11));
        outings.push_back(std::move(outing));
    }
    if (step != SQLITE_DONE) return DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);
    return outings;
}

// Only what the evidence needs is read: no species, notes or stamps, and each place's name is left
// empty. The rows come in the table's order rather than by date.
Result<std::vector<Outing>> JournalStore::ListForEvidence(std::optional<LocalDate> from,
                                                          std::optional<LocalDate> to) const {
    sqlite3* db = connection_->db;
    // The few places first, so that each outing's is looked up here rather
    // than joined row by row.
    std::map<std::int64_t, Site> places;
    Statement placeRows(
        db, "SELECT id, latitude, longitude, zone_name, zone_minutes_east, zone_daylight_saving FROM places");
    int step = SQLITE_ROW;
    while ((step = placeRows.Step()) == SQLITE_ROW) {
        places[placeRows.Integer(0)] = {{}, placeRows.Real(1), placeRows.Real(2),
                                        ZoneOfColumns(placeRows.Text(3), placeRows.Integer(4), placeRows.Integer(5))};
    }
    if (step != SQLITE_DONE) return DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);

    // "+date": the table read in its own order; through the date index,
    // each row would be a seek of its own.
    Statement select(db,
                     "SELECT id, date, start_minute, hours, place_id, catch FROM outings "
                     "WHERE +date >= ?1 AND +date <= ?2");
    select.Bind(1, from ? IsoDate(*from) : std::string("0000-00-00"));
    select.Bind(2, to ? IsoDate(*to) : std::string("9999-99-99"));
    std::vector<Outing> outings;
    // The whole table's count bounds the rows in any range; if the count fails, the vector simply
    // grows as it goes.
    if (const Result<std::size_t> count = Count()) outings.reserve(*count);
    while ((step = select.Step()) == SQLITE_ROW) {
        Outing& outing = outings.emplace_back();
        outing.Id = select.Integer(0);
        // View avoids copying the date text for every row.
        const Result<LocalDate> date = ParseOutingDate(select.View(1));
        // The schema's foreign key keeps every outing's place.
        const auto place = places.find(select.Integer(4));
        if (!date || place == places.end()) {
            return Fail(ErrorCode::Unreadable,
                        "outing " + std::to_string(outing.Id) + ": " + (date ? "no such place" : date.error().message));
        }
        outing.Date = *date;
        outing.StartMinute = static_cast<int>(select.Integer(2));
        outing.Hours = select.Real(3);
        outing.Place = place->second;
        // Fits an int because the schema holds catch within 0..100000.
        outing.Catch = static_cast<int>(select.Integer(5));
    }
    if (step != SQLITE_DONE) return DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);
    return outings;
}

Result<std::size_t> JournalStore::Count() const {
    const std::optional<std::int64_t> count = QueryInteger(connection_->db, "SELECT count(*) FROM outings");
    if (!count) return DatabaseError(connection_->db, "cannot read the journal", ErrorCode::Unreadable);
    // The schema's count is never negative, so the cast keeps its value.
    return static_cast<std::size_t>(*count);
}

Result<std::size_t> JournalStore::Import(std::span<const Outing> outings, Instant now, const ImportProgress& progress) {
    // Every outing is checked before anything is written; an error names its place counting from
    // 1, so a fault in the third is reported as "outing 3".
    for (std::size_t i = 0; i < outings.size(); ++i) {
        if (auto checked = CheckOuting(outings[i]); !checked) {
            return Fail(checked.error().code, "outing " + std::to_string(i + 1) + ": " + checked.error().message,
                        checked.error().subject);
        }
    }
    sqlite3* db = connection_->db;
    const std::string stamp = InstantText(now);
    // One transaction for the whole import, so it is stored whole or not at all. The one stamp
    // marks every row as created and changed at the same moment.
    return InTransaction<std::size_t>(db, [&]() -> Result<std::size_t> {
        PlaceIds places(db);
        Statement insert(db, kInsertOuting);
        for (std::size_t i = 0; i < outings.size(); ++i) {
            if (auto bound = BindOuting(places, insert, outings[i]); !bound) return bound.error();
            insert.Bind(8, stamp);
            if (insert.Step() != SQLITE_DONE) return DatabaseError(db, "cannot store outing " + std::to_string(i + 1));
            insert.Reset();
            // Called after each row with the rows done and the total. Returning false aborts the
            // import, and the rollback removes the rows already inserted.
            if (progress && !progress(i + 1, outings.size())) {
                return Fail(ErrorCode::WriteFailed, "the import was stopped; nothing was stored");
            }
        }
        return outings.size();
    });
}

// Places of the same name at other positions are separate rows; the one with the highest id is
// returned.
Result<std::optional<Site>> JournalStore::PlaceNamed(std::string_view name) const {
    sqlite3* db = connection_->db;
    Statement select(db,
                     "SELECT name, latitude, longitude, zone_name, zone_minutes_east, zone_daylight_saving FROM places "
                     "WHERE name = ?1 ORDER BY id DESC LIMIT 1");
    select.Bind(1, name);
    const int step = select.Step();
    // An unknown name is an empty optional, not an error.
    if (step == SQLITE_DONE) return std::optional<Site>();
    if (step != SQLITE_ROW) return DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);
    return std::optional<Site>(Site{select.Text(0), select.Real(1), select.Real(2),
                                                    ZoneOfColumns(select.Text(3), select.Integer(4), select.Integer(5))});
}

Result<std::vector<std::string>> JournalStore::SpeciesLogged() const {
    sqlite3* db = connection_->db;
    // Outings with no species are left out. Each distinct spelling is listed once, in SQLite's
    // default binary order, so spellings that differ only in case are listed apart.
    Statement select(db, "SELECT DISTINCT species FROM outings WHERE species <> '' ORDER BY species");
    std::vector<std::string> species;
    int step = SQLITE_ROW;
    while ((step = select.Step()) == SQLITE_ROW) species.push_back(select.Text(0));
    if (step != SQLITE_DONE) return DatabaseError(db, "cannot read the journal", ErrorCode::Unreadable);
    return species;
}

}  // namespace corvane::journal
