#pragma once

// The sun for an observer and an instant in UT: position and solar noon
// from the low-precision solar formulas of the NOAA Solar Calculator (after
// Meeus, Astronomical Algorithms); rise, set and twilight from the horizon
// crossing search (HorizonSearch.h). The two methods are independent.

#include "astro/Observer.h"
#include "astro/SkyEvent.h"
#include "astro/UtTime.h"

namespace corvane::astro {

struct SunPositionResult {
    double AzimuthDeg = 0;    // 0 <= A < 360 from true north through east
    double ElevationDeg = 0;  // refracted, negative below the horizon
};

SunPositionResult SunPosition(const Observer& observer, const UtTime& at);
double SunAzimuth(const Observer& observer, const UtTime& at);
double SunElevation(const Observer& observer, const UtTime& at);

// The sun's apparent ecliptic longitude in degrees at a Julian day (UT).
double SunApparentLongitudeDeg(double jd);

// The transit nearest the mean noon of `date` at the observer's longitude, in
// minutes of UT after the date's 0h UT, not wrapped into the day.
double SolarNoonMinutes(const Observer& observer, LocalDate date);

// The crossings of the horizon and of the three twilight depths in the 24
// hours from `start`, in minutes after it; None when this crossing does not
// happen while the other one does.
struct SunRiseSetEvents {
    SkyEvent SunRise, SunSet;
    SkyEvent CivilRise, CivilSet;
    SkyEvent NauticalRise, NauticalSet;
    SkyEvent AstroRise, AstroSet;
};

SunRiseSetEvents SunRiseSetTimes(const Observer& observer, const UtTime& start);

}  // namespace corvane::astro
