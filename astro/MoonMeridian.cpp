#include "astro/MoonMeridian.h"

#include <algorithm>
#include <cmath>

#include "astro/MoonPosition.h"

namespace corvane::astro {
namespace {

constexpr double kStepMinutes = 30;  // the hour angle moves about 7 degrees
constexpr int kHalvings = 24;        // 30 minutes / 2^24: a tenth of a millisecond

// The hour angle's distance past `target`, in (-180, 180] degrees.
double PastTarget(const Observer& observer, const UtTime& start, double minutes, double target) {
    return std::remainder(MoonPosition(observer, MinutesAfter(start, minutes)).MoonHourAngleDeg - target, 360.0);
}

}  // namespace

std::vector<MeridianCrossing> MoonMeridianCrossings(const Observer& observer, const UtTime& start, int minutes) {
    std::vector<MeridianCrossing> crossings;
    for (const bool upper : {true, false}) {
        const double target = upper ? 0 : 180;
        double before = 0;
        double past = PastTarget(observer, start, before, target);
        while (before < minutes) {
            const double after = std::min(before + kStepMinutes, static_cast<double>(minutes));
            const double next = PastTarget(observer, start, after, target);
            // The hour angle only grows; a fall is its wrap half a turn away.
            if (past < 0 && next >= 0 && next - past < 90) {
                double low = before, high = after;
                for (int i = 0; i < kHalvings; ++i) {
                    const double mid = (low + high) / 2;
                    (PastTarget(observer, start, mid, target) < 0 ? low : high) = mid;
                }
                // The minute it is shown at; one just before the span ends stays in it.
                const int shown = std::min(static_cast<int>(std::lround(high)), minutes - 1);
                crossings.push_back({shown, upper});
            }
            before = after;
            past = next;
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const MeridianCrossing& a, const MeridianCrossing& b) { return a.Minute < b.Minute; });
    return crossings;
}

}  // namespace corvane::astro
