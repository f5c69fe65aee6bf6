#include "astro/MoonPosition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Places.h"
#include "astro/TimeAngle.h"
#include "format/SkyTexts.h"

namespace corvane::astro {
namespace {

using format::CompassPoint;

using test::kSydney;
using test::kSydneySummerTime;

TEST(MoonPosition, MeeusExample47a) {
    // 12 April 1992, 0h: 133.162655 and -3.229126 before nutation.
    const MoonEcliptic e = MoonEclipticPosition(2448724.5);
    EXPECT_NEAR(e.LongitudeDeg, 133.162655, 0.000005);
    EXPECT_NEAR(e.LatitudeDeg, -3.229126, 0.000005);
}

TEST(MoonPosition, SydneyEvening) {
    const MoonHorizontal m = MoonPosition(kSydney, {2006, 3, 15}, 22, 0, 0);
    EXPECT_NEAR(m.MoonAltitudeDeg, 41.85, 0.005);
    EXPECT_NEAR(m.MoonAzimuthDeg, 52.68, 0.005);
    EXPECT_EQ(CompassPoint(52.68), "NE");
}

TEST(MoonPosition, SameInstantOnAnotherClock) {
    const MoonHorizontal standard = MoonPosition(kSydney, {2006, 3, 15}, 22, 0, 0);
    const MoonHorizontal summer = MoonPosition(kSydneySummerTime, {2006, 3, 15}, 23, 0, 0);
    EXPECT_NEAR(summer.MoonAltitudeDeg, standard.MoonAltitudeDeg, 1e-9);
    EXPECT_NEAR(summer.MoonAzimuthDeg, standard.MoonAzimuthDeg, 1e-9);
}

TEST(MoonPosition, TwentyFourHundredIsTheNextMidnight) {
    const struct {
        int month, day;
    } days[] = {{3, 15}, {2, 28}, {12, 31}};
    for (const auto& d : days) {
        const int nextMonth = d.day == 31 ? 1 : (d.day == 28 ? 3 : d.month);
        const int nextDay = d.day == 15 ? 16 : 1;
        const int nextYear = d.month == 12 ? 2007 : 2006;
        const MoonHorizontal late = MoonPosition(kSydney, {2006, d.month, d.day}, 24, 0, 0);
        const MoonHorizontal early = MoonPosition(kSydney, {nextYear, nextMonth, nextDay}, 0, 0, 0);
        EXPECT_NEAR(late.MoonAltitudeDeg, early.MoonAltitudeDeg, 0.005) << d.month << "-" << d.day;
        EXPECT_NEAR(late.MoonAzimuthDeg, early.MoonAzimuthDeg, 0.005) << d.month << "-" << d.day;
    }
}

TEST(MoonPosition, ResultsStayInTheirRanges) {
    for (int minute = 0; minute < 1440 * 3; minute += 7) {
        const MoonHorizontal m = MoonPosition(kSydney, {2006, 3, 14}, 0, minute, 0);
        EXPECT_GE(m.MoonAzimuthDeg, 0);
        EXPECT_LT(m.MoonAzimuthDeg, 360);
        EXPECT_GE(m.MoonAltitudeDeg, -90);
        EXPECT_LE(m.MoonAltitudeDeg, 90);
    }
}

TEST(MoonHorizontalCoordinates, ZenithGivesDefinedResults) {
    // A moon on the local meridian at the observer's latitude stands at the zenith (x = y = 0).
    // Atan2Deg(0, 0) is 0, so the azimuth reads 180.
    const double lst = LocalSiderealTime(0, {2006, 3, 15}, 0, 0, 0, 0);
    const MoonHorizontal zenith = MoonHorizontalCoordinates(Place{0, 0, {0, false}}, {2006, 3, 15}, 0, 0, 0, lst, 0);
    EXPECT_DOUBLE_EQ(zenith.MoonAltitudeDeg, 90);
    EXPECT_DOUBLE_EQ(zenith.MoonAzimuthDeg, 180);
}

}  // namespace
}  // namespace corvane::astro
