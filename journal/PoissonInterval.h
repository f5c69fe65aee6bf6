#pragma once

// The exact (Garwood) 95 % interval of a Poisson mean from an observed count:
// low = chi-square quantile 0.025 with 2k degrees of freedom over 2 (0 for
// no count), high = chi-square quantile 0.975 with 2k + 2 degrees over 2;
// and the quantiles of the chi-square and Student's t distributions it and
// the journal's other intervals rest on.

namespace corvane::journal {

struct CountInterval {
    double Low = 0;
    double High = 0;
};

CountInterval PoissonInterval95(long count);

// The chi-square quantile: x with P(chi-square with `degrees` <= x) = p,
// for degrees > 0 and 0 < p < 1.
double ChiSquareQuantile(double p, double degrees);

// Student's t quantile: x with P(T <= x) = p for T with `degrees` > 0
// degrees of freedom, 0 < p < 1.
double StudentTQuantile(double p, double degrees);

}  // namespace corvane::journal
