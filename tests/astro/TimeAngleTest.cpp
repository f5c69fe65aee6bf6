#include "astro/TimeAngle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane::astro {
namespace {

TEST(RoundingHelpers, PublishedCases) {
    struct Case {
        double (*helper)(double);
        const char* name;
        double x, expected;
    };
    const Case cases[] = {
        {FloorValue, "FloorValue", -2.5, -3},   {FloorValue, "FloorValue", 2.5, 2},
        {TruncValue, "TruncValue", -2.5, -2},   {TruncValue, "TruncValue", 2.5, 2},
        {FracPart, "FracPart", -0.25, 0.75},    {FracPart, "FracPart", 3.25, 0.25},
        {Normalize360, "Normalize360", -10, 350}, {Normalize360, "Normalize360", 720, 0},
        {Normalize360, "Normalize360", 360, 0}, {Range360, "Range360", -10, 350},
        {Range360, "Range360", 730, 10},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.helper(c.x), c.expected, 1e-9) << c.name << "(" << c.x << ")";
}

TEST(AngleHelpers, Atan2DegCoversMinus90To270) {
    EXPECT_NEAR(Atan2Deg(1, -1), 135, 1e-9);
    EXPECT_NEAR(Atan2Deg(-1, -1), 225, 1e-9);
    EXPECT_NEAR(Atan2Deg(-1, 1), -45, 1e-9);
    EXPECT_NEAR(Atan2Deg(1, 1), 45, 1e-9);
}

TEST(AngleHelpers, UndefinedRatiosGiveAValueAndGoOn) {
    // x = 0: +-90 by the sign of y; the origin itself gives 0.
    EXPECT_EQ(Atan2Deg(2, 0), 90);
    EXPECT_EQ(Atan2Deg(-2, 0), -90);
    EXPECT_EQ(Atan2Deg(0, 0), 0);
    // Arcsine arguments beyond +-1 (rounding noise) read as +-1.
    EXPECT_DOUBLE_EQ(ArcSinRad(1.0000001), ArcSinRad(1));
    EXPECT_DOUBLE_EQ(ArcSinRad(-1.0000001), ArcSinRad(-1));
    EXPECT_NEAR(ArcSinDeg(1), 90, 1e-9);
    EXPECT_NEAR(ArcSinDeg(-1), -90, 1e-9);
    // Arccosine beyond +-1 gives 0, as published.
    EXPECT_EQ(ArcCosRad(1.5), 0);
    EXPECT_EQ(ArcCosRad(1), 0);
    EXPECT_NEAR(ArcCosRad(-1), 3.14159265358979, 1e-15);
    EXPECT_NEAR(ArcCosRad(0), 3.14159265358979 / 2, 1e-12);
}

TEST(CalendarRoutines, JulianDays) {
    EXPECT_DOUBLE_EQ(JulianDay({2000, 1, 1}), 2451544.5);
    EXPECT_DOUBLE_EQ(JulianDay({2006, 3, 1}) - JulianDay({2006, 2, 28}), 1);
    EXPECT_DOUBLE_EQ(JulianDay({1992, 4, 12}), 2448724.5);
    EXPECT_DOUBLE_EQ(ModifiedJulianDay({2000, 1, 1}), 51544);
    EXPECT_DOUBLE_EQ(ModifiedJulianDay({2100, 3, 1}) - ModifiedJulianDay({2100, 2, 28}), 1);  // 2100 is no leap year
    // Hours below 0 reach into the day before: 12h UT on 1 January 2000.
    EXPECT_DOUBLE_EQ(JulianDayOf({{2000, 1, 2}, -12}), 2451545);
    EXPECT_DOUBLE_EQ(JulianDayFromCentury(JulianCentury(2453809.5)), 2453809.5);
}

TEST(SiderealTime, GreenwichAndLocal) {
    // Meeus example 12.a: 10 April 1987, 0h UT, 13h 10m 46.3668s.
    EXPECT_NEAR(SiderealTimeAt0h({1987, 4, 10}), 13 + 10 / 60.0 + 46.3668 / 3600, 1e-6);
    // The rise and set family's form is not reduced into 0..24.
    EXPECT_GT(LocalMeanSiderealTime(170, ModifiedJulianDay({1987, 4, 10})), 24);
    EXPECT_NEAR(std::fmod(LocalMeanSiderealTime(0, ModifiedJulianDay({1987, 4, 10})), 24),
                13 + 10 / 60.0 + 46.3668 / 3600, 1e-6);
    for (double longitude : {-180.0, -75.0, 0.0, 151.2167, 180.0}) {
        const double s = LocalSiderealTime(longitude, {{2006, 3, 15}, 13 + 59 / 60.0 + 59 / 3600.0});
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 24);
    }
}

}  // namespace
}  // namespace corvane::astro
