// Meeus, Astronomical Algorithms (7.1, 12.3, 12.4); Montenbruck and Pfleger,
// Astronomy on the Personal Computer (MJD).

#include "astro/TimeAngle.h"

#include <cmath>

namespace corvane::astro {

double FloorValue(double x) { return std::floor(x); }

// Rounds toward zero, so -2.7 gives -2.
double TruncValue(double x) { return x > 0 ? FloorValue(x) : -FloorValue(-x); }

// -2.25 gives 0.75. The guard adds one if the subtraction comes out below 0.
double FracPart(double x) {
    double f = x - FloorValue(x);
    if (f < 0) f += 1;
    return f;
}

double Normalize360(double x) { return x - 360 * FloorValue(x / 360); }

// Truncates the quotient toward zero, then lifts a negative result by one turn: -30 stays -30 and
// then becomes 330.
double Range360(double x) {
    const double a = 360 * (x / 360 - TruncValue(x / 360));
    return a < 0 ? a + 360 : a;
}

double DegToRad(double x) { return (x * kPi) / 180; }
double RadToDeg(double x) { return (x * 180) / kPi; }
double SinDeg(double x) { return std::sin((kPi * x) / 180); }
double CosDeg(double x) { return std::cos((kPi * x) / 180); }
double TanDeg(double x) { return std::tan((kPi * x) / 180); }

// Arcsine through the arctangent. The clamps keep 1 - x*x from reaching zero or below.
double ArcSinRad(double x) {
    if (x >= 1) return kPi / 2;
    if (x <= -1) return -kPi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcSinDeg(double x) {
    if (x >= 1) return (180 / kPi) * kMoonHalfPi;
    if (x <= -1) return (180 / kPi) * -kMoonHalfPi;
    return (180 / kPi) * ArcSinRad(x);
}

// Arccosine as the arcsine's complement: the arctangent gives minus the arcsine, and 2*atan(1)
// adds pi/2.
double ArcCosRad(double x) {
    if (x == 1) return 0;
    if (x == -1) return kPi;
    if (std::fabs(x) > 1) return 0;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

// The arctangent covers -90..90, and adding 180 for negative x reaches the left half: y = 1, x =
// -1 gives -45 + 180 = 135.
double Atan2Deg(double y, double x) {
    if (x == 0) return y > 0 ? 90 : (y < 0 ? -90 : 0);
    double a = (180 / kPi) * std::atan(y / x);
    if (x < 0) a += 180;
    return a;
}

// January and February count as months 13 and 14 of the year before, and b is the Gregorian
// correction. 2000-01-01 gives y 1999, m 13, b -13 and 2451544.5.
double JulianDay(LocalDate date) {
    double y = date.Year;
    double m = date.Month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const double a = FloorValue(y / 100);
    const double b = 2 - a + FloorValue(a / 4);
    return FloorValue(365.25 * (y + 4716)) + FloorValue(30.6001 * (m + 1)) + date.Day + b - 1524.5;
}

double JulianDayOf(const UtTime& at) { return JulianDay(at.Date) + HoursOf(at) / 24; }

double JulianCentury(double jd) { return (jd - 2451545.0) / 36525.0; }
double JulianDayFromCentury(double t) { return t * 36525.0 + 2451545.0; }

// Exact: both day counts are whole or half numbers far inside a double's precision.
double ModifiedJulianDay(LocalDate date) { return JulianDay(date) - 2400000.5; }

// d counts days from MJD 51544.5. Only the Greenwich part is reduced, so a west longitude can give
// a negative result.
double LocalMeanSiderealTime(double longitudeDeg, double mjd) {
    const double d = mjd - 51544.5;
    const double t = d / 36525;
    const double theta =
        Range360(280.46061837 + 360.98564736629 * d + 0.000387933 * t * t - t * t * t / 38710000);
    return theta / 15 + longitudeDeg / 15;
}

double SiderealTimeAt0h(LocalDate date) {
    const double t = (JulianDay(date) - 2451545) / 36525;
    const double theta0 = 100.46061837 + t * (36000.770053608 + t * (0.000387933 - t / 38710000));
    return Normalize360(theta0) / 15;
}

// UT hours are scaled by the sidereal rate before the longitude is added, and the loops keep
// exactly 24 as 24.
double LocalSiderealTime(double longitudeDeg, const UtTime& at) {
    const double ut = at.Hour + (at.Minute + at.Second / 60) / 60;
    double s = SiderealTimeAt0h(at.Date) + 1.00273790935 * ut + longitudeDeg / 15;
    while (s < 0) s += 24;
    while (s > 24) s -= 24;
    return s;
}

}  // namespace corvane::astro
