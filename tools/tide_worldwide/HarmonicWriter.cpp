#include <tcd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ConstituentMapping.h"
#include "HarmonicSource.h"

// corvane-harmonic-writer SOURCE OUTPUT DATA_DATE: writes the stations of a
// generator source (see HarmonicSource.h) as a harmonic database with the
// IHO constituent set (see ConstituentMapping.h). Prints what it mapped and
// left out.

namespace {

// libtcd stamps the header with the clock, in local time; answering with
// the source data's date (seconds since 1970, read as UTC) makes the same
// data give the same file.
std::time_t dataDateSeconds = 0;

}  // namespace

extern "C" std::time_t time(std::time_t* out) noexcept {
    if (out != nullptr) *out = dataDateSeconds;
    return dataDateSeconds;
}

namespace {

using namespace corvane::tide::worldwide;

// libtcd's zone field holds 30 bytes: the leading ":", the name and its end.
constexpr std::size_t kLongestStoredZoneName = 28;

// The years the tables cover: the distribution's database's (1700-2100)
// and one more, because node factors and nodal angles are interpolated
// from the middle of a year towards the next one's, so that the second
// half of 2100 has a next year to interpolate towards.
constexpr int kFirstYear = 1700;
constexpr int kYears = 402;

void Copy(char* field, std::size_t size, const std::string& text) {
    std::strncpy(field, text.c_str(), size - 1);
    field[size - 1] = '\0';
}

// Offsets are stored as hours * 100 + minutes with the sign of the whole.
int HoursMinutes(double minutes) {
    const int whole = static_cast<int>(std::lround(std::fabs(minutes)));
    const int stored = (whole / 60) * 100 + whole % 60;
    return minutes < 0 ? -stored : stored;
}

std::optional<long> DaysSince1970(const std::string& text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &end) != 3) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

char* Text(std::string& text) {
    return text.data();
}

// The zone name as stored: a station the source names no zone for, or
// whose zone name the field cannot hold, says UTC, as the distribution's
// database does where it knows no zone, and the station list then leaves
// the zone to the place list's nearest town.
std::string StoredZone(const SourceStation& station) {
    const bool fits = !station.zoneName.empty() && station.zoneName.size() <= kLongestStoredZoneName;
    return ":" + (fits ? station.zoneName : std::string("UTC"));
}

TIDE_RECORD CommonRecord(const SourceStation& station, DB_HEADER_PUBLIC& header) {
    TIDE_RECORD record;
    std::memset(&record, 0, sizeof record);
    record.header.latitude = station.latitudeDeg;
    record.header.longitude = station.longitudeDeg;
    record.header.reference_station = -1;
    std::string zone = StoredZone(station);
    record.header.tzfile = static_cast<NV_INT16>(find_or_add_tzfile(Text(zone), &header));
    Copy(record.header.name, sizeof record.header.name, station.name);
    std::string country = station.country;
    record.country = static_cast<NV_INT16>(find_or_add_country(Text(country), &header));
    Copy(record.source, sizeof record.source, station.source);
    std::string licence = station.licence;
    record.restriction = static_cast<NV_U_BYTE>(find_or_add_restriction(Text(licence), &header));
    if (!station.locality.empty()) Copy(record.xfields, sizeof record.xfields, "locality:" + station.locality + "\n");
    std::string metres = "meters";
    record.level_units = static_cast<NV_U_BYTE>(find_level_units(Text(metres)));
    record.min_direction = 361;
    record.max_direction = 361;
    return record;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: corvane-harmonic-writer SOURCE OUTPUT DATA_DATE\n";
        return 2;
    }
    const auto date = DaysSince1970(argv[3]);
    if (!date) {
        std::cerr << "corvane-harmonic-writer: the data date " << argv[3] << " is not YYYY-MM-DD\n";
        return 2;
    }
    dataDateSeconds = static_cast<std::time_t>(*date) * 86400;
    ConstituentSet set = IhoConstituentSet(kFirstYear, kYears);

    std::ifstream input(argv[1], std::ios::binary);
    if (!input) {
        std::cerr << "corvane-harmonic-writer: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::vector<SourceStation> stations;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        corvane::Result<SourceStation> parsed = ParseSourceLine(line);
        if (!parsed) {
            std::cerr << argv[1] << ':' << number << ": " << parsed.error().message << '\n';
            return 1;
        }
        stations.push_back(std::move(*parsed));
    }

    std::vector<char*> names;
    std::vector<float*> equilibrium;
    std::vector<float*> nodeFactors;
    for (std::size_t i = 0; i < set.names.size(); ++i) {
        names.push_back(set.names[i].data());
        equilibrium.push_back(set.equilibriumDeg[i].data());
        nodeFactors.push_back(set.nodeFactors[i].data());
    }
    const auto years = static_cast<NV_U_INT32>(set.equilibriumDeg.front().size());
    if (!create_tide_db(argv[2], static_cast<NV_U_INT32>(names.size()), names.data(), set.speedsDegPerHour.data(),
                        set.firstYear, years, equilibrium.data(), nodeFactors.data())) {
        std::cerr << "corvane-harmonic-writer: cannot create " << argv[2] << '\n';
        return 1;
    }
    DB_HEADER_PUBLIC header = get_tide_db_header();

    // References first, so that each subordinate can name its reference's record.
    std::map<std::string, int> zonesLeftOut;  // zone name -> stations
    for (const SourceStation& station : stations) {
        if (StoredZone(station) == ":UTC") ++zonesLeftOut[station.zoneName.empty() ? "(none given)" : station.zoneName];
    }
    std::map<std::string, int> referenceRecords;
    std::map<std::string, int> mappedCounts;
    std::map<std::string, int> leftOutCounts;
    int references = 0;
    int subordinates = 0;
    for (const SourceStation& station : stations) {
        if (station.offsets) continue;
        TIDE_RECORD record = CommonRecord(station, header);
        record.header.record_type = REFERENCE_STATION;
        const StationDatum datum = DatumOf(station);
        std::string datumName = datum.name;
        record.datum = static_cast<NV_INT16>(find_or_add_datum(Text(datumName), &header));
        record.datum_offset = static_cast<float>(datum.meanSeaLevelAboveDatumM);
        record.zone_offset = 0;  // the source's phases are referred to Greenwich
        const MappedTerms mapped = MapTerms(set, station.terms);
        for (std::size_t i = 0; i < set.names.size(); ++i) {
            record.amplitude[i] = mapped.amplitude[i];
            record.epoch[i] = mapped.phaseDeg[i];
        }
        for (const SourceTerm& term : station.terms) ++mappedCounts[term.name];
        for (const std::string& name : mapped.leftOut) {
            ++leftOutCounts[name];
            --mappedCounts[name];
        }
        if (!add_tide_record(&record, &header)) {
            std::cerr << "corvane-harmonic-writer: libtcd refused " << station.name << '\n';
            return 1;
        }
        referenceRecords[station.name] = references++;
    }
    for (const SourceStation& station : stations) {
        if (!station.offsets) continue;
        const auto reference = referenceRecords.find(station.offsets->referenceName);
        if (reference == referenceRecords.end()) {
            std::cerr << "corvane-harmonic-writer: the reference of " << station.name << " is missing\n";
            return 1;
        }
        TIDE_RECORD record = CommonRecord(station, header);
        record.header.record_type = SUBORDINATE_STATION;
        record.header.reference_station = reference->second;
        record.max_time_add = HoursMinutes(station.offsets->highMinutes);
        record.min_time_add = HoursMinutes(station.offsets->lowMinutes);
        if (station.offsets->ratio) {
            record.max_level_multiply = static_cast<float>(station.offsets->high);
            record.min_level_multiply = static_cast<float>(station.offsets->low);
        } else {
            record.max_level_add = static_cast<float>(station.offsets->high);
            record.min_level_add = static_cast<float>(station.offsets->low);
        }
        record.flood_begins = NULLSLACKOFFSET;
        record.ebb_begins = NULLSLACKOFFSET;
        if (!add_tide_record(&record, &header)) {
            std::cerr << "corvane-harmonic-writer: libtcd refused " << station.name << '\n';
            return 1;
        }
        ++subordinates;
    }
    close_tide_db();

    std::cout << "stations written: " << references << " reference, " << subordinates << " subordinate\n"
              << "constituents: " << set.names.size() << '\n';
    for (const auto& [zone, count] : zonesLeftOut) {
        std::cout << "  zone not stored (UTC written): " << zone << " at " << count << " stations\n";
    }
    int mappedNames = 0;
    for (const auto& [name, count] : mappedCounts) mappedNames += count > 0;
    std::cout << "source constituent names mapped: " << mappedNames << '\n';
    for (const auto& [name, count] : leftOutCounts) {
        std::cout << "  left out: " << name << " at " << count << " stations\n";
    }
    return 0;
}
