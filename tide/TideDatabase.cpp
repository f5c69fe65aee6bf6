/*
 * Reads a libtcd harmonic-constants file into the program's own types. Open first checks the file
 * through a descriptor, consults and updates the memory of already-checked files, and only then
 * lets libtcd open it. Every other method reads records through libtcd's single process-wide
 * database, so a TideDatabase must exist while they are used. Quick lookups use partial station
 * headers, while Catalogue, FindByPlace and Answers read full records. Load turns a record, and
 * for a subordinate station its reference record, into constants in metres or knots with phases
 * referred to UTC, plus offsets.
 */
#include "tide/TideDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <tcd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tide/CheckedDatabases.h"
#include "tide/DatabaseCheck.h"
#include "tide/StationName.h"

namespace corvane::tide {

namespace {

constexpr double kMetresPerFoot = 0.3048;

// Offsets and zones are stored as hours * 100 + minutes.
double MinutesOf(int hoursHundredsMinutes) {
    // Example: -130 has magnitude 130, which gives 1 × 60 + 30 = 90 and returns -90. The sign is
    // handled separately so that / and % work on a positive number.
    const int magnitude = std::abs(hoursHundredsMinutes);
    const double minutes = (magnitude / 100) * 60.0 + magnitude % 100;
    return hoursHundredsMinutes < 0 ? -minutes : minutes;
}

// What a record's level unit name says: the station kind, whether the current is hydraulic (knots
// squared), the factor to metres or knots, and whether the name was recognised at all.
struct Units {
    StationKind kind = StationKind::Tide;
    bool hydraulic = false;
    double toMetresOrKnots = 1;
    bool known = true;
};

Units UnitsOf(int levelUnits) {
    const std::string_view name = get_level_units(levelUnits);
    if (name == "feet") return {StationKind::Tide, false, kMetresPerFoot, true};
    if (name == "meters") return {StationKind::Tide, false, 1.0, true};
    if (name == "knots") return {StationKind::Current, false, 1.0, true};
    if (name == "knots^2") return {StationKind::Current, true, 1.0, true};
    // Any other name is marked unknown; Catalogue drops such records and Load refuses them.
    return {StationKind::Tide, false, 1.0, false};
}

std::string Trimmed(std::string_view text) {
    // Only spaces are trimmed, not tabs; an all-space text gives an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// A place name's parts: the text before its first comma and after its last.
std::string FirstPart(const std::string& name) {
    // With no comma, find returns npos and substr takes the whole name.
    return Trimmed(std::string_view(name).substr(0, name.find(',')));
}

std::string LastPart(const std::string& name) {
    const std::size_t comma = name.rfind(',');
    // No comma means no country part, which makes FindByPlace and Answers give up.
    return comma == std::string::npos ? "" : Trimmed(std::string_view(name).substr(comma + 1));
}

// The "locality:" line of a record's extra fields.
std::string LocalityOf(const TIDE_RECORD& record) {
    constexpr std::string_view kKey = "locality:";
    const std::string_view fields(record.xfields);
    const std::size_t at = fields.find(kKey);
    // Only the first occurrence of the key is looked at, and it counts only at the start of the
    // text or right after a newline. The value runs to the next newline or to the end.
    if (at == std::string_view::npos || (at > 0 && fields[at - 1] != '\n')) return "";
    const std::string_view rest = fields.substr(at + kKey.size());
    return std::string(rest.substr(0, rest.find('\n')));
}

StationEntry EntryOf(const TIDE_STATION_HEADER& header) {
    return {header.record_number, header.name, header.latitude, header.longitude};
}

// Phases are stored against the station's zone meridian; referring them to
// UTC lets every instant be computed in UTC.
HarmonicStation HarmonicStationOf(const TIDE_RECORD& record, const Units& units, const DB_HEADER_PUBLIC& header) {
    HarmonicStation station;
    station.name = record.header.name;
    station.kind = units.kind;
    station.hydraulicCurrent = units.hydraulic;
    station.datum = record.datum_offset * units.toMetresOrKnots;
    const double zoneHours = MinutesOf(record.zone_offset) / 60.0;
    for (int i = 0; i < static_cast<int>(header.constituents); ++i) {
        // Constituents with amplitude below AMPLITUDE_EPSILON are left out, so a record whose
        // amplitudes are all below it ends with none, and Load rejects it.
        if (record.amplitude[i] < AMPLITUDE_EPSILON) {
            continue;
        }
        Constituent c;
        c.speedDegPerHour = get_speed(i);
        c.amplitude = record.amplitude[i] * units.toMetresOrKnots;
        // Example: zone -500 is -5 h, so an M2 phase gains 28.984 × 5 ≈ 144.9°.
        c.greenwichPhaseDeg = record.epoch[i] - c.speedDegPerHour * zoneHours;
        c.firstYear = header.start_year;
        const float* equilibrium = get_equilibriums(i);
        const float* nodeFactor = get_node_factors(i);
        // The per-year tables start at the database's start_year; RealTurnsOf indexes them by year
        // minus firstYear.
        c.equilibriumDeg.assign(equilibrium, equilibrium + header.number_of_years);
        c.nodeFactor.assign(nodeFactor, nodeFactor + header.number_of_years);
        station.constituents.push_back(std::move(c));
    }
    return station;
}

double MultiplierOf(float stored) {
    // A stored multiplier of 0 is read as none and becomes 1, rather than flattening every level
    // to the addition alone.
    return stored == 0.0f ? 1.0 : stored;
}

SubordinateOffsets OffsetsOf(const TIDE_RECORD& record, const Units& units) {
    SubordinateOffsets offsets;
    offsets.highMinutes = MinutesOf(record.max_time_add);
    offsets.lowMinutes = MinutesOf(record.min_time_add);
    offsets.highMultiplier = MultiplierOf(record.max_level_multiply);
    offsets.lowMultiplier = MultiplierOf(record.min_level_multiply);
    offsets.highAddition = record.max_level_add * units.toMetresOrKnots;
    offsets.lowAddition = record.min_level_add * units.toMetresOrKnots;
    // A slack offset left out follows the mean of the two maxima's offsets.
    const double meanMinutes = 0.5 * (offsets.highMinutes + offsets.lowMinutes);
    offsets.floodBeginsMinutes = record.flood_begins == NULLSLACKOFFSET ? meanMinutes : MinutesOf(record.flood_begins);
    offsets.ebbBeginsMinutes = record.ebb_begins == NULLSLACKOFFSET ? meanMinutes : MinutesOf(record.ebb_begins);
    return offsets;
}

}  // namespace

Result<std::unique_ptr<TideDatabase>> TideDatabase::Open(const std::filesystem::path& file,
                                                         const std::filesystem::path& checkedDatabases) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer forever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Fail(ErrorCode::Unreadable, "the tide database " + file.string() + " cannot be read: " + std::strerror(errno));
    }
    // libtcd is given the checked file itself, even if the name is meanwhile
    // made to point elsewhere.
    const std::string checkedPath = "/proc/self/fd/" + std::to_string(fd);
    // Falls back to the given name when the descriptor path is not readable, as where /proc is
    // absent.
    std::string path = ::access(checkedPath.c_str(), R_OK) == 0 ? checkedPath : file.string();
    // The descriptor check comes first. The full read of every record through TryDatabaseRecords
    // happens only for a file that is still usable and not remembered. A file is remembered only
    // when fstat identified it and that read found it usable.
    DatabaseCheck check = CheckDatabaseFile(fd);
    struct stat status {};
    // An empty checkedDatabases path turns the memory off, so every file is read through.
    const bool identified = !checkedDatabases.empty() && ::fstat(fd, &status) == 0;
    const bool remembered = identified && RememberedAsUsable(checkedDatabases, IdentityOf(status));
    if (check.verdict == DatabaseVerdict::Usable && !remembered) {
        check = TryDatabaseRecords(path);
        if (identified && check.verdict == DatabaseVerdict::Usable) {
            RememberAsUsable(checkedDatabases, IdentityOf(status));
        }
    }
    // open_tide_db gets the /proc path while fd is still open, which is why the close comes only
    // after it.
    if (check.verdict == DatabaseVerdict::Usable && !open_tide_db(path.data())) {
        check = {DatabaseVerdict::Damaged, "it cannot be opened"};
    }
    ::close(fd);
    // Unreadable maps to ErrorCode::Unreadable; a file that is not a database, or is damaged, maps
    // to BadSyntax.
    if (check.verdict == DatabaseVerdict::Unreadable) {
        return Fail(ErrorCode::Unreadable, "the tide database " + file.string() + " cannot be read: " + check.reason);
    }
    if (check.verdict == DatabaseVerdict::NotADatabase) {
        return Fail(ErrorCode::BadSyntax, "the file " + file.string() + " is not a tide database");
    }
    if (check.verdict == DatabaseVerdict::Damaged) {
        return Fail(ErrorCode::BadSyntax, "the tide database " + file.string() + " is damaged: " + check.reason);
    }
    // new is used rather than make_unique because the constructor is private. records_ is read
    // once here, and every lookup loops from 0 to records_ - 1.
    std::unique_ptr<TideDatabase> database(new TideDatabase);
    database->records_ = static_cast<int>(get_tide_db_header().number_of_records);
    return database;
}

TideDatabase::~TideDatabase() {
    // Closes libtcd's process-wide database, after which another TideDatabase may be opened.
    close_tide_db();
}

std::vector<StationEntry> TideDatabase::Stations() const {
    std::vector<StationEntry> stations;
    stations.reserve(static_cast<std::size_t>(records_));
    TIDE_STATION_HEADER header;
    for (int i = 0; i < records_; ++i) {
        // Records whose header cannot be read are skipped, so a position in the list need not
        // equal its record number; the record field keeps the number.
        if (get_partial_tide_record(i, &header)) {
            stations.push_back(EntryOf(header));
        }
    }
    return stations;
}

std::optional<StationEntry> TideDatabase::Entry(int record) const {
    TIDE_STATION_HEADER header;
    // The range is checked before libtcd is asked for the record.
    if (record < 0 || record >= records_ || !get_partial_tide_record(record, &header)) return std::nullopt;
    return EntryOf(header);
}

std::vector<CatalogueEntry> TideDatabase::Catalogue() const {
    std::vector<CatalogueEntry> catalogue;
    catalogue.reserve(static_cast<std::size_t>(records_));
    TIDE_RECORD record;
    for (int i = 0; i < records_; ++i) {
        // Reading full records makes this slower; unreadable records and records with unknown
        // units are left out.
        if (read_tide_record(i, &record) < 0) {
            continue;
        }
        const Units units = UnitsOf(record.level_units);
        if (units.known) {
            const char* tzfile = get_tzfile(record.header.tzfile);
            std::string zoneName = tzfile != nullptr ? tzfile : "";
            // Strips libtcd's leading colon; a missing zone file name gives an empty name.
            if (zoneName.starts_with(':')) zoneName.erase(0, 1);
            catalogue.push_back({EntryOf(record.header), units.kind, record.header.record_type == SUBORDINATE_STATION,
                                 std::move(zoneName)});
        }
    }
    return catalogue;
}

std::optional<StationEntry> TideDatabase::FindStation(const std::string& latin1Name) const {
    // Two passes over the list: a case-folded exact match anywhere beats a loose match earlier in
    // record order.
    const std::vector<StationEntry> stations = Stations();
    const std::string folded = FoldCase(latin1Name);
    for (const StationEntry& station : stations) {
        if (FoldCase(station.name) == folded) {
            return station;
        }
    }
    const std::string loose = LooseKey(latin1Name);
    // A name with no letters or digits has an empty key, which would equal that of every other
    // such name.
    if (loose.empty()) {
        return std::nullopt;
    }
    for (const StationEntry& station : stations) {
        if (LooseKey(station.name) == loose) {
            return station;
        }
    }
    return std::nullopt;
}

std::optional<StationEntry> TideDatabase::FindByPlace(const std::string& latin1Name) const {
    const std::string place = FoldCase(FirstPart(latin1Name));
    const std::string country = LooseKey(LastPart(latin1Name));
    // Both parts must be non-empty, so a name without a comma finds nothing.
    if (place.empty() || country.empty()) {
        return std::nullopt;
    }
    // The best match, a reference station before a subordinate one, then the first.
    std::optional<std::pair<PlaceMatch, bool>> bestRank;
    std::optional<StationEntry> best;
    TIDE_RECORD record;
    for (int i = 0; i < records_; ++i) {
        if (read_tide_record(i, &record) < 0) {
            continue;
        }
        const char* recordCountry = get_country(record.country);
        if (recordCountry == nullptr || LooseKey(recordCountry) != country) {
            continue;
        }
        const auto match = MatchPlace(place, record.header.name, LocalityOf(record));
        if (!match) {
            continue;
        }
        // Pairs compare by match kind first (OwnName, then NameBeginning, then Locality, in enum
        // order), then reference (false) before subordinate (true). Only a strictly better rank
        // replaces the best, so ties keep the earlier record.
        const std::pair<PlaceMatch, bool> rank{*match, record.header.record_type == SUBORDINATE_STATION};
        if (!bestRank || rank < *bestRank) {
            bestRank = rank;
            best = EntryOf(record.header);
            if (rank == std::pair{PlaceMatch::OwnName, false}) break;  // nothing can answer better
        }
    }
    return best;
}

bool TideDatabase::Answers(const StationEntry& entry, const std::string& latin1Name) const {
    // The same tests as FindStation and FindByPlace, applied to this one entry, cheapest first;
    // the full record is read only when the name tests fail.
    if (FoldCase(entry.name) == FoldCase(latin1Name)) return true;
    const std::string loose = LooseKey(latin1Name);
    if (!loose.empty() && LooseKey(entry.name) == loose) return true;
    const std::string place = FoldCase(FirstPart(latin1Name));
    const std::string country = LooseKey(LastPart(latin1Name));
    TIDE_RECORD record;
    // A bad record number fails the read and gives false.
    if (place.empty() || country.empty() || read_tide_record(entry.record, &record) < 0) return false;
    const char* recordCountry = get_country(record.country);
    return recordCountry != nullptr && LooseKey(recordCountry) == country &&
           MatchPlace(place, record.header.name, LocalityOf(record)).has_value();
}

Result<PredictionStation> TideDatabase::Load(const StationEntry& entry) const {
    const DB_HEADER_PUBLIC header = get_tide_db_header();
    TIDE_RECORD record;
    if (read_tide_record(entry.record, &record) < 0) {
        return Fail(ErrorCode::Unreadable, "the station's record cannot be read");
    }
    const Units units = UnitsOf(record.level_units);
    if (!units.known) {
        return Fail(ErrorCode::OutOfRange, "the station's units are not supported");
    }
    PredictionStation station{entry, {}, std::nullopt};
    // For a subordinate station, the constants come from its reference record, converted with the
    // reference's own units, while the offsets use the subordinate's units.
    if (record.header.record_type == SUBORDINATE_STATION) {
        station.offsets = OffsetsOf(record, units);
        const int referenceRecord = record.header.reference_station;
        TIDE_RECORD reference;
        if (referenceRecord < 0 || read_tide_record(referenceRecord, &reference) < 0) {
            return Fail(ErrorCode::Missing, "the station's reference station is missing");
        }
        const Units referenceUnits = UnitsOf(reference.level_units);
        // A tide station on a current reference, or the reverse, is refused, since its offsets
        // would scale levels of the other kind.
        if (!referenceUnits.known || referenceUnits.kind != units.kind) {
            return Fail(ErrorCode::BadSyntax, "the station's reference station does not match it");
        }
        station.reference = HarmonicStationOf(reference, referenceUnits, header);
    } else {
        station.reference = HarmonicStationOf(record, units, header);
    }
    // Checked for both kinds: constituents are empty when every amplitude was below
    // AMPLITUDE_EPSILON or the database lists none.
    if (station.reference.constituents.empty()) {
        return Fail(ErrorCode::Missing, "the station has no harmonic constants");
    }
    return station;
}

}  // namespace corvane::tide
