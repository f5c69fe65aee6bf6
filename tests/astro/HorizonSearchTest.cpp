/*
 * Checks the parts of the rise and set search one at a time. It covers the low-precision sun and
 * moon series against reference places, the sine of the sun's geometric altitude, and the
 * three-point quadratic fit that gives crossing roots and an extremum. It also covers the crossing
 * search itself, on days with no crossing, two crossings in one span, and a rise without a set.
 */
#include "astro/HorizonSearch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Places.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

using test::OnClock;

TEST(LowPrecisionSeries, AgreeWithAFullEphemeris) {
    // Geocentric apparent places of date from PyEphem.
    const struct {
        double t;
        double sunRa, sunDec, moonRa, moonDec;
    } cases[] = {
        {0.06199863107460643, 23.64887, -2.27928, 11.68423, 3.03885},  // 2006-03-15 0h UT
        {0.5058110882956879, 8.77713, 17.94183, 18.95369, -18.58045},  // 2050-08-01 6h UT
    };
    for (const auto& c : cases) {
        const EquatorialPosition sun = MiniSun(c.t);
        // The tolerances are alike across the two coordinates: 0.002 h of right ascension is 0.03
        // degrees, beside 0.02 degrees of declination, and for the rougher moon series 0.01 h is
        // 0.15 degrees, beside 0.1.
        EXPECT_NEAR(sun.RightAscensionHours, c.sunRa, 0.002) << c.t;
        EXPECT_NEAR(sun.DeclinationDeg, c.sunDec, 0.02) << c.t;
        const EquatorialPosition moon = MiniMoon(c.t);
        EXPECT_NEAR(moon.RightAscensionHours, c.moonRa, 0.01) << c.t;
        EXPECT_NEAR(moon.DeclinationDeg, c.moonDec, 0.1) << c.t;
    }
}

TEST(SinAltitude, SunHighAtSydneyNoonAndBelowAtMidnight) {
    // Sydney's clocks run 10 h ahead of UT, so subtracting 10/24 day moves the date's MJD to the
    // UT instant of local midnight; the hour arguments below count from there.
    const double mjd0 = ModifiedJulianDay({2006, 3, 15}) - 10.0 / 24;
    const double cosPhi = std::cos(-33.8667 * kRiseSetDegree);
    const double sinPhi = std::sin(-33.8667 * kRiseSetDegree);
    EXPECT_NEAR(std::asin(SinAltitude(151.2167, cosPhi, sinPhi, mjd0, 12.07, HorizonObject::Sun)) / kRiseSetDegree,
                58.1, 0.3);  // geometric, so a little below the refracted 58.37
    // A sine below -0.5 puts the sun more than 30 degrees under the horizon at local midnight.
    EXPECT_LT(SinAltitude(151.2167, cosPhi, sinPhi, mjd0, 0, HorizonObject::Sun), -0.5);
}

// Each row gives the curve at x = -1, 0 and 1; for x^2 - 0.25 that is 0.75, -0.25 and 0.75.
// RootCount counts only roots inside that span, yet Root1 and Root2 still carry roots that lie
// outside it.
TEST(QuadInterpolate, RootsAndExtremum) {
    const struct {
        const char* name;
        double yMinus, y0, yPlus;
        int roots;
        double root1, root2, extremumX, extremumY;
    } cases[] = {
        // y = x^2 - 0.25: both roots inside, a minimum below zero.
        {"two roots", 0.75, -0.25, 0.75, 2, -0.5, 0.5, 0, -0.25},
        // y = 0.5 x^2 + x - 0.5: roots -1 - sqrt(2) and -1 + sqrt(2), one inside.
        {"one root", -1, -0.5, 1, 1, std::sqrt(2.0) - 1, std::sqrt(2.0) - 1, -1, -1},
        // y = x^2 + 1: no real root.
        {"no root", 2, 1, 2, 0, 0, 0, 0, 1},
        // y = (x - 3)(x - 4): both roots beyond the span.
        {"roots outside", 20, 12, 6, 0, 3, 4, 3.5, -0.25},
    };
    for (const auto& c : cases) {
        const QuadRoots q = QuadInterpolate(c.yMinus, c.y0, c.yPlus);
        EXPECT_EQ(q.RootCount, c.roots) << c.name;
        EXPECT_NEAR(q.ExtremumX, c.extremumX, 1e-12) << c.name;
        EXPECT_NEAR(q.ExtremumY, c.extremumY, 1e-12) << c.name;
        // The "no root" row is skipped because it has no real roots; "roots outside" is still
        // checked because its root1 is nonzero.
        if (c.roots > 0 || c.root1 != 0) {
            EXPECT_NEAR(q.Root1, c.root1, 1e-12) << c.name;
            EXPECT_NEAR(q.Root2, c.root2, 1e-12) << c.name;
        }
    }
}

TEST(QuadInterpolate, CollinearSamplesAreNoCrossing) {
    // Three samples on a straight line through zero: no curvature, no extremum.
    const QuadRoots q = QuadInterpolate(-1, 0, 1);
    EXPECT_EQ(q.RootCount, 0);
    // With no curvature, the extremum formula would divide by zero; the result must still be a
    // number.
    EXPECT_FALSE(std::isnan(q.ExtremumX));
    EXPECT_FALSE(std::isnan(q.ExtremumY));
}

TEST(HorizonCrossingSearch, AlwaysAboveAndAlwaysBelow) {
    // -0.833 degrees is the sun's standard rise altitude, passed as a sine for the search
    // threshold.
    const double sunrise = std::sin(-0.833 * kRiseSetDegree);
    const HorizonCrossings midnightSun =
        HorizonCrossingSearch(test::kNorthCape, OnClock({2006, 6, 21}, 1), HorizonObject::Sun, sunrise);
    EXPECT_FALSE(midnightSun.RiseFound);
    EXPECT_FALSE(midnightSun.SetFound);
    EXPECT_TRUE(midnightSun.AboveAtStart);
    const HorizonCrossings polarNight =
        HorizonCrossingSearch(test::kNorthCape, OnClock({2006, 12, 21}, 1), HorizonObject::Sun, sunrise);
    EXPECT_FALSE(polarNight.RiseFound);
    EXPECT_FALSE(polarNight.SetFound);
    EXPECT_FALSE(polarNight.AboveAtStart);
}

TEST(HorizonCrossingSearch, TwoCrossingsInOneSpanComeInTimeOrder) {
    // At 48.5 N in midsummer, the sun's midnight low dips just under -18 degrees, so both
    // crossings fall in the first span after local midnight.
    const HorizonCrossings astro =
        HorizonCrossingSearch(test::kBavaria, OnClock({2006, 6, 21}, 2), HorizonObject::Sun,
                              std::sin(-18 * kRiseSetDegree));
    ASSERT_TRUE(astro.RiseFound && astro.SetFound);
    EXPECT_LT(astro.SetHours, astro.RiseHours);  // a minimum: set, then rise
    EXPECT_LT(astro.RiseHours, 2);
}

TEST(HorizonCrossingSearch, ARiseWithoutSetRunsThroughTheDay) {
    // 40 N, 4 July 2006: the moon rises at 13:17 and does not set that day.
    const HorizonCrossings moon = HorizonCrossingSearch(test::kForty, OnClock({2006, 7, 4}, -5), HorizonObject::Moon,
                                                        std::sin((8.0 / 60) * kRiseSetDegree));
    EXPECT_TRUE(moon.RiseFound);
    EXPECT_FALSE(moon.SetFound);
    // 1/120 h is 30 seconds either side of the published minute.
    EXPECT_NEAR(moon.RiseHours, 13 + 17 / 60.0, 1 / 120.0);
}

}  // namespace
}  // namespace corvane::astro
