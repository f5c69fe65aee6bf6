#pragma once

#include "astro/Place.h"

// The places of the published examples.
namespace corvane::astro::test {

inline constexpr Place kSydney{-33.8667, 151.2167, {600, false}};
inline constexpr Place kSydneySummerTime{-33.8667, 151.2167, {600, true}};
inline constexpr Place kLondon{51.5, 0, {0, false}};
inline constexpr Place kForty{40, -75, {-300, false}};
inline constexpr Place kBavaria{48.5, 10, {60, true}};
inline constexpr Place kNorthCape{70, 20, {60, false}};

}  // namespace corvane::astro::test
