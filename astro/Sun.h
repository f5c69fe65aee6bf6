#pragma once

// The sun for a place, a local day and a clock time: position and solar noon
// from the low-precision solar formulas of the NOAA Solar Calculator (after
// Meeus, Astronomical Algorithms); rise, set and twilight from the horizon
// crossing search (HorizonSearch.h). The two methods are independent.

#include <string>

#include "astro/Place.h"

namespace corvane::astro {

struct SunPositionResult {
    double AzimuthDeg = 0;    // 0 <= A < 360 from true north through east
    double ElevationDeg = 0;  // refracted, negative below the horizon
};

SunPositionResult SunPosition(const Place& place, int year, int month, int day, double hour,
                              double minute, double second);
double SunAzimuth(const Place& place, int year, int month, int day, double hour, double minute,
                  double second);
double SunElevation(const Place& place, int year, int month, int day, double hour,
                    double minute, double second);

// Local time of the transit, minutes truncated, not wrapped into 0..24.
std::string SolarNoonText(const Place& place, int year, int month, int day);

// Each text is "HH:nn", "----" (this crossing does not happen while the other
// does), " ****" (the sun stays above the threshold) or " ____" (below).
struct SunRiseSetTexts {
    std::string SunRiseText, SunSetText;
    std::string CivilRiseText, CivilSetText;
    std::string NauticalRiseText, NauticalSetText;
    std::string AstroRiseText, AstroSetText;
};

SunRiseSetTexts SunRiseSetTimes(int year, int month, int day, const Place& place);

}  // namespace corvane::astro
