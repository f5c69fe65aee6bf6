/*
 * Checks TidalRangeByPhase, which gives a trend and a needle position on the range gauge for a
 * moon phase and an age. Also checks MoonPhaseOfAge, which names the phase for an age in days.
 */
#include "solunar/TideRange.h"

#include <gtest/gtest.h>

namespace corvane::solunar {
namespace {

// One expected result: the trend and the needle position for a phase and an age.
struct RangeCase {
    MoonPhase phase;
    int age;
    RangeTrend trend;
    int gauge;
};

// New and full moons give the maximum at needle 7, and the quarters give the minimum at 21. For
// the other phases the age is first held to its phase's span: waxing crescent at most 6, waxing
// gibbous 8 to 13, waning gibbous 15 to 20, waning crescent 23 to 28. The needle then climbs two
// steps per day and wraps past the dial's top to low numbers. For example, waxing crescent at age
// 9 is held to 6 and shows 19.
TEST(TidalRangeByPhase, TrendAndNeedleWithTheAgeClampedToItsPhase) {
    const RangeCase cases[] = {
        {MoonPhase::New, 0, RangeTrend::Maximum, 7},
        {MoonPhase::Full, 15, RangeTrend::Maximum, 7},
        {MoonPhase::FirstQuarter, 7, RangeTrend::Minimum, 21},
        {MoonPhase::LastQuarter, 22, RangeTrend::Minimum, 21},
        {MoonPhase::WaxingCrescent, 3, RangeTrend::Decreasing, 13},
        {MoonPhase::WaxingCrescent, 9, RangeTrend::Decreasing, 19},  // age lowered to 6
        {MoonPhase::WaxingGibbous, 5, RangeTrend::Increasing, 23},   // raised to 8
        {MoonPhase::WaxingGibbous, 10, RangeTrend::Increasing, 27},
        {MoonPhase::WaxingGibbous, 11, RangeTrend::Increasing, 1},   // past the dial's top
        {MoonPhase::WaxingGibbous, 12, RangeTrend::Increasing, 3},
        {MoonPhase::WaxingGibbous, 20, RangeTrend::Increasing, 5},   // lowered to 13
        {MoonPhase::WaningGibbous, 10, RangeTrend::Decreasing, 9},   // raised to 15
        {MoonPhase::WaningGibbous, 25, RangeTrend::Decreasing, 19},  // lowered to 20
        {MoonPhase::WaningCrescent, 20, RangeTrend::Increasing, 23},  // raised to 23
        {MoonPhase::WaningCrescent, 25, RangeTrend::Increasing, 27},
        {MoonPhase::WaningCrescent, 26, RangeTrend::Increasing, 3},
        {MoonPhase::WaningCrescent, 27, RangeTrend::Increasing, 5},
        {MoonPhase::WaningCrescent, 30, RangeTrend::Increasing, 7},  // lowered to 28
    };
    // On failure the phase is printed as its number, followed by the age.
    for (const RangeCase& c : cases) {
        EXPECT_EQ(TidalRangeByPhase(c.phase, c.age), (TideRange{c.trend, c.gauge}))
            << static_cast<int>(c.phase) << " " << c.age;
    }
}

// Ages below 0 or above 29 give no phase. From the age alone the boundaries are 0 new, 1 to 6
// waxing crescent, 7 to 13 waxing gibbous, 14 to 21 waning gibbous and 22 to 29 waning crescent.
// No quarter or full phase comes from an age.
TEST(MoonPhaseOfAge, AgeRangesAndNothingOutsideTheCycle) {
    const std::pair<int, std::optional<MoonPhase>> cases[] = {
        {-1, std::nullopt}, {0, MoonPhase::New},  {1, MoonPhase::WaxingCrescent}, {6, MoonPhase::WaxingCrescent},
        {7, MoonPhase::WaxingGibbous}, {13, MoonPhase::WaxingGibbous}, {14, MoonPhase::WaningGibbous},
        {21, MoonPhase::WaningGibbous}, {22, MoonPhase::WaningCrescent}, {29, MoonPhase::WaningCrescent},
        {30, std::nullopt},
    };
    for (const auto& [age, phase] : cases) EXPECT_EQ(MoonPhaseOfAge(age), phase) << age;
}

}  // namespace
}  // namespace corvane::solunar
