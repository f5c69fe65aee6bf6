#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::solunar {

// The tidal range to expect from the moon's phase: a text and a needle on a
// 0..28 dial where 7 is the greatest range (spring tides) and 21 the least
// (neap tides).
struct TideRange {
    std::string TideRangeText;
    int Gauge = 0;
};
inline constexpr int kRangeGaugeMin = 0, kRangeGaugeMax = 28;

// From the Sun and Moon window's phase description and the moon age in whole
// days; nothing for a description outside the eight phases (the shown range
// then stays as it was).
std::optional<TideRange> TidalRangeByPhase(std::string_view moonDesc, int moonAge);

}  // namespace corvane::solunar
