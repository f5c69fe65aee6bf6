#pragma once

// Angle, rounding, Julian-day and sidereal-time helpers shared by the sun and
// moon routines. Sources: Meeus, Astronomical Algorithms (formulas 7.1, 12.3,
// 12.4); Montenbruck and Pfleger, Astronomy on the Personal Computer (MJD).

#include "astro/UtTime.h"
#include "base/CivilTime.h"

namespace corvane::astro {

// Each algorithm family keeps the constants its published form prints; the
// shown examples (to two decimals and to the minute) depend on them.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kMoonHalfPi = 1.5707963267949;   // moon position family
inline constexpr double kRiseSetDegree = 0.0174532925;   // not the full-precision pi/180
inline constexpr double kRiseSetTwoPi = 6.283185307;

double FloorValue(double x);
double TruncValue(double x);
double FracPart(double x);      // always in [0, 1)
double Normalize360(double x);  // in [0, 360)
double Range360(double x);

double DegToRad(double x);
double RadToDeg(double x);
double SinDeg(double x);
double CosDeg(double x);
double TanDeg(double x);

// Arguments outside [-1, 1] are clamped: the callers need only that the
// computation goes on.
double ArcSinRad(double x);
double ArcSinDeg(double x);  // moon position form at |x| = 1
double ArcCosRad(double x);  // 0 outside [-1, 1], as the published form has it
// Between -90 and 270 degrees; x = 0 gives +90 or -90 by the sign of y (0 when y = 0).
double Atan2Deg(double y, double x);

// The one Julian-day formula (Meeus 7.1); every other day count derives from it.
double JulianDay(LocalDate date);  // 0h UT, Gregorian
double JulianDayOf(const UtTime& at);
double JulianCentury(double jd);
double JulianDayFromCentury(double t);
double ModifiedJulianDay(LocalDate date);

// Hours; not reduced, so it may exceed 24 (the rise and set family).
double LocalMeanSiderealTime(double longitudeDeg, double mjd);
// Hours in [0, 24) (the moon position family).
double SiderealTimeAt0h(LocalDate date);
// Hours in [0, 24]; exactly 24 stays 24.
double LocalSiderealTime(double longitudeDeg, const UtTime& at);

}  // namespace corvane::astro
