// Montenbruck and Pfleger, Astronomy on the Personal Computer: SunRise/MoonRise
// with MiniSun, MiniMoon and QUAD.

#include "astro/HorizonSearch.h"

#include <cmath>

#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

// The family's own derived factors, from its 2 pi = 6.283185307.
constexpr double kDegreesPerRadian = 57.29577951471995;
constexpr double kHalfAngleToHours = 7.639437268629327;  // 48 / 2 pi: atan gives half the angle
constexpr double kArcsecondsPerRadian = 206264.8062;
constexpr double kArcsecondsPerRevolution = 1296000;
constexpr double kCosObliquity = 0.91748;
constexpr double kSinObliquity = 0.39778;

// Takes a unit vector, so rho is the cosine of the declination. With x = rho cos a and y = rho sin
// a, y / (x + rho) equals tan(a / 2), so atan gives half the right ascension and the factor turns
// it into hours in (-12, 12). Example: x = 0, y = rho gives atan(1) = pi / 4, times 7.639, which
// is 6 h.
EquatorialPosition FromCartesian(double x, double y, double z) {
    const double rho = std::sqrt(1 - z * z);
    double ra = kHalfAngleToHours * std::atan(y / (x + rho));
    if (ra < 0) ra += 24;
    return {ra, kDegreesPerRadian * std::atan(z / rho)};
}

}  // namespace

// The mean anomaly m and the longitude l are kept as fractions of a revolution before scaling by 2
// pi. dl and the 6191.2 t drift are in arcseconds, so they are divided by the arcseconds of a full
// turn.
EquatorialPosition MiniSun(double t) {
    const double m = kRiseSetTwoPi * FracPart(0.993133 + 99.997361 * t);
    const double dl = 6893 * std::sin(m) + 72 * std::sin(2 * m);
    const double l =
        kRiseSetTwoPi * FracPart(0.7859453 + m / kRiseSetTwoPi + (6191.2 * t + dl) / kArcsecondsPerRevolution);
    // The sun lies on the ecliptic, so (cos l, sin l, 0) is turned about the x axis by the
    // obliquity to give these equatorial components.
    return FromCartesian(std::cos(l), kCosObliquity * std::sin(l), kSinObliquity * std::sin(l));
}

EquatorialPosition MiniMoon(double t) {
    // l0 stays in revolutions and meets dl, which is in arcseconds, only when lambda is formed.
    // The other angles are in radians.
    const double l0 = FracPart(0.606433 + 1336.855225 * t);
    const double l = kRiseSetTwoPi * FracPart(0.374897 + 1325.55241 * t);
    const double ls = kRiseSetTwoPi * FracPart(0.993133 + 99.997361 * t);
    const double d = kRiseSetTwoPi * FracPart(0.827361 + 1236.853086 * t);
    const double f = kRiseSetTwoPi * FracPart(0.259086 + 1342.227825 * t);

    const double dl = 22640 * std::sin(l) - 4586 * std::sin(l - 2 * d) + 2370 * std::sin(2 * d) +
                      769 * std::sin(2 * l) - 668 * std::sin(ls) - 412 * std::sin(2 * f) -
                      212 * std::sin(2 * l - 2 * d) - 206 * std::sin(l + ls - 2 * d) +
                      192 * std::sin(l + 2 * d) - 165 * std::sin(ls - 2 * d) - 125 * std::sin(d) -
                      110 * std::sin(l + ls) + 148 * std::sin(l - ls) - 55 * std::sin(2 * f - 2 * d);
    const double s = f + (dl + 412 * std::sin(2 * f) + 541 * std::sin(ls)) / kArcsecondsPerRadian;
    const double h = f - 2 * d;
    const double n = -526 * std::sin(h) + 44 * std::sin(l + h) - 31 * std::sin(h - l) - 23 * std::sin(ls + h) +
                     11 * std::sin(h - ls) - 25 * std::sin(f - 2 * l) + 21 * std::sin(f - l);

    const double lambda = kRiseSetTwoPi * FracPart(l0 + dl / kArcsecondsPerRevolution);
    const double beta = (18520 * std::sin(s) + n) / kArcsecondsPerRadian;

    const double x = std::cos(beta) * std::cos(lambda);
    const double v = std::cos(beta) * std::sin(lambda);
    const double w = std::sin(beta);
    return FromCartesian(x, kCosObliquity * v - kSinObliquity * w, kSinObliquity * v + kCosObliquity * w);
}

double SinAltitude(double longitudeDeg, double cosLatitude, double sinLatitude, double mjd0, double hour,
                   HorizonObject object) {
    const double mjd = mjd0 + hour / 24;
    // t counts Julian centuries of 36525 days from MJD 51544.5. tau is the hour angle in degrees:
    // 15 per hour of sidereal time minus right ascension.
    const double t = (mjd - 51544.5) / 36525;
    // Any object other than Moon is sampled as the sun.
    const EquatorialPosition p = object == HorizonObject::Moon ? MiniMoon(t) : MiniSun(t);
    const double tau = 15 * (LocalMeanSiderealTime(longitudeDeg, mjd) - p.RightAscensionHours);
    return sinLatitude * std::sin(p.DeclinationDeg * kRiseSetDegree) +
           cosLatitude * std::cos(p.DeclinationDeg * kRiseSetDegree) * std::cos(tau * kRiseSetDegree);
}

QuadRoots QuadInterpolate(double yMinus, double y0, double yPlus) {
    QuadRoots q;
    // a, b and c make a x^2 + b x + c pass through the samples at x = -1, 0 and 1. Example:
    // samples 0.75, -0.25 and 0.75 give a = 1, b = 0 and c = -0.25, an extremum of -0.25 at 0, and
    // roots at -0.5 and 0.5, so RootCount is 2.
    const double a = 0.5 * (yMinus + yPlus) - y0;
    const double b = 0.5 * (yPlus - yMinus);
    const double c = y0;
    if (a == 0) {
        q.ExtremumY = c;
        return q;
    }
    q.ExtremumX = -b / (2 * a);
    q.ExtremumY = (a * q.ExtremumX + b) * q.ExtremumX + c;
    const double dis = b * b - 4 * a * c;
    if (dis > 0) {
        // Dividing by |a| keeps Root1 below Root2 whichever way the parabola opens.
        const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
        q.Root1 = q.ExtremumX - dx;
        q.Root2 = q.ExtremumX + dx;
        if (std::fabs(q.Root1) <= 1) ++q.RootCount;
        if (std::fabs(q.Root2) <= 1) ++q.RootCount;
        // When only Root2 lies inside the interval it moves into Root1, which is where one-root
        // callers read it.
        if (q.Root1 < -1) q.Root1 = q.Root2;
    }
    return q;
}

HorizonCrossings HorizonCrossingSearch(const Observer& observer, const UtTime& start, HorizonObject object,
                                       double threshold) {
    const double mjd0 = ModifiedJulianDay(start.Date) + HoursOf(start) / 24;
    const double sinPhi = std::sin(observer.LatitudeDeg * kRiseSetDegree);
    const double cosPhi = std::cos(observer.LatitudeDeg * kRiseSetDegree);
    // Subtracting the threshold makes each root of the sample a crossing of the threshold
    // altitude.
    auto sample = [&](double hour) {
        return SinAltitude(observer.LongitudeDeg, cosPhi, sinPhi, mjd0, hour, object) - threshold;
    };

    HorizonCrossings found;
    // Each pass fits hours hour - 1, hour and hour + 1 and then moves two hours on, so centres 1,
    // 3, ..., 23 cover the 24 hours. yPlus is reused as the next yMinus.
    double hour = 1;
    double yMinus = sample(hour - 1);
    found.AboveAtStart = yMinus > 0;
    while (hour < 25 && (!found.RiseFound || !found.SetFound)) {
        const double y0 = sample(hour);
        const double yPlus = sample(hour + 1);
        const QuadRoots q = QuadInterpolate(yMinus, y0, yPlus);
        if (q.RootCount == 1) {
            // A single crossing is a rise when the span starts below the threshold, and a set
            // otherwise. A later span can overwrite a time already found while the loop still
            // looks for the other crossing.
            if (yMinus < 0) {
                found.RiseHours = hour + q.Root1;
                found.RiseFound = true;
            } else {
                found.SetHours = hour + q.Root1;
                found.SetFound = true;
            }
        } else if (q.RootCount == 2) {
            // A minimum (set, then rise) or a maximum (rise, then set) inside the span.
            const bool minimum = q.ExtremumY < 0;
            found.RiseHours = hour + (minimum ? q.Root2 : q.Root1);
            found.SetHours = hour + (minimum ? q.Root1 : q.Root2);
            found.RiseFound = true;
            found.SetFound = true;
        }
        yMinus = yPlus;
        hour += 2;
    }
    return found;
}

}  // namespace corvane::astro
