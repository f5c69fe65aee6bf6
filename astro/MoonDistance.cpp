/*
 * Gives the moon's distance in earth radii at a date's noon. It takes a mean of 60.4 radii and
 * adds three cosine terms in phase and anomaly, each reduced to one revolution by FracPart.
 */
#include "astro/MoonDistance.h"

#include <cmath>

#include "astro/TimeAngle.h"

namespace corvane::astro {

MoonDistanceRadii MoonDistance(LocalDate date) {
    // 2 pi as the formula's source prints it.
    constexpr double kTwoPi = 6.28318530717958;
    const double julianDayAtNoon = JulianDay(date) + 0.5;
    const double phase = kTwoPi * FracPart((julianDayAtNoon - 2451550.1) / 29.530588853);
    const double anomaly = kTwoPi * FracPart((julianDayAtNoon - 2451562.2) / 27.55454988);
    return {60.4 - 3.3 * std::cos(anomaly) - 0.6 * std::cos(2 * phase - anomaly) - 0.5 * std::cos(2 * phase)};
}

}  // namespace corvane::astro
