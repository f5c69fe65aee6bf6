#pragma once

// The lit fraction of the moon's disc seen from the earth, from the angle
// between the sun and the moon (Meeus, Astronomical Algorithms, chapter 48).

#include "astro/Place.h"

namespace corvane::astro {

// 0 (new) .. 1 (full) at the place's clock time.
double MoonIlluminatedFraction(const Place& place, LocalDate date, double hour, double minute, double second);

}  // namespace corvane::astro
