#include "NodalCorrections.h"

#include <cmath>
#include <numbers>

namespace corvane::tide::worldwide {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// A correction given as f sin u and f cos u.
NodalCorrection FromSineCosine(double fSinU, double fCosU) {
    return {std::hypot(fSinU, fCosU), std::atan2(fSinU, fCosU) / kDegToRad};
}

}  // namespace

NodalCorrection CorrectionOf(Fundamental fundamental, const AstronomicalArguments& at) {
    using std::cos;
    using std::sin;
    const double n = -at.nPrime * kDegToRad;
    const double p = at.p * kDegToRad;
    const double p1 = at.p1 * kDegToRad;
    switch (fundamental) {
        case Fundamental::M2:
            return {1.0007 - 0.0373 * cos(n) + 0.0002 * cos(2 * n), -2.14 * sin(n)};
        case Fundamental::K2:
            return {1.0246 + 0.2863 * cos(n) + 0.0083 * cos(2 * n) - 0.0015 * cos(3 * n),
                    -17.74 * sin(n) + 0.68 * sin(2 * n) - 0.04 * sin(3 * n)};
        case Fundamental::K1:
            return {1.006 + 0.115 * cos(n) - 0.0088 * cos(2 * n) + 0.0006 * cos(3 * n),
                    -8.86 * sin(n) + 0.68 * sin(2 * n) - 0.07 * sin(3 * n)};
        case Fundamental::O1:
            return {1.0176 + 0.1871 * cos(n) - 0.0147 * cos(2 * n), 10.8 * sin(n) - 1.34 * sin(2 * n) + 0.19 * sin(3 * n)};
        case Fundamental::J1:
            return {1.1029 + 0.1676 * cos(n) - 0.017 * cos(2 * n) + 0.0016 * cos(3 * n),
                    -12.94 * sin(n) + 1.34 * sin(2 * n) - 0.19 * sin(3 * n)};
        case Fundamental::M3: {
            const double m2 = CorrectionOf(Fundamental::M2, at).factor;
            return {std::pow(m2, 1.5), -3.21 * sin(n)};
        }
        // L2: f sin u = -0.2505 sin 2p - 0.1102 sin(2p - N) - 0.0156 sin(2p - 2N) - 0.037 sin N,
        // f cos u = 1 - 0.2505 cos 2p - 0.1102 cos(2p - N) - 0.0156 cos(2p - 2N) - 0.037 cos N.
        case Fundamental::L2Main:
            return FromSineCosine(-0.037 * sin(n), 1 - 0.037 * cos(n));
        case Fundamental::L2Perigee:
            return FromSineCosine(-0.1102 * sin(n) - 0.0156 * sin(2 * n), 0.2505 + 0.1102 * cos(n) + 0.0156 * cos(2 * n));
        // M1: f sin u = sin p + 0.2 sin(p - N), f cos u = 2 (cos p + 0.2 cos(p - N)),
        // which is 1.5 e^ip (1 + 0.2 e^-iN) + 0.5 e^-ip (1 + 0.2 e^iN).
        case Fundamental::M1Perigee:
            return FromSineCosine(-0.3 * sin(n), 1.5 + 0.3 * cos(n));
        case Fundamental::M1Antiperigee:
            return FromSineCosine(0.1 * sin(n), 0.5 + 0.1 * cos(n));
        case Fundamental::Mm:
            return {1 - 0.1311 * cos(n) + 0.0538 * cos(2 * p) + 0.0205 * cos(2 * p - n), 0.0};
        case Fundamental::Mf:
            return {1.084 + 0.415 * cos(n) + 0.039 * cos(2 * n), -23.7 * sin(n) + 2.7 * sin(2 * n) - 0.4 * sin(3 * n)};
        case Fundamental::Alpha2:
            return FromSineCosine(-0.0446 * sin(p - p1), 1 - 0.0446 * cos(p - p1));
        case Fundamental::Gamma2:
            return FromSineCosine(0.147 * sin(2 * (n - p)), 1 + 0.147 * cos(2 * (n - p)));
        case Fundamental::Eta2:
            return FromSineCosine(-0.439 * sin(n), 1 + 0.439 * cos(n));
    }
    return {};
}

}  // namespace corvane::tide::worldwide
