#pragma once

// A computed day as the captions the windows, the reports and the command
// line show: "HH:nn" times or the codes that stand instead of one, positions
// to two decimals with their compass points, the moon's age, phase and
// distance, and the period captions.

#include <optional>
#include <string>

#include "solunar/Day.h"

namespace corvane::format {

struct PositionTexts {
    std::string SunAltitude, SunAzimuth, SunDirection;  // "0.00", "0.00", "NNE"
    std::string MoonAltitude, MoonAzimuth, MoonDirection;  // "00.00", "00.00", "NNE"
    std::string Time;  // "hh:mm:ss"
};

struct PeriodTexts {
    // "S - E", "S < E" (from the evening before), "S > E" (into the next
    // day), "No Moon" (a second period missing once any period is placed) or empty.
    std::string Major1, Major2;
    std::string Minor1, Minor2;
};

struct DayTexts {
    std::string Date;  // "dd MMM yyyy"
    std::string SunRise, SunSet, SunTransit;
    std::string CivilRise, CivilSet;
    std::string NauticalRise, NauticalSet;
    std::string AstroRise, AstroSet;
    std::string MoonRise, MoonSet, MoonTransit;
    std::string MoonAge;       // "Age 15 days"
    std::string MoonPhase;     // "Full", "Waxing Crescent" ...
    std::string MoonDistance;  // "404,692 kms"
    PositionTexts Positions;
    PeriodTexts Periods;
    std::string TidalRange;  // "Maximum Tidal Range" ..., empty without a phase
};

DayTexts TextsOf(const solunar::Day& day);
PositionTexts TextsOf(const solunar::SkyPositions& positions);
PeriodTexts TextsOf(const solunar::SolunarPeriods& periods);

// "S - E", "S < E" or "S > E".
std::string PeriodCaption(const solunar::PeriodTimes& period);
// Empty for no phase.
std::string MoonPhaseText(std::optional<solunar::MoonPhase> phase);
std::string TidalRangeText(const solunar::TideRange& range);

}  // namespace corvane::format
