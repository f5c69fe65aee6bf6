/*
 * Evaluates the mean longitudes of the moon, the sun, the lunar perigee, the lunar node and the
 * solar perigee as quartics in Julian centuries from J2000. It derives lunar time from them. A
 * Doodson number then weights these arguments to give a constituent's argument at an instant, or
 * weights their J2000 rates to give its speed.
 */
#include "TidalArguments.h"

#include <cmath>

#include "astro/TimeAngle.h"

namespace corvane::tide::worldwide {

namespace {

// 876600 hours in a Julian century.
constexpr double kHoursPerCentury = 36525.0 * 24.0;

struct Polynomial {
    double c0, c1, c2, c3, c4;
    double At(double t) const { return c0 + t * (c1 + t * (c2 + t * (c3 + t * c4))); }
    // For the moon, 481267.88 divided by 876600 gives about 0.5490 degrees per hour.
    double RateDegPerHour() const { return c1 / kHoursPerCentury; }  // at J2000, as the tables of speeds give
};

// Mean elements in degrees, T in Julian centuries from J2000.
constexpr Polynomial kMoonLongitude{218.3164591, 481267.88134236, -0.0013268, 1.0 / 538841.0, -1.0 / 65194000.0};
constexpr Polynomial kSunLongitude{280.46645, 36000.76983, 0.0003032, 0, 0};
constexpr Polynomial kLunarPerigee{83.353243, 4069.0137111, -0.0103238, -1.0 / 80053.0, 1.0 / 18999000.0};
constexpr Polynomial kLunarNode{125.044555, -1934.1361849, 0.0020762, 1.0 / 467410.0, -1.0 / 60616000.0};
constexpr Polynomial kSolarPerigee{282.93735, 1.71946, 0.00046, 0, 0};

}  // namespace

AstronomicalArguments ArgumentsAt(double julianDayUt) {
    const double t = astro::JulianCentury(julianDayUt);
    AstronomicalArguments at;
    at.s = kMoonLongitude.At(t);
    at.h = kSunLongitude.At(t);
    at.p = kLunarPerigee.At(t);
    // The node is stored with its sign reversed, as N' = -N.
    at.nPrime = -kLunarNode.At(t);
    at.p1 = kSolarPerigee.At(t);
    // A Julian day starts at noon, so the half day is added first: JD 2451545.0 gives 12 hours.
    const double hoursFromMidnight = (julianDayUt + 0.5 - std::floor(julianDayUt + 0.5)) * 24.0;
    at.tau = 15.0 * hoursFromMidnight + 180.0 + at.h - at.s;
    return at;
}

double DoodsonNumber::SpeedDegPerHour() const {
    const double moon = kMoonLongitude.RateDegPerHour();
    const double sun = kSunLongitude.RateDegPerHour();
    // The tau rate matches tau's definition in ArgumentsAt. For M2 (tau 2), 2 × (15 + 0.0411 -
    // 0.5490) gives about 28.984 °/h. The node rate is subtracted because nPrime is -N.
    return tau * (15.0 + sun - moon) + s * moon + h * sun + p * kLunarPerigee.RateDegPerHour() -
           nPrime * kLunarNode.RateDegPerHour() + p1 * kSolarPerigee.RateDegPerHour();
}

double DoodsonNumber::ArgumentDeg(const AstronomicalArguments& at) const {
    const double sum = tau * at.tau + s * at.s + h * at.h + p * at.p + nPrime * at.nPrime + p1 * at.p1 + 90.0 * quarterTurns;
    return astro::Normalize360(sum);
}

}  // namespace corvane::tide::worldwide
