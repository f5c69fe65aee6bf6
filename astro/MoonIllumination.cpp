#include "astro/MoonIllumination.h"

#include <cmath>

#include "astro/MoonPosition.h"
#include "astro/Sun.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

// Mean distances: the phase angle moves by at most 0.15 degrees with the
// real ones, under a thousandth of the fraction.
constexpr double kSunKm = 149597870.7;
constexpr double kMoonKm = 385000;

}  // namespace

double MoonIlluminatedFraction(const UtTime& at) {
    const double jd = JulianDayOf(at);
    const MoonEcliptic moon = MoonEclipticPosition(jd);
    // The moon's elongation from the sun (48.2), then the sun-moon-earth angle (48.3).
    const double elongation =
        ArcCosRad(CosDeg(moon.LatitudeDeg) * CosDeg(moon.LongitudeDeg - SunApparentLongitudeDeg(jd)));
    const double phaseAngle =
        std::atan2(kSunKm * std::sin(elongation), kMoonKm - kSunKm * std::cos(elongation));
    return (1 + std::cos(phaseAngle)) / 2;
}

}  // namespace corvane::astro
