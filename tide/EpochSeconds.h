#pragma once

#include "base/CivilTime.h"

// Instants as seconds since 1970-01-01 UT, the tide prediction's time line.
namespace corvane::tide {

// Seconds since 1970-01-01 00:00 of a clock reading (no zone applied).
double SecondsFromCivil(const DateTime& when);

// The clock reading of a seconds count, truncated to the minute.
DateTime CivilFromSeconds(double seconds);

// The seconds a zone's clocks run ahead of UT, daylight saving included.
inline double SecondsEast(UtcOffset zone) { return 60.0 * static_cast<double>(zone.Total().count()); }

// The calendar year that holds a seconds count.
int YearOfSeconds(double seconds);

}  // namespace corvane::tide
