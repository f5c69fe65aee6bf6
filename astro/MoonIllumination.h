#pragma once

// The lit fraction of the moon's disc seen from the earth, from the angle
// between the sun and the moon (Meeus, Astronomical Algorithms, chapter 48).

#include "astro/UtTime.h"

namespace corvane::astro {

// 0 (new) .. 1 (full) at an instant; the same from anywhere on the earth.
double MoonIlluminatedFraction(const UtTime& at);

}  // namespace corvane::astro
