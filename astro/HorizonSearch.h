#pragma once

// The times at which the sun or the moon crosses a given altitude during the
// 24 hours from a given instant. Montenbruck and Pfleger, Astronomy on the
// Personal Computer: the sunrise and moonrise procedure with its
// low-precision sun and moon series and its quadratic interpolation over
// hourly samples.

#include "astro/Observer.h"
#include "astro/UtTime.h"

namespace corvane::astro {

struct EquatorialPosition {
    double RightAscensionHours = 0;
    double DeclinationDeg = 0;
};

EquatorialPosition MiniSun(double julianCenturies);
EquatorialPosition MiniMoon(double julianCenturies);

enum class HorizonObject { Moon = 1, Sun = 2 };

// Sine of the geocentric altitude at mjd0 + hour / 24, the observer's latitude
// given by its cosine and sine, which a search computes once.
double SinAltitude(double longitudeDeg, double cosLatitude, double sinLatitude, double mjd0, double hour,
                   HorizonObject object);

// The parabola through (-1, yMinus), (0, y0), (1, yPlus): its roots inside
// [-1, 1] and its extremum. Three collinear samples (no curvature) count as no
// crossing, since the extremum is undefined there.
struct QuadRoots {
    int RootCount = 0;  // 0, 1 or 2
    double Root1 = 0;   // with one root, the one inside [-1, 1]
    double Root2 = 0;
    double ExtremumX = 0;
    double ExtremumY = 0;
};
QuadRoots QuadInterpolate(double yMinus, double y0, double yPlus);

struct HorizonCrossings {
    bool RiseFound = false;
    bool SetFound = false;
    double RiseHours = 0;  // after the search's start, 0..24; meaningful only when found
    double SetHours = 0;
    bool AboveAtStart = false;  // above the threshold at the start
};

// The search's hourly samples are taken from `start` on (a day's window is
// its first instant in UT). threshold: the sine of the threshold altitude.
HorizonCrossings HorizonCrossingSearch(const Observer& observer, const UtTime& start, HorizonObject object,
                                       double threshold);

}  // namespace corvane::astro
