#pragma once

namespace corvane::tide::worldwide {

// The astronomical arguments of the tide-generating potential (degrees) at
// an instant: mean lunar time tau, the moon's mean longitude s, the sun's h,
// the lunar perigee p, the negated longitude of the moon's node N' and the
// solar perigee p1, from the polynomials of the mean elements in Julian
// centuries from J2000 that the independent predictor in
// verify_worldwide_tides.py uses too, so that arguments agree to the digit.
struct AstronomicalArguments {
    double tau = 0;
    double s = 0;
    double h = 0;
    double p = 0;
    double nPrime = 0;
    double p1 = 0;
};

AstronomicalArguments ArgumentsAt(double julianDayUt);

// A constituent's Doodson numbers: multipliers of the arguments above and
// a phase added in quarter turns (IHO's extended Doodson number).
struct DoodsonNumber {
    int tau = 0;
    int s = 0;
    int h = 0;
    int p = 0;
    int nPrime = 0;
    int p1 = 0;
    int quarterTurns = 0;

    double SpeedDegPerHour() const;
    // The equilibrium argument V0 (degrees, in [0, 360)).
    double ArgumentDeg(const AstronomicalArguments& at) const;
};

}  // namespace corvane::tide::worldwide
