// The regularized incomplete gamma function by its series and its continued
// fraction after Press et al., Numerical Recipes, 3rd ed., section 6.2; the
// quantile by bisection, which needs no derivative and cannot diverge.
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

CountInterval PoissonInterval95(long count) {
    const double k = static_cast<double>(count);
    return {count > 0 ? ChiSquareQuantile(0.025, 2 * k) / 2 : 0.0, ChiSquareQuantile(0.975, 2 * k + 2) / 2};
}

}  // namespace corvane::journal
