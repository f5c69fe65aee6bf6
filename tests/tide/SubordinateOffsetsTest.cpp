#include "tide/SubordinateOffsets.h"

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

TEST(SubordinateOffsets, EachEventKindTakesItsOwnOffsets) {
    SubordinateOffsets offsets;
    offsets.highMinutes = 30;
    offsets.lowMinutes = -45;
    offsets.highMultiplier = 1.2;
    offsets.lowMultiplier = 0.5;
    offsets.highAddition = 0.1;
    offsets.lowAddition = -0.2;
    offsets.floodBeginsMinutes = 10;
    offsets.ebbBeginsMinutes = -20;
    struct Case {
        TideEventType type;
        double level;
        double movedSeconds;
        double expectedLevel;
    };
    const Case cases[] = {
        {TideEventType::HighWater, 2.0, 1800, 2.5},       {TideEventType::MaxFlood, 2.0, 1800, 2.5},
        {TideEventType::LowWater, 1.0, -2700, 0.3},       {TideEventType::MaxEbb, -2.0, -2700, -1.2},
        {TideEventType::SlackBeforeFlood, 0.0, 600, 0.0}, {TideEventType::SlackBeforeEbb, 0.0, -1200, 0.0},
    };
    for (const Case& c : cases) {
        const auto moved = ApplyOffsets({{100000, c.level, c.type}}, offsets);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_DOUBLE_EQ(moved[0].utcSeconds, 100000 + c.movedSeconds) << EventCode(c.type);
        EXPECT_NEAR(moved[0].level, c.expectedLevel, 1e-12) << EventCode(c.type);
        EXPECT_EQ(moved[0].type, c.type);
    }
}

TEST(SubordinateOffsets, EventsStayInTimeOrderWhenOffsetsCrossThem) {
    SubordinateOffsets offsets;
    offsets.highMinutes = 120;
    const auto moved = ApplyOffsets({{0, 1, TideEventType::HighWater}, {3600, 0, TideEventType::LowWater}}, offsets);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].type, TideEventType::LowWater);
    EXPECT_EQ(moved[1].type, TideEventType::HighWater);
    EXPECT_DOUBLE_EQ(LargestOffsetMinutes(offsets), 120);
}

}  // namespace
}  // namespace corvane::tide
