#pragma once

// The moon's altitude and azimuth from an observer at an instant in UT. The
// ecliptic longitude and latitude follow Meeus, Astronomical Algorithms,
// chapter 47 (full tables and additive terms); from there the routine turns
// them into equatorial coordinates with a linear obliquity and no nutation,
// and into horizontal ones with the local sidereal time. Geocentric: no
// parallax, no refraction.

#include "astro/Observer.h"
#include "astro/UtTime.h"

namespace corvane::astro {

struct MoonEcliptic {
    double LongitudeDeg = 0;  // [0, 360)
    double LatitudeDeg = 0;   // (-180, 180]
};

// jd: Julian day (no distinction between UT and dynamical time).
MoonEcliptic MoonEclipticPosition(double jd);

struct MoonHorizontal {
    double MoonAltitudeDeg = 0;  // -90..90
    double MoonAzimuthDeg = 0;   // 0 <= A < 360 from true north through east
    double MoonHourAngleDeg = 0; // 0 <= H < 360 westward from the upper meridian
};

MoonHorizontal MoonPosition(const Observer& observer, const UtTime& at);

// The last step of MoonPosition: equatorial coordinates seen from the observer at the instant.
MoonHorizontal MoonHorizontalCoordinates(const Observer& observer, const UtTime& at, double rightAscensionHours,
                                         double declinationDeg);

}  // namespace corvane::astro
