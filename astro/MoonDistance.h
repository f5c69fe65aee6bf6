#pragma once

// The moon's distance from the earth on a date, from a short periodic formula
// in the moon's phase and anomaly.

#include "base/CivilTime.h"

namespace corvane::astro {

struct MoonDistanceRadii {
    double distanceEarthRadii = 0;
};

// At 12:00 UT of the date.
MoonDistanceRadii MoonDistance(LocalDate date);

}  // namespace corvane::astro
