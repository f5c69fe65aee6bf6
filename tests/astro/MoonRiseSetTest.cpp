#include "astro/MoonRiseSet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Places.h"
#include "astro/HorizonSearch.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

TEST(MoonRiseSet, PublishedExamples) {
    const struct {
        const char* name;
        Place place;
        int year, month, day;
        const char* rise;
        const char* set;
    } cases[] = {
        {"Sydney 15 March", test::kSydney, 2006, 3, 15, "18:23", "05:48"},
        {"Sydney 20 March", test::kSydney, 2006, 3, 20, "20:44", "10:41"},
        {"London", test::kLondon, 2006, 3, 15, "18:49", "06:28"},
        {"40 N", test::kForty, 2006, 7, 4, "13:17", "- - - -"},
    };
    for (const auto& c : cases) {
        const MoonRiseSetTexts t = MoonRiseSet(c.year, c.month, c.day, c.place);
        EXPECT_EQ(t.MoonRiseText, c.rise) << c.name;
        EXPECT_EQ(t.MoonSetText, c.set) << c.name;
    }
}

TEST(MoonRiseSet, AlwaysUpAndAlwaysDown) {
    const MoonRiseSetTexts up = MoonRiseSet(2006, 1, 9, test::kNorthCape);
    EXPECT_EQ(up.MoonRiseText, "****");
    EXPECT_EQ(up.MoonSetText, "****");
    const MoonRiseSetTexts down = MoonRiseSet(2006, 1, 1, test::kNorthCape);
    EXPECT_EQ(down.MoonRiseText, "____");
    EXPECT_EQ(down.MoonSetText, "____");
}

TEST(MoonRiseSet, MidnightCrossingReads2359) {
    // Sydney, 22 June 2007: the moon sets within half a minute of the end of the day.
    const HorizonCrossings raw = HorizonCrossingSearch(HorizonObject::Moon, std::sin((8.0 / 60) * kRiseSetDegree),
                                                       2007, 6, 22, test::kSydney);
    ASSERT_TRUE(raw.SetFound);
    ASSERT_GT(raw.SetHours, 23.9917);  // formats as 24:00
    EXPECT_EQ(MoonRiseSet(2007, 6, 22, test::kSydney).MoonSetText, "23:59");
}

}  // namespace
}  // namespace corvane::astro
