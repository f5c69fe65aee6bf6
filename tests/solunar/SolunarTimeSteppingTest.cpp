/*
 * Checks StepHour and StepMinute, which move a SolunarClock one step up or down on a dial whose
 * hours run from 00 to 24. Each case passes one starting clock through one call and compares both
 * fields with the clock expected. Hour 24 acts as the end of the day: its minute is always 0.
 */
#include "solunar/SolunarTimeStepping.h"

#include <gtest/gtest.h>

namespace corvane::solunar {
namespace {

struct StepCase {
    const char* what;
    SolunarClock from;
    // True sends the case to StepHour, false to StepMinute.
    bool hour;  // step the hour, else the minute
    Step step;
    SolunarClock to;
};

// Minutes wrap between 59 and 00 without carrying into the hour. Reaching hour 24 from either side
// clears the minute, and a minute step at hour 24 changes nothing.
TEST(SolunarTimeStepping, WrapsInBothDirections) {
    const StepCase cases[] = {
        {"hour up", {12, 30}, true, Step::Up, {13, 30}},
        {"hour down", {12, 30}, true, Step::Down, {11, 30}},
        {"23 up reaches 24 and clears the minute", {23, 45}, true, Step::Up, {24, 0}},
        {"24 up wraps to 00", {24, 0}, true, Step::Up, {0, 0}},
        {"00 down wraps to 24, minute cleared", {0, 17}, true, Step::Down, {24, 0}},
        {"24 down gives 23", {24, 0}, true, Step::Down, {23, 0}},
        {"minute 59 up wraps, hour unchanged", {7, 59}, false, Step::Up, {7, 0}},
        {"minute 00 down wraps, hour unchanged", {7, 0}, false, Step::Down, {7, 59}},
        {"minute up", {7, 10}, false, Step::Up, {7, 11}},
        {"minute ignored at hour 24 (up)", {24, 0}, false, Step::Up, {24, 0}},
        {"minute ignored at hour 24 (down)", {24, 0}, false, Step::Down, {24, 0}},
    };
    for (const StepCase& c : cases) {
        const SolunarClock got = c.hour ? StepHour(c.from, c.step) : StepMinute(c.from, c.step);
        EXPECT_EQ(got.Hrs, c.to.Hrs) << c.what;
        EXPECT_EQ(got.Mins, c.to.Mins) << c.what;
    }
}

// The hours take 25 values, so 25 steps return to the start. Going up from 5, 19 steps reach 24,
// one more reaches 00, and five more reach 05.
TEST(SolunarTimeStepping, TwentyFiveHourStepsComeBackAround) {
    SolunarClock up{5, 0};
    SolunarClock down{5, 0};
    for (int i = 0; i < 25; ++i) {
        up = StepHour(up, Step::Up);
        down = StepHour(down, Step::Down);
    }
    EXPECT_EQ(up.Hrs, 5);
    EXPECT_EQ(down.Hrs, 5);
}

}  // namespace
}  // namespace corvane::solunar
