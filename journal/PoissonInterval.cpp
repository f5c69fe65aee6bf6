// The regularized incomplete gamma and beta functions by their series and
// continued fractions after Press et al., Numerical Recipes, 3rd ed., sections
// 6.2 and 6.4; the quantiles by bisection, which needs no derivative and
// cannot diverge.
#include "journal/PoissonInterval.h"

#include <cmath>

namespace corvane::journal {

namespace {

constexpr double kEpsilon = 1e-15;
constexpr int kMaxTerms = 100000;

// P(a, x) for x < a + 1.
double GammaSeries(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < kMaxTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::abs(term) < std::abs(sum) * kEpsilon) break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) = 1 - P(a, x) for x >= a + 1, by Lentz's method.
double GammaContinuedFraction(double a, double x) {
    constexpr double tiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < kMaxTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::abs(c) < tiny) c = tiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::abs(delta - 1) < kEpsilon) break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

double RegularizedGammaP(double a, double x) {
    if (x <= 0) return 0;
    return x < a + 1 ? GammaSeries(a, x) : 1 - GammaContinuedFraction(a, x);
}

// The continued fraction of I_x(a, b), by Lentz's method; it converges
// quickly for x < (a + 1) / (a + b + 2).
double BetaContinuedFraction(double a, double b, double x) {
    constexpr double tiny = 1e-300;
    const auto bounded = [](double value) { return std::abs(value) < tiny ? tiny : value; };
    double c = 1;
    double d = 1 / bounded(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m < kMaxTerms; ++m) {
        const double even = m * (b - m) * x / ((a - 1 + 2 * m) * (a + 2 * m));
        d = 1 / bounded(1 + even * d);
        c = bounded(1 + even / c);
        h *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 1 + 2 * m));
        d = 1 / bounded(1 + odd * d);
        c = bounded(1 + odd / c);
        const double delta = d * c;
        h *= delta;
        if (std::abs(delta - 1) < kEpsilon) break;
    }
    return h;
}

// I_x(a, b), with y = 1 - x given apart so that an x near 1 loses no digits.
double RegularizedBeta(double a, double b, double x, double y) {
    if (x <= 0) return 0;
    if (y <= 0) return 1;
    const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) +
                                  b * std::log(y));
    return x < (a + 1) / (a + b + 2) ? front * BetaContinuedFraction(a, b, x) / a
                                     : 1 - front * BetaContinuedFraction(b, a, y) / b;
}

// P(T > t) for t >= 0: half of I_z(degrees / 2, 1 / 2) with z = degrees / (degrees + t^2).
double StudentTUpperTail(double t, double degrees) {
    const double spread = degrees + t * t;
    return RegularizedBeta(degrees / 2, 0.5, degrees / spread, t * t / spread) / 2;
}

}  // namespace

double ChiSquareQuantile(double p, double degrees) {
    const double a = degrees / 2;
    double low = 0;
    double high = a + 20 * std::sqrt(a) + 40;
    while (RegularizedGammaP(a, high) < p) high *= 2;
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double middle = (low + high) / 2;
        (RegularizedGammaP(a, middle) < p ? low : high) = middle;
    }
    return 2 * ((low + high) / 2);
}

double StudentTQuantile(double p, double degrees) {
    if (p < 0.5) return -StudentTQuantile(1 - p, degrees);
    const double tail = 1 - p;
    double low = 0;
    double high = 2;
    while (StudentTUpperTail(high, degrees) > tail) high *= 2;
    for (int i = 0; i < 200 && high - low > 1e-13 * high; ++i) {
        const double middle = (low + high) / 2;
        (StudentTUpperTail(middle, degrees) > tail ? low : high) = middle;
    }
    return (low + high) / 2;
}

CountInterval PoissonInterval95(long count) {
    const double k = static_cast<double>(count);
    return {count > 0 ? ChiSquareQuantile(0.025, 2 * k) / 2 : 0.0, ChiSquareQuantile(0.975, 2 * k + 2) / 2};
}

}  // namespace corvane::journal
