#include <gtest/gtest.h>

#include <cmath>

#include "journal/JournalCalibration.h"

namespace corvane::journal {
namespace {

// `times` outings of two hours on the day, `caught` fish each.
void Fish(std::vector<RatedOuting>& outings, Phase phase, int day, int times, int caught) {
    for (int i = 0; i < times; ++i) {
        outings.push_back(RatedOuting{2, caught, 4, OutingPeriod::None, PhaseDay{phase, day}});
    }
}

SettingDigits AllThrees() {
    SettingDigits digits{};
    for (auto& phase : digits) phase.fill(3);
    return digits;
}

// Outside any setting's days, up to 40 outings and `total` fish in all.
void MakeUp(std::vector<RatedOuting>& outings, int total) {
    int caught = 0;
    for (const RatedOuting& outing : outings) caught += outing.Catch;
    while (outings.size() < kCalibrationOutings) {
        outings.push_back(RatedOuting{2, 0, 2, OutingPeriod::None, std::nullopt});
    }
    outings.back().Catch += total - caught;
}

TEST(Calibration, DaysOfFiveOutingsOrMoreEarnDigitsByTheirRateAgainstTheOverallRate) {
    // 40 outings of 2 hours and 80 fish: the overall rate is 1 fish an hour.
    std::vector<RatedOuting> outings;
    Fish(outings, Phase::Full, 1, 5, 4);  // 2 an hour: 1
    Fish(outings, Phase::Full, 2, 5, 3);  // exactly 1.5 times: 1
    Fish(outings, Phase::Full, 3, 5, 2);  // exactly the overall rate: 2
    Fish(outings, Phase::Full, 4, 5, 1);  // exactly half: 3
    Fish(outings, Phase::Full, 5, 5, 0);  // 4
    Fish(outings, Phase::New, 7, 4, 3);   // four outings at 1.5 an hour keep their digit
    Fish(outings, Phase::New, 6, 3, 4);
    Fish(outings, Phase::New, 6, 2, 0);  // five outings together at 1.2 an hour: 2
    MakeUp(outings, 80);

    const Result<SettingDigits> fitted = CalibrateSettings(outings, AllThrees());
    ASSERT_TRUE(fitted) << fitted.error().message;
    const std::array<int, 7> full{1, 1, 2, 3, 4, 3, 3};
    EXPECT_EQ((*fitted)[static_cast<std::size_t>(Phase::Full)], full);
    const std::array<int, 7> fresh{3, 3, 3, 3, 3, 2, 3};
    EXPECT_EQ((*fitted)[static_cast<std::size_t>(Phase::New)], fresh);
    // Phases without outings keep their digits.
    EXPECT_EQ((*fitted)[static_cast<std::size_t>(Phase::Last)], AllThrees()[0]);
}

TEST(Calibration, EachDayCarriesItsRateAndIntervalAgainstTheOverallRate) {
    std::vector<RatedOuting> outings;
    Fish(outings, Phase::First, 3, 2, 1);
    Fish(outings, Phase::First, 3, 2, 7);  // 16 fish in 8 hours, in schools
    MakeUp(outings, 40);                        // 40 fish in 80 hours: 0.5 an hour
    const SlotRates rates = RateSlots(outings);
    EXPECT_DOUBLE_EQ(*rates.Overall.Rate, 0.5);
    const SlotRate& day = rates.Slots[static_cast<std::size_t>(Phase::First)][2];
    EXPECT_EQ(day.Rate.Outings, 4);
    EXPECT_DOUBLE_EQ(*day.Relative, 4);
    // The day's own interval (the robust one here, from the outings' spread) over the overall rate.
    EXPECT_DOUBLE_EQ(*day.RelativeLow, *day.Rate.RateLow / 0.5);
    EXPECT_DOUBLE_EQ(*day.RelativeHigh, *day.Rate.RateHigh / 0.5);
    // R = 2, squared residuals 4 * 9 = 36, se = sqrt(4 / 3 * 36) / 8, t(0.975, 3) = 3.1824463053:
    // below the Poisson low of 16 fish, 9.1455 / 8.
    EXPECT_NEAR(*day.Rate.RateLow, 2 * std::exp(-3.1824463053 * std::sqrt(48.0) / 8 / 2), 1e-9);
    EXPECT_FALSE(rates.Slots[0][0].Relative);
    EXPECT_EQ(rates.Slots[0][0].Rate.Outings, 0);
}

TEST(Calibration, RefusesFewerThanFortyOutingsOrNoCatch) {
    std::vector<RatedOuting> few;
    Fish(few, Phase::First, 2, 39, 3);
    const Result<SettingDigits> refused = CalibrateSettings(few, AllThrees());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("39"), std::string::npos) << refused.error().message;

    std::vector<RatedOuting> empty;
    Fish(empty, Phase::First, 2, 40, 0);
    EXPECT_FALSE(CalibrateSettings(empty, AllThrees()));
}

}  // namespace
}  // namespace corvane::journal
