/*
 * Maps the day's phase to a trend and a needle. The four main phases sit fixed at 7 or 21, and the
 * phases between them step the needle two places per day of moon age.
 */
#include "solunar/TideRange.h"

#include <algorithm>

namespace corvane::solunar {

TideRange TidalRangeByPhase(MoonPhase phase, int moonAge) {
    const int a = moonAge;
    switch (phase) {
        case MoonPhase::New:
        case MoonPhase::Full: return {RangeTrend::Maximum, 7};
        case MoonPhase::FirstQuarter:
        case MoonPhase::LastQuarter: return {RangeTrend::Minimum, 21};
        case MoonPhase::WaxingCrescent: return {RangeTrend::Decreasing, 7 + 2 * std::min(a, 6)};
        case MoonPhase::WaxingGibbous: {
            const int c = std::clamp(a, 8, 13);
            // With age clamped to 8..13, the needle reads 23, 25, 27, then wraps past 28 to 1, 3,
            // 5 on its way back to spring at 7.
            return {RangeTrend::Increasing, c < 11 ? 7 + 2 * c : 2 * c - 21};
        }
        case MoonPhase::WaningGibbous: return {RangeTrend::Decreasing, 7 + 2 * (std::clamp(a, 15, 20) - 14)};
        case MoonPhase::WaningCrescent: {
            const int c = std::clamp(a, 23, 28);
            return {RangeTrend::Increasing, c < 26 ? 2 * c - 23 : 2 * c - 49};
        }
    }
    return {};
}

}  // namespace corvane::solunar
