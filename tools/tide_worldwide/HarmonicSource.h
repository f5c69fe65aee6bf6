#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace corvane::tide::worldwide {

// One constituent as the source gives it: amplitude in metres and phase lag
// in degrees referred to Greenwich (UTC).
struct SourceTerm {
    std::string name;
    double amplitudeM = 0;
    double greenwichPhaseDeg = 0;
};

// Offsets of a subordinate station from its reference: minutes for the
// times, and either metres added or a ratio for the heights.
struct SourceOffsets {
    std::string referenceName;
    double highMinutes = 0;
    double lowMinutes = 0;
    bool ratio = false;
    double high = 0;
    double low = 0;
};

// One station line of the generator's source (tab-separated fields):
//   R name lat lon country licence source locality zone chartDatum msl chartLevel terms
//   S name lat lon country licence source locality zone reference highMin lowMin fixed|ratio high low
// where zone is the station's time zone name ("Europe/Oslo", empty when the
// source names none), terms are "NAME:amplitude:phase" separated by blanks
// and the datum levels are heights on the station's own datum (empty when
// unknown).
struct SourceStation {
    std::string name;
    double latitudeDeg = 0;
    double longitudeDeg = 0;
    std::string country;
    std::string licence;
    std::string source;
    std::string locality;
    std::string zoneName;
    std::string chartDatum;
    std::optional<double> meanSeaLevel;
    std::optional<double> chartDatumLevel;
    std::vector<SourceTerm> terms;
    std::optional<SourceOffsets> offsets;  // set for a subordinate station
};

// Longer than any name in the zone database.
inline constexpr std::size_t kLongestZoneName = 64;

// The station of one line, or an error naming what is wrong.
Result<SourceStation> ParseSourceLine(std::string_view line);

// The level the predictions are given above: the chart datum when the
// source has it and mean sea level on the same datum, else mean sea level.
struct StationDatum {
    std::string name;
    double meanSeaLevelAboveDatumM = 0;
};
StationDatum DatumOf(const SourceStation& station);

}  // namespace corvane::tide::worldwide
