#pragma once

// The moon's altitude and azimuth from a place at a local clock time. The
// ecliptic longitude and latitude follow Meeus, Astronomical Algorithms,
// chapter 47 (full tables and additive terms); from there the routine turns
// them into equatorial coordinates with a linear obliquity and no nutation,
// and into horizontal ones with the local sidereal time. Geocentric: no
// parallax, no refraction.

#include "astro/Place.h"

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

// The clock time may be fractional or out of range (24:00:00 is the next midnight).
MoonHorizontal MoonPosition(const Place& place, LocalDate date, double hour, double minute, double second);

// The last step of MoonPosition: equatorial coordinates seen from the place at its clock time.
MoonHorizontal MoonHorizontalCoordinates(const Place& place, LocalDate date, double hour, double minute,
                                         double second, double rightAscensionHours, double declinationDeg);

}  // namespace corvane::astro
