// Meeus, Astronomical Algorithms, chapter 47 (and 13.3, 13.4 for the
// equatorial conversion).

#include "astro/MoonPosition.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "astro/MoonTermTables.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

// The additive-term arguments grow by hundreds of thousands of degrees per century, so each one is
// reduced to [0, 360) before its sine is taken.
double SinOf(double deg) { return SinDeg(Normalize360(deg)); }

struct FundamentalArguments {
    double LPrime, D, M, MPrime, F, A1, A2, A3, E;
};

// t is in Julian centuries. Each argument is a polynomial in degrees and is left unreduced, except
// E, the dimensionless eccentricity factor.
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

// A unit vector (cos, sin): angles add by multiplying them.
struct Rotation {
    // The default (1, 0) is the zero angle, which is the identity of the product.
    double Cos = 1, Sin = 0;
    Rotation operator*(const Rotation& o) const { return {Cos * o.Cos - Sin * o.Sin, Sin * o.Cos + Cos * o.Sin}; }
    Rotation Inverse() const { return {Cos, -Sin}; }
};

// k times an angle for k = -kMaxMultiple..kMaxMultiple, by angle addition
// from one sine and cosine: the tables' multipliers stay within 4.
constexpr int kMaxMultiple = 4;
struct Multiples {
    std::array<Rotation, 2 * kMaxMultiple + 1> Of;
    // One sine and cosine serve every multiple. Of[4 + k] is the previous multiple times the
    // single angle, and Of[4 - k] is its conjugate, the negative angle. Example: deg = 30 gives
    // Of[6] = (cos 60, sin 60) and Of[2] = (cos 60, -sin 60).
    explicit Multiples(double deg) {
        const double reduced = Normalize360(deg);
        const Rotation once{CosDeg(reduced), SinDeg(reduced)};
        Of[kMaxMultiple] = {};
        for (int k = 1; k <= kMaxMultiple; ++k) {
            Of[kMaxMultiple + k] = Of[kMaxMultiple + k - 1] * once;
            Of[kMaxMultiple - k] = Of[kMaxMultiple + k].Inverse();
        }
    }
    // k must lie in -4..4; it is shifted by 4 to index the array.
    const Rotation& operator[](int k) const { return Of[static_cast<std::size_t>(k + kMaxMultiple)]; }
};

struct ArgumentMultiples {
    Multiples D, M, MPrime, F;
    explicit ArgumentMultiples(const FundamentalArguments& a) : D(a.D), M(a.M), MPrime(a.MPrime), F(a.F) {}
};

// Each term's sine comes from multiplying the rotations for its four multipliers, so the combined
// argument D d + M m + M' m' + F f is never formed as an angle.
double SumTerms(const std::array<MoonTerm, 60>& terms, const FundamentalArguments& a, const ArgumentMultiples& k) {
    double sum = 0;
    for (const MoonTerm& term : terms) {
        // A zero multiplier adds nothing: multiplying by (1, 0) is exact, so skipping it changes no bit.
        Rotation angle = k.D[term.D];
        if (term.M != 0) angle = angle * k.M[term.M];
        if (term.MPrime != 0) angle = angle * k.MPrime[term.MPrime];
        if (term.F != 0) angle = angle * k.F[term.F];
        const double sine = angle.Sin;
        // Terms with the sun's anomaly shrink with the earth's orbital eccentricity.
        const int m = std::abs(term.M);
        // E for |M| = 1 and E squared for |M| = 2; other terms keep their full coefficient.
        const double weight = m == 1 ? a.E : (m == 2 ? a.E * a.E : 1);
        sum += term.Coefficient * weight * sine;
    }
    return sum;
}

}  // namespace

MoonEcliptic MoonEclipticPosition(double jd) {
    const FundamentalArguments a = ArgumentsAt((jd - 2451545) / 36525);
    const ArgumentMultiples multiples(a);
    const double sigmaL = SumTerms(kMoonLongitudeTerms, a, multiples) + 3958 * SinOf(a.A1) +
                          1962 * SinOf(a.LPrime - a.F) + 318 * SinOf(a.A2);
    const double sigmaB = SumTerms(kMoonLatitudeTerms, a, multiples) - 2235 * SinOf(a.LPrime) + 382 * SinOf(a.A3) +
                          175 * SinOf(a.A1 - a.F) + 175 * SinOf(a.A1 + a.F) +
                          127 * SinOf(a.LPrime - a.MPrime) - 115 * SinOf(a.LPrime + a.MPrime);
    // The sums are in millionths of a degree. The latitude is folded into (-180, 180]: a sum of
    // -5000000 gives -5, which Normalize360 makes 355 and the fold returns to -5.
    double beta = Normalize360(sigmaB / 1000000);
    if (beta > 180) beta -= 360;
    return {Normalize360(a.LPrime + sigmaL / 1000000), beta};
}

MoonHorizontal MoonPosition(const Observer& observer, const UtTime& at) {
    const double jd = JulianDayOf(at);
    const MoonEcliptic ecliptic = MoonEclipticPosition(jd);
    const double lambda = ecliptic.LongitudeDeg;
    const double beta = ecliptic.LatitudeDeg;

    // The obliquity, in degrees, falls linearly by 0.0000003563 per day, with no nutation.
    const double epsilon = 23.4393 - 0.0000003563 * (jd - 2451543.5);
    const double sinLambda = SinDeg(lambda), cosEpsilon = CosDeg(epsilon), sinEpsilon = SinDeg(epsilon);
    // The right ascension from atan2 is put in [0, 360) degrees, then divided by 15 into hours.
    const double alpha =
        Normalize360(Atan2Deg(sinLambda * cosEpsilon - TanDeg(beta) * sinEpsilon, CosDeg(lambda))) / 15;
    double delta =
        Normalize360(ArcSinDeg(SinDeg(beta) * cosEpsilon + CosDeg(beta) * sinEpsilon * sinLambda));
    if (delta > 180) delta -= 360;

    return MoonHorizontalCoordinates(observer, at, alpha, delta);
}

MoonHorizontal MoonHorizontalCoordinates(const Observer& observer, const UtTime& at, double rightAscensionHours,
                                         double declinationDeg) {
    // x, y and z are the horizontal components, with x taken toward the south, so 180 is added to
    // count the azimuth from north. Example: h = 0 with the declination equal to the latitude
    // gives x = y = 0 and z = 1, an altitude of 90.
    const double theta = LocalSiderealTime(observer.LongitudeDeg, at);
    const double h = 15 * (theta - rightAscensionHours);
    const double delta = declinationDeg;
    const double phi = observer.LatitudeDeg;
    const double cosH = CosDeg(h), cosDelta = CosDeg(delta), sinDelta = SinDeg(delta);
    const double sinPhi = SinDeg(phi), cosPhi = CosDeg(phi);
    const double x = cosH * cosDelta * sinPhi - sinDelta * cosPhi;
    const double y = SinDeg(h) * cosDelta;
    const double z = cosH * cosDelta * cosPhi + sinDelta * sinPhi;
    return {Atan2Deg(z, std::sqrt(x * x + y * y)), Normalize360(Atan2Deg(y, x) + 180), Normalize360(h)};
}

}  // namespace corvane::astro
