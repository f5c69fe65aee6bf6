#pragma once

// The sun for a place, a local day and a clock time: position and solar noon
// from the low-precision solar formulas of the NOAA Solar Calculator (after
// Meeus, Astronomical Algorithms); rise, set and twilight from the horizon
// crossing search (HorizonSearch.h). The two methods are independent.

#include "astro/Place.h"
#include "astro/SkyEvent.h"

namespace corvane::astro {

struct SunPositionResult {
    double AzimuthDeg = 0;    // 0 <= A < 360 from true north through east
    double ElevationDeg = 0;  // refracted, negative below the horizon
};

SunPositionResult SunPosition(const Place& place, LocalDate date, double hour, double minute, double second);
double SunAzimuth(const Place& place, LocalDate date, double hour, double minute, double second);
double SunElevation(const Place& place, LocalDate date, double hour, double minute, double second);

// The sun's apparent ecliptic longitude in degrees at a Julian day (UT).
double SunApparentLongitudeDeg(double jd);

// Local time of the transit in hours, not wrapped into 0..24.
double SolarNoonHours(const Place& place, LocalDate date);

// The crossings of the horizon and of the three twilight depths; None when
// this crossing does not happen while the other one does.
struct SunRiseSetEvents {
    SkyEvent SunRise, SunSet;
    SkyEvent CivilRise, CivilSet;
    SkyEvent NauticalRise, NauticalSet;
    SkyEvent AstroRise, AstroSet;
};

SunRiseSetEvents SunRiseSetTimes(const Place& place, LocalDate date);

}  // namespace corvane::astro
