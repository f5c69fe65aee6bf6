#include "solunar/TideRange.h"

#include <gtest/gtest.h>

namespace corvane::solunar {
namespace {

struct RangeCase {
    const char* desc;
    int age;
    const char* text;
    int gauge;
};

TEST(TidalRangeByPhase, TextAndNeedleWithTheAgeClampedToItsPhase) {
    const RangeCase cases[] = {
        {"New", 0, "Maximum Tidal Range", 7},
        {" Full ", 15, "Maximum Tidal Range", 7},
        {"First Quarter", 7, "Minimum Tidal Range", 21},
        {"Last Quarter", 22, "Minimum Tidal Range", 21},
        {"Waxing Crescent", 3, "Decreasing Tidal Range", 13},
        {"Waxing Crescent", 9, "Decreasing Tidal Range", 19},  // age lowered to 6
        {"Waxing Gibbous", 5, "Increasing Tidal Range", 23},   // raised to 8
        {"Waxing Gibbous", 10, "Increasing Tidal Range", 27},
        {"Waxing Gibbous", 12, "Increasing Tidal Range", 3},
        {"Waxing Gibbous", 20, "Increasing Tidal Range", 5},  // lowered to 13
        {"Waning Gibbous", 10, "Decreasing Tidal Range", 9},  // raised to 15
        {"Waning Gibbous", 25, "Decreasing Tidal Range", 19},  // lowered to 20
        {"Waning Crescent", 20, "Increasing Tidal Range", 23},  // raised to 23
        {"Waning Crescent", 25, "Increasing Tidal Range", 27},
        {"Waning Crescent", 26, "Increasing Tidal Range", 3},
        {"Waning Crescent", 27, "Increasing Tidal Range", 5},
        {"Waning Crescent", 30, "Increasing Tidal Range", 7},  // lowered to 28
        // Each formula's ends and the ages where the needle wraps round the dial.
        {"Waxing Crescent", 0, "Decreasing Tidal Range", 7},
        {"Waxing Crescent", 6, "Decreasing Tidal Range", 19},
        {"Waxing Gibbous", 8, "Increasing Tidal Range", 23},
        {"Waxing Gibbous", 11, "Increasing Tidal Range", 1},
        {"Waxing Gibbous", 13, "Increasing Tidal Range", 5},
        {"Waning Gibbous", 15, "Decreasing Tidal Range", 9},
        {"Waning Gibbous", 20, "Decreasing Tidal Range", 19},
        {"Waning Crescent", 23, "Increasing Tidal Range", 23},
        {"Waning Crescent", 28, "Increasing Tidal Range", 7},
    };
    for (const RangeCase& c : cases) {
        const auto range = TidalRangeByPhase(c.desc, c.age);
        ASSERT_TRUE(range) << c.desc;
        EXPECT_EQ(range->TideRangeText, c.text) << c.desc << " " << c.age;
        EXPECT_EQ(range->Gauge, c.gauge) << c.desc << " " << c.age;
    }
}

TEST(TidalRangeByPhase, AnotherDescriptionLeavesTheRangeAsItWas) {
    EXPECT_FALSE(TidalRangeByPhase("", 3));
    EXPECT_FALSE(TidalRangeByPhase("New Moon", 0));
}

}  // namespace
}  // namespace corvane::solunar
