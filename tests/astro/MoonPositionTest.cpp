/*
 * Checks the moon's ecliptic position against a textbook example and its altitude and azimuth for
 * an evening in Sydney. It also checks that 24:00 on a clock equals the next midnight across month
 * and year ends, that results stay in range over three days, and that output at the zenith is
 * defined.
 */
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
using test::OnClock;

TEST(MoonPosition, MeeusExample47a) {
    // 12 April 1992, 0h: 133.162655 and -3.229126 before nutation.
    const MoonEcliptic e = MoonEclipticPosition(2448724.5);
    EXPECT_NEAR(e.LongitudeDeg, 133.162655, 0.000005);
    EXPECT_NEAR(e.LatitudeDeg, -3.229126, 0.000005);
}

TEST(MoonPosition, SydneyEvening) {
    // A clock reading of 22 on clocks 10 h ahead is 12h UT.
    const MoonHorizontal m = MoonPosition(kSydney, OnClock({2006, 3, 15}, 10, 22));
    EXPECT_NEAR(m.MoonAltitudeDeg, 41.85, 0.005);
    EXPECT_NEAR(m.MoonAzimuthDeg, 52.68, 0.005);
    EXPECT_EQ(CompassPoint(52.68), "NE");
}

TEST(MoonPosition, TwentyFourHundredIsTheNextMidnight) {
    const struct {
        int month, day;
    } days[] = {{3, 15}, {2, 28}, {12, 31}};
    for (const auto& d : days) {
        // This next-day arithmetic fits these three rows only: 31 can only be the December row, 28
        // is February of a non-leap year, and 15 rolls to 16 in the same month.
        const int nextMonth = d.day == 31 ? 1 : (d.day == 28 ? 3 : d.month);
        const int nextDay = d.day == 15 ? 16 : 1;
        const int nextYear = d.month == 12 ? 2007 : 2006;
        const MoonHorizontal late = MoonPosition(kSydney, OnClock({2006, d.month, d.day}, 10, 24));
        const MoonHorizontal early = MoonPosition(kSydney, OnClock({nextYear, nextMonth, nextDay}, 10));
        EXPECT_NEAR(late.MoonAltitudeDeg, early.MoonAltitudeDeg, 0.005) << d.month << "-" << d.day;
        EXPECT_NEAR(late.MoonAzimuthDeg, early.MoonAzimuthDeg, 0.005) << d.month << "-" << d.day;
    }
}

TEST(MoonPosition, ResultsStayInTheirRanges) {
    // Seven-minute steps across 4320 minutes give 618 instants, each falling on a different minute
    // of the hour as the run goes on.
    for (int minute = 0; minute < 1440 * 3; minute += 7) {
        const MoonHorizontal m = MoonPosition(kSydney, OnClock({2006, 3, 14}, 10, minute / 60.0));
        EXPECT_GE(m.MoonAzimuthDeg, 0);
        EXPECT_LT(m.MoonAzimuthDeg, 360);
        EXPECT_GE(m.MoonAltitudeDeg, -90);
        EXPECT_LE(m.MoonAltitudeDeg, 90);
    }
}

TEST(MoonHorizontalCoordinates, ZenithGivesDefinedResults) {
    // A moon on the local meridian at the observer's latitude stands at the zenith (x = y = 0).
    // Atan2Deg(0, 0) is 0, so the azimuth reads 180.
    const UtTime at{{2006, 3, 15}, 0};
    // The sidereal time is taken at longitude 0, the same longitude as Observer{0, 0}.
    const double lst = LocalSiderealTime(0, at);
    const MoonHorizontal zenith = MoonHorizontalCoordinates(Observer{0, 0}, at, lst, 0);
    EXPECT_DOUBLE_EQ(zenith.MoonAltitudeDeg, 90);
    EXPECT_DOUBLE_EQ(zenith.MoonAzimuthDeg, 180);
}

}  // namespace
}  // namespace corvane::astro
