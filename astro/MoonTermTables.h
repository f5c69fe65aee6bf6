#pragma once

// The periodic terms of the moon's geocentric ecliptic longitude and latitude:
// Meeus, Astronomical Algorithms, chapter 47, tables 47.A and 47.B, every row
// in the published order.

#include <array>

namespace corvane::astro {

struct MoonTerm {
    int D, M, MPrime, F;  // multipliers of the fundamental arguments
    int Coefficient;      // 0.000001 degree
};

// Table 47.A, longitude column (its distance column reaches no output).
extern const std::array<MoonTerm, 60> kMoonLongitudeTerms;
// Table 47.B.
extern const std::array<MoonTerm, 60> kMoonLatitudeTerms;

}  // namespace corvane::astro
