#pragma once

// What the tide program is asked for a day and a place, the arguments it is
// started with, and the key that says whether the table on show already
// answers the current inputs.

#include <filesystem>
#include <string>
#include <vector>

#include "base/CivilTime.h"

namespace corvane::solunar {

struct TideQuery {
    std::string LocationDesc;  // a station name of the tide program
    LocalDate Date;            // the selected day
    UtcOffset Zone;            // with the stored daylight-saving flag
};

// The inputs of the last run. The zone serves only for comparison:
// hours + minutes / 60, negated for "-", plus 60 for daylight saving.
struct TideQueryKey {
    std::string Location;
    std::string Year = "0";  // "0" until the first run, so that it always runs
    std::string Month = "00";
    std::string Day = "00";
    double Zone = 0;
    bool operator==(const TideQueryKey&) const = default;
};

TideQueryKey MakeTideQueryKey(const TideQuery& query);

// "+HH:MM" with daylight saving added ("+10:00" and saving give "+11:00",
// "-05:00" and saving "-04:00", "-00:30" and saving "+00:30").
std::string TideZoneText(const TideQuery& query);

// The file the program answers in, in the run's private folder.
inline constexpr const char* kTideFileName = "WXTIDE32.INF";
// The day's levels at 10-minute steps, written by the built-in tide program
// when asked through kTideLevelsVariable (core/CompanionPrograms.h).
inline constexpr const char* kTideLevelsFileName = "WXTIDE32_LEVELS.CSV";

// The tide program's arguments, one piece each, for a start with an argument
// list (the program path is WxtideExecutable's, without its quotes):
//   -nowarn -gstart YYYY:MM:DD:00:00 -tz +HH:MM -location NAME
//   -units m -text 1 -csv -textfile FILE
// (-text DAYS asks for that many days from the same start). The day starts
// at its midnight, so that its table holds its own events; the query's zone
// is then the one that reads 00:00 at the day's first instant (see
// solunar/TideDay.h).
std::vector<std::string> TideProgramArguments(const TideQuery& query, const std::filesystem::path& textFile,
                                              int days = 1);

// Tides are offered up to this year.
inline constexpr int kLastTideYear = 2037;

}  // namespace corvane::solunar
