#pragma once

// A day at a place as every output shows it, and the settings a day is
// computed under: the one computation of a day that the command line, the
// windows, the tables and the journal share.

#include <optional>
#include <string>

#include "base/CivilTime.h"
#include "core/UserSettings.h"
#include "solunar/Day.h"
#include "solunar/TideTable.h"

namespace corvane::day {

// What every day of a table shares: the place, zone, hemisphere, category
// names and phase settings, the period lengths and the time of day for the
// positions.
struct DaySettings {
    UserSettings Settings;
    solunar::SolunarLengths Lengths;
    int Hour = 12;
    int Minute = 0;
    int Second = 0;
    // The station whose tides the days show; empty for the place's own name.
    std::string TideStation;
};

// The day and where and how it was computed.
struct DayResult {
    solunar::Day Day;
    Site Place;
    UtcOffset NoonOffset;  // the clock's offset at the day's noon
    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    solunar::SolunarLengths Lengths;
    // The day's tide table, when it was asked for.
    std::optional<solunar::TideTable> Tide;
};

// A day of a span, with the category the month's rating gives it.
struct TableDay {
    DayResult Result;
    int Category = 4;  // 1 best .. 4 poorest
    std::string CategoryName;
};

}  // namespace corvane::day
