#pragma once

namespace corvane::astro {

// Where the sun and moon are seen from, and the clock used there.
struct Place {
    double LatitudeDeg = 0;   // north positive
    double LongitudeDeg = 0;  // east positive
    double ZoneHours = 0;     // east of Greenwich, without daylight saving
    int DayLightSaving = 0;   // 0 or 1; 1 puts local clocks one hour ahead
};

}  // namespace corvane::astro
