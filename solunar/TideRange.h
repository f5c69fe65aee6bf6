#pragma once

#include "solunar/MoonPhase.h"

namespace corvane::solunar {

// Where the tidal range stands in the cycle from spring to neap tides.
enum class RangeTrend { Maximum, Minimum, Decreasing, Increasing };

// The tidal range to expect from the moon's phase: its trend and a needle on
// a 0..28 dial where 7 is the greatest range (spring tides) and 21 the least
// (neap tides).
struct TideRange {
    RangeTrend Trend = RangeTrend::Maximum;
    int Gauge = 0;

    friend bool operator==(const TideRange&, const TideRange&) = default;
};
inline constexpr int kRangeGaugeMin = 0, kRangeGaugeMax = 28;

// From the day's phase and the moon age in whole days, which moves the needle
// only within the phase's own stretch of the dial.
TideRange TidalRangeByPhase(MoonPhase phase, int moonAge);

}  // namespace corvane::solunar
