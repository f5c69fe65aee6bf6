// Meeus, Astronomical Algorithms, chapter 47 (and 13.3, 13.4 for the
// equatorial conversion).

#include "astro/MoonPosition.h"

#include <cmath>
#include <cstdlib>

#include "astro/MoonTermTables.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

double SinOf(double deg) { return SinDeg(Normalize360(deg)); }

struct FundamentalArguments {
    double LPrime, D, M, MPrime, F, A1, A2, A3, E;
};

FundamentalArguments ArgumentsAt(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    return {
        218.3164477 + 481267.88123421 * t - 0.0015786 * t2 + t3 / 538841 - t4 / 65194000,
        297.8501921 + 445267.1114034 * t - 0.0018819 * t2 + t3 / 545868 - t4 / 113065000,
        357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000,
        134.9633964 + 477198.8675055 * t + 0.0087414 * t2 + t3 / 69699 - t4 / 14712000,
        93.272095 + 483202.0175233 * t - 0.0036539 * t2 - t3 / 3526000 + t4 / 863310000,
        119.75 + 131.849 * t,
        53.09 + 479264.29 * t,
        313.45 + 481266.484 * t,
        1 - 0.002516 * t - 0.0000074 * t2,
    };
}

double SumTerms(const std::array<MoonTerm, 60>& terms, const FundamentalArguments& a) {
    double sum = 0;
    for (const MoonTerm& term : terms) {
        const double argument = term.D * a.D + term.M * a.M + term.MPrime * a.MPrime + term.F * a.F;
        // Terms with the sun's anomaly shrink with the earth's orbital eccentricity.
        const int m = std::abs(term.M);
        const double weight = m == 1 ? a.E : (m == 2 ? a.E * a.E : 1);
        sum += term.Coefficient * weight * SinOf(argument);
    }
    return sum;
}

}  // namespace

MoonEcliptic MoonEclipticPosition(double jd) {
    const FundamentalArguments a = ArgumentsAt((jd - 2451545) / 36525);
    const double sigmaL = SumTerms(kMoonLongitudeTerms, a) + 3958 * SinOf(a.A1) +
                          1962 * SinOf(a.LPrime - a.F) + 318 * SinOf(a.A2);
    const double sigmaB = SumTerms(kMoonLatitudeTerms, a) - 2235 * SinOf(a.LPrime) + 382 * SinOf(a.A3) +
                          175 * SinOf(a.A1 - a.F) + 175 * SinOf(a.A1 + a.F) +
                          127 * SinOf(a.LPrime - a.MPrime) - 115 * SinOf(a.LPrime + a.MPrime);
    double beta = Normalize360(sigmaB / 1000000);
    if (beta > 180) beta -= 360;
    return {Normalize360(a.LPrime + sigmaL / 1000000), beta};
}

MoonHorizontal MoonPosition(const Place& place, int year, int month, int day, double hour,
                            double minute, double second) {
    const double offsetMinutes = -60 * (place.DayLightSaving() + place.ZoneHours());
    const double jd = JulianDayOfLocalTime(year, month, day, hour, minute, second, offsetMinutes);
    const MoonEcliptic ecliptic = MoonEclipticPosition(jd);
    const double lambda = ecliptic.LongitudeDeg;
    const double beta = ecliptic.LatitudeDeg;

    const double epsilon = 23.4393 - 0.0000003563 * (jd - 2451543.5);
    const double alpha =
        Normalize360(Atan2Deg(SinDeg(lambda) * CosDeg(epsilon) - TanDeg(beta) * SinDeg(epsilon), CosDeg(lambda))) / 15;
    double delta = Normalize360(
        ArcSinDeg(SinDeg(beta) * CosDeg(epsilon) + CosDeg(beta) * SinDeg(epsilon) * SinDeg(lambda)));
    if (delta > 180) delta -= 360;

    return MoonHorizontalCoordinates(alpha, delta, place.LongitudeDeg, place.LatitudeDeg, year, month, day,
                                     hour, minute, second, offsetMinutes);
}

MoonHorizontal MoonHorizontalCoordinates(double rightAscensionHours, double declinationDeg,
                                         double longitudeDeg, double latitudeDeg, int year, int month,
                                         int day, double hour, double minute, double second,
                                         double offsetMinutes) {
    const double theta =
        LocalSiderealTime(year, month, day, hour, minute, second, offsetMinutes, longitudeDeg);
    const double h = 15 * (theta - rightAscensionHours);
    const double delta = declinationDeg;
    const double phi = latitudeDeg;
    const double x = CosDeg(h) * CosDeg(delta) * SinDeg(phi) - SinDeg(delta) * CosDeg(phi);
    const double y = SinDeg(h) * CosDeg(delta);
    const double z = CosDeg(h) * CosDeg(delta) * CosDeg(phi) + SinDeg(delta) * SinDeg(phi);
    return {Atan2Deg(z, std::sqrt(x * x + y * y)), Normalize360(Atan2Deg(y, x) + 180)};
}

}  // namespace corvane::astro
