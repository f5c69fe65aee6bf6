#include "journal/PeriodCentreCache.h"

#include <algorithm>

#include "journal/Sqlite.h"

namespace corvane::journal {

namespace fs = std::filesystem;

namespace {

// "Corc": tells the cache from any other database at its path.
constexpr int kApplicationId = 0x436f7263;
// A row a day and place, each read whole in two numbers: the day's key (see
// DayKey) and its centres (see Packed).
constexpr const char* kSchema = R"sql(
    CREATE TABLE IF NOT EXISTS centres(
        latitude REAL NOT NULL,
        longitude REAL NOT NULL,
        day_key INTEGER NOT NULL,
        centres INTEGER NOT NULL,
        PRIMARY KEY(latitude, longitude, day_key)) WITHOUT ROWID;
)sql";

// The cache's statements either work or leave it as it was: whatever fails
// only means searching again.
bool Run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::int64_t DayNumber(const LocalDate& date) { return date.Days().time_since_epoch().count(); }

// A day at one place: its date and the offset the searches ran in, ordered by date.
std::int64_t DayKey(const CentreDay& day) {
    return (DayNumber(day.Date) * 4096 + (day.Offset.MinutesEast + 2048)) * 2 + (day.Offset.DaylightSaving ? 1 : 0);
}

// The four centres in eleven bits each, in the order Major, Minor; a minute
// of the day is at most 1440.
constexpr std::int64_t kNoCentre = 2047;
constexpr int kCentreBits = 11;

std::int64_t Packed(const solunar::PeriodCentres& centres) {
    std::int64_t packed = 0;
    int shift = 0;
    for (const auto& kind : {centres.Major, centres.Minor}) {
        for (const std::optional<int>& centre : kind) {
            packed |= (centre ? std::int64_t{*centre} : kNoCentre) << shift;
            shift += kCentreBits;
        }
    }
    return packed;
}

// The centres of a row, or nothing when the row cannot be such (a damaged
// or foreign file): a minute past the day, or bits beyond the four centres.
std::optional<solunar::PeriodCentres> Unpacked(std::int64_t packed) {
    constexpr int kLastMinute = 24 * 60;
    if (packed < 0 || packed >= std::int64_t{1} << (4 * kCentreBits)) return std::nullopt;
    solunar::PeriodCentres centres;
    for (auto* kind : {&centres.Major, &centres.Minor}) {
        for (std::optional<int>& centre : *kind) {
            const std::int64_t minute = packed & kNoCentre;
            if (minute > kLastMinute && minute != kNoCentre) return std::nullopt;
            if (minute != kNoCentre) centre = static_cast<int>(minute);
            packed >>= kCentreBits;
        }
    }
    return centres;
}

// Whether `db` is now a cache of this version of the searches.
bool MadeCurrent(sqlite3* db) {
    const std::optional<std::int64_t> application = QueryInteger(db, "PRAGMA application_id");
    const std::optional<std::int64_t> version = QueryInteger(db, "PRAGMA user_version");
    const std::optional<std::int64_t> objects = QueryInteger(db, "SELECT count(*) FROM sqlite_schema");
    if (!application || !version || !objects) return false;
    const bool empty = *application == 0 && *version == 0 && *objects == 0;
    if (!empty && *application != kApplicationId) return false;
    if (*version == kPeriodSearchesVersion) return true;
    // WAL: a reader never sees half a write, and a crash never damages the file.
    if (!Run(db, "PRAGMA journal_mode = WAL") || !Run(db, "BEGIN IMMEDIATE")) return false;
    const std::string stamp = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                              "; PRAGMA user_version = " + std::to_string(kPeriodSearchesVersion) + ";";
    if (!Run(db, "DROP TABLE IF EXISTS centres") || !Run(db, kSchema) ||
        !Run(db, stamp.c_str()) || !Run(db, "COMMIT")) {
        Run(db, "ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace

struct PeriodCentreCache::Connection {
    sqlite3* db = nullptr;
    bool readOnly = false;
    ~Connection() { sqlite3_close(db); }
};

fs::path PeriodCentreCacheIn(const fs::path& cacheFolder) { return cacheFolder / "moon-period-centres.sqlite"; }

PeriodCentreCache::PeriodCentreCache() = default;
PeriodCentreCache::PeriodCentreCache(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}
PeriodCentreCache::PeriodCentreCache(PeriodCentreCache&&) noexcept = default;
PeriodCentreCache::~PeriodCentreCache() = default;

PeriodCentreCache PeriodCentreCache::Open(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return {};
    fs::create_directories(file.parent_path(), error);
    auto connection = std::make_unique<Connection>();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &connection->db, flags, nullptr) != SQLITE_OK) return {};
    // Another run saving at the same moment is waited for, briefly.
    sqlite3_busy_timeout(connection->db, 2000);
    if (!MadeCurrent(connection->db) || !Run(connection->db, "PRAGMA synchronous = NORMAL")) return {};
    return PeriodCentreCache(std::move(connection));
}

PeriodCentreCache PeriodCentreCache::OpenForReading(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return {};
    auto connection = std::make_unique<Connection>();
    connection->db = OpenReadOnly(file);
    connection->readOnly = true;
    if (!connection->db) return {};
    sqlite3_busy_timeout(connection->db, 2000);
    if (QueryInteger(connection->db, "PRAGMA application_id") != kApplicationId ||
        QueryInteger(connection->db, "PRAGMA user_version") != kPeriodSearchesVersion) {
        return {};
    }
    return PeriodCentreCache(std::move(connection));
}

PeriodCentreCache::DaysAtPlace& PeriodCentreCache::DaysAt(const Coordinates& place) {
    const auto [found, added] = places_.try_emplace(place);
    if (!added || !connection_) return found->second;
    Statement select(connection_->db,
                     "SELECT day_key, centres FROM centres WHERE latitude = ?1 AND longitude = ?2 ORDER BY day_key");
    select.Bind(1, place.first);
    select.Bind(2, place.second);
    // The days come sorted. A read that fails part way, or a row that cannot
    // be believed, leaves those days to be searched again.
    auto& kept = found->second.Kept;
    while (select.Step() == SQLITE_ROW) {
        if (std::optional<solunar::PeriodCentres> centres = Unpacked(select.Integer(1))) {
            kept.emplace_back(select.Integer(0), *centres);
        }
    }
    return found->second;
}

std::optional<solunar::PeriodCentres> PeriodCentreCache::Find(const CentreDay& day) {
    const DaysAtPlace& days = DaysAt({day.Latitude, day.Longitude});
    const std::int64_t key = DayKey(day);
    const auto kept = std::ranges::lower_bound(days.Kept, key, {}, [](const auto& entry) { return entry.first; });
    if (kept != days.Kept.end() && kept->first == key) return kept->second;
    const auto added = days.Added.find(key);
    if (added == days.Added.end()) return std::nullopt;
    return added->second;
}

void PeriodCentreCache::Add(const CentreDay& day, const solunar::PeriodCentres& centres) {
    DaysAt({day.Latitude, day.Longitude}).Added.insert_or_assign(DayKey(day), centres);
    added_.push_back({day, centres});
}

void PeriodCentreCache::Save() {
    if (!connection_ || connection_->readOnly || added_.empty()) return;
    sqlite3* db = connection_->db;
    if (!Run(db, "BEGIN IMMEDIATE")) return;
    Statement insert(db,
                     "INSERT OR REPLACE INTO centres(latitude, longitude, day_key, centres) VALUES(?1, ?2, ?3, ?4)");
    for (const Added& added : added_) {
        insert.Bind(1, added.Day.Latitude);
        insert.Bind(2, added.Day.Longitude);
        insert.Bind(3, DayKey(added.Day));
        insert.Bind(4, Packed(added.Centres));
        if (insert.Step() != SQLITE_DONE) {
            Run(db, "ROLLBACK");
            return;
        }
        insert.Reset();
    }
    if (!Run(db, "COMMIT")) {
        Run(db, "ROLLBACK");
        return;
    }
    added_.clear();
}

}  // namespace corvane::journal
