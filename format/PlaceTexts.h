#pragma once

// A place's position and zone as reports, status bars and the command line write them.

#include <string>

#include "base/CivilTime.h"

namespace corvane {

// The zone's texts: "[GMT +10:00] " for report headings and "gmt+10:00"
// ("gmtd+10:00" with daylight saving) for the status bar.
struct TimeZoneTexts {
    std::string TimeZoneDesc;
    std::string TimeZoneStatus;
};
TimeZoneTexts DescribeTimeZone(UtcOffset zone);

// Absolute degrees in shortest form with N/S or E/W.
std::string LatitudeTextOf(double latitude);
std::string LongitudeTextOf(double longitude);

}  // namespace corvane
