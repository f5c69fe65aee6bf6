#pragma once

// One day at one place, as every view of it shows it: the sun's and moon's
// events, their positions at a time of day, the moon's age, phase, distance
// and picture, the solunar periods and the tidal range. Numbers only; the
// texts are made in format/.

#include <optional>

#include "astro/MoonRiseSet.h"
#include "astro/Observer.h"
#include "astro/Sun.h"
#include "astro/UtTime.h"
#include "base/CivilTime.h"
#include "core/MonthPrediction.h"
#include "solunar/MoonPhase.h"
#include "solunar/SolunarPeriods.h"
#include "solunar/TideRange.h"

namespace corvane::solunar {

// A reading of the clock; the hour may be 24 (the end of the day).
struct ClockTime {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

struct DayRequest {
    LocalDate Date;
    astro::Observer Where;
    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    ClockTime Time;       // for the positions
    int MoonAgeDays = 0;  // from the calendar's cell of the day
    MonthPhases Phases;   // the month's principal phases as the calendar shows them
    SolunarLengths Lengths;
};

// Where the sun and the moon stand at the request's time of day.
struct SkyPositions {
    ClockTime Time;
    double SunAltitudeDeg = 0;
    double SunAzimuthDeg = 0;
    double MoonAltitudeDeg = 0;
    double MoonAzimuthDeg = 0;
    double MoonIlluminatedFraction = 0;  // 0 new .. 1 full
};

struct MoonEvents {
    astro::SkyEvent Rise, Set;
    astro::SkyEvent Transit;  // the upper meridian crossing; None when it falls on another day
};

struct Day {
    LocalDate Date;
    astro::SunRiseSetEvents Sun;
    std::optional<double> SolarNoonHours;  // only on a day with a sunrise
    MoonEvents Moon;
    SkyPositions Positions;
    int MoonAgeDays = 0;
    std::optional<MoonPhase> Phase;  // none for an age outside the cycle
    double MoonDistanceKm = 0;
    int MoonPicture = 0;  // which of the 29 illumination pictures, 0..28, the hemisphere applied
    // Where the periods are centred and how the clocks read the day, from
    // which the periods are placed again for other lengths.
    PeriodCentres Centres;
    DayClock Clock;
    SolunarPeriods Periods;
    std::optional<TideRange> TidalRange;  // none without a phase
};

// The day on clocks a fixed `offset` ahead of UT all day long (DayInZone.h
// reads a zone's clocks).
Day ComputeDay(const DayRequest& request, UtcOffset offset);

// The first instant of `date` on clocks `offset` ahead of UT: where the
// searches of the day start.
astro::UtTime DayStartOf(const LocalDate& date, UtcOffset offset);

// Where the day's solunar periods are centred, as ComputeDay finds them (in
// minutes of the day on clocks `offset` ahead of UT): the moon's searches
// alone, for a caller that places the periods itself (the journal's evidence
// over many days) and skips the sun, the positions and the rest.
PeriodCentres ComputePeriodCentres(const LocalDate& date, const astro::Observer& observer, UtcOffset offset);

// The one-second refresh: the positions alone, the request's time read on
// clocks `offset` ahead of UT.
SkyPositions PositionsAt(const DayRequest& request, UtcOffset offset);

// The periods of a day already computed, placed for other lengths.
SolunarPeriods PeriodsOf(const Day& day, const SolunarLengths& lengths);

// The same periods with their minutes counted from the day's first instant
// instead of read on its clocks (a start on the day before or an end on the
// next day still as that day's clock reads it): on a day the clocks go back,
// what tells the two showings of a repeated reading apart.
SolunarPeriods ElapsedPeriodsOf(const Day& day, const SolunarLengths& lengths);

}  // namespace corvane::solunar
