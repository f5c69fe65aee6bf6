#pragma once

#include "base/CivilTime.h"

namespace corvane::astro {

// Where the sun and moon are seen from, and the clock used there.
struct Place {
    double LatitudeDeg = 0;   // north positive
    double LongitudeDeg = 0;  // east positive
    UtcOffset Zone;

    // The zone as the formulas take it: hours east without daylight saving, and
    // the hour daylight saving adds.
    double ZoneHours() const { return Zone.ZoneHours(); }
    int DayLightSaving() const { return Zone.DaylightSaving ? 1 : 0; }
};

}  // namespace corvane::astro
