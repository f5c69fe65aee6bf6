#include "astro/SkyEvent.h"

#include <cmath>

namespace corvane::astro {
namespace {

// Minutes computed from a real number of hours carry binary noise (1.675 h is
// 40.4999999999999 minutes, not 40.5). Reading them to nine decimals first makes
// the rounding rules act on the value that was meant.
double SnapMinutes(double minutes) { return std::nearbyint(minutes * 1e9) / 1e9; }

}  // namespace

long long ShownMinutes(double hours) {
    auto h = static_cast<long long>(std::floor(hours));
    double minutes = SnapMinutes((hours - std::floor(hours)) * 60);
    // The carry test rounds halves to even, the shown minutes round them away
    // from zero; they differ only on halves, and both carry at 60.
    if (std::nearbyint(minutes) == 60) {
        minutes = 0;
        h += 1;
    }
    return h * 60 + static_cast<long long>(std::round(minutes));
}

SkyEvent ShownAt(double hours) { return SkyEvent::AtMinute(static_cast<int>(ShownMinutes(hours))); }

TruncatedTime TruncatedHoursMinutes(double hours) {
    const double h = std::floor(hours);
    const double m = std::floor(SnapMinutes((hours - h) * 60));
    return {static_cast<long long>(h), static_cast<long long>(m)};
}

}  // namespace corvane::astro
