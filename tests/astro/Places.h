#pragma once

#include "astro/Place.h"

// The places of the published examples.
namespace corvane::astro::test {

inline constexpr Place kSydney{-33.8667, 151.2167, 10, 0};
inline constexpr Place kSydneySummerTime{-33.8667, 151.2167, 10, 1};
inline constexpr Place kLondon{51.5, 0, 0, 0};
inline constexpr Place kForty{40, -75, -5, 0};
inline constexpr Place kBavaria{48.5, 10, 1, 1};
inline constexpr Place kNorthCape{70, 20, 1, 0};

}  // namespace corvane::astro::test
