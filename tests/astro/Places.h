#pragma once

#include "astro/Observer.h"
#include "astro/UtTime.h"

// The places of the published examples, and the clocks their times are read on.
namespace corvane::astro::test {

inline constexpr Observer kSydney{-33.8667, 151.2167};
inline constexpr Observer kLondon{51.5, 0};
inline constexpr Observer kForty{40, -75};
inline constexpr Observer kBavaria{48.5, 10};
inline constexpr Observer kNorthCape{70, 20};

// The instant of a clock reading `clockHours` on `date`, the clocks
// `offsetHours` ahead of UT; at 0, the first instant of that day.
inline UtTime OnClock(LocalDate date, double offsetHours, double clockHours = 0) {
    return {date, clockHours - offsetHours};
}

}  // namespace corvane::astro::test
