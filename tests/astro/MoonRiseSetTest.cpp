/*
 * Checks moon rise and set as the format layer prints them. It covers published times, "- - - -"
 * for an event missing that day, "****" and "____" for a moon up or down all day, and a set in the
 * last half minute shown as 23:59 rather than carried to 24:00.
 */
#include "astro/MoonRiseSet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Places.h"
#include "astro/HorizonSearch.h"
#include "astro/TimeAngle.h"
#include "format/SkyTexts.h"

namespace corvane::astro {
namespace {

using format::MoonEventText;

TEST(MoonRiseSet, PublishedExamples) {
    const struct {
        const char* name;
        Observer where;
        double clockHours;  // ahead of UT
        int year, month, day;
        const char* rise;
        const char* set;
    } cases[] = {
        {"Sydney 15 March", test::kSydney, 10, 2006, 3, 15, "18:23", "05:48"},
        {"Sydney 20 March", test::kSydney, 10, 2006, 3, 20, "20:44", "10:41"},
        {"London", test::kLondon, 0, 2006, 3, 15, "18:49", "06:28"},
        {"40 N", test::kForty, -5, 2006, 7, 4, "13:17", "- - - -"},
    };
    for (const auto& c : cases) {
        // OnClock with no clock hour gives the UT instant of local midnight, the start of the day
        // MoonRiseSet searches.
        const MoonRiseSetEvents t = MoonRiseSet(c.where, test::OnClock({c.year, c.month, c.day}, c.clockHours));
        EXPECT_EQ(MoonEventText(t.MoonRise), c.rise) << c.name;
        EXPECT_EQ(MoonEventText(t.MoonSet), c.set) << c.name;
    }
}

TEST(MoonRiseSet, AlwaysUpAndAlwaysDown) {
    const MoonRiseSetEvents up = MoonRiseSet(test::kNorthCape, test::OnClock({2006, 1, 9}, 1));
    EXPECT_EQ(MoonEventText(up.MoonRise), "****");
    EXPECT_EQ(MoonEventText(up.MoonSet), "****");
    const MoonRiseSetEvents down = MoonRiseSet(test::kNorthCape, test::OnClock({2006, 1, 1}, 1));
    EXPECT_EQ(MoonEventText(down.MoonRise), "____");
    EXPECT_EQ(MoonEventText(down.MoonSet), "____");
}

TEST(MoonRiseSet, MidnightCrossingReads2359) {
    // Sydney, 22 June 2007: the moon sets within half a minute of the end of the day.
    const UtTime midnight = test::OnClock({2007, 6, 22}, 10);
    const HorizonCrossings raw =
        HorizonCrossingSearch(test::kSydney, midnight, HorizonObject::Moon, std::sin((8.0 / 60) * kRiseSetDegree));
    ASSERT_TRUE(raw.SetFound);
    // 23.9917 h is 23 h 59.5 min; anything later would round to 24:00 at whole minutes.
    ASSERT_GT(raw.SetHours, 23.9917);  // formats as 24:00
    EXPECT_EQ(MoonEventText(MoonRiseSet(test::kSydney, midnight).MoonSet), "23:59");
}

}  // namespace
}  // namespace corvane::astro
