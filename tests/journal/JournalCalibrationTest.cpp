#include <gtest/gtest.h>

#include "journal/JournalCalibration.h"

namespace corvane::journal {
namespace {

RatedOuting On(MoonPhase phase, int day, int caught, double hours = 2) {
    return RatedOuting{hours, caught, 4, OutingPeriod::None, PhaseDay{phase, day}};
}

SettingDigits AllThrees() {
    SettingDigits digits{};
    for (auto& phase : digits) phase.fill(3);
    return digits;
}

TEST(Calibration, SlotsEarnDigitsByTheirRateAgainstTheOverallRate) {
    // 40 outings of 2 hours: the overall rate is 1 fish an hour (80 fish in 80 hours).
    std::vector<RatedOuting> outings;
    outings.push_back(On(MoonPhase::Full, 1, 6));  // 3 an hour: 1
    outings.push_back(On(MoonPhase::Full, 2, 3));  // exactly 1.5 times: 1
    outings.push_back(On(MoonPhase::Full, 3, 2));  // exactly the overall rate: 2
    outings.push_back(On(MoonPhase::Full, 4, 1));  // exactly half: 3
    outings.push_back(On(MoonPhase::Full, 5, 0));  // 4
    outings.push_back(On(MoonPhase::New, 7, 4));   // 1
    outings.push_back(On(MoonPhase::New, 7, 0));   // together 1 an hour: 2
    int caught = 6 + 3 + 2 + 1 + 0 + 4 + 0;
    // The rest fall outside any setting's days except the last, which makes up the total.
    while (outings.size() < 39) {
        outings.push_back(RatedOuting{2, 2, 2, OutingPeriod::None, std::nullopt});
        caught += 2;
    }
    outings.push_back(RatedOuting{2, 80 - caught, 2, OutingPeriod::None, std::nullopt});

    const Result<SettingDigits> fitted = CalibrateSettings(outings, AllThrees());
    ASSERT_TRUE(fitted) << fitted.error().message;
    const std::array<int, 7> full{1, 1, 2, 3, 4, 3, 3};
    EXPECT_EQ((*fitted)[static_cast<std::size_t>(MoonPhase::Full)], full);
    const std::array<int, 7> fresh{3, 3, 3, 3, 3, 3, 2};
    EXPECT_EQ((*fitted)[static_cast<std::size_t>(MoonPhase::New)], fresh);
    // Phases without outings keep their digits.
    EXPECT_EQ((*fitted)[static_cast<std::size_t>(MoonPhase::Last)], AllThrees()[0]);
}

TEST(Calibration, RefusesFewerThanFortyOutingsOrNoCatch) {
    const std::vector<RatedOuting> few(39, On(MoonPhase::First, 2, 3));
    const Result<SettingDigits> refused = CalibrateSettings(few, AllThrees());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("39"), std::string::npos) << refused.error().message;

    const std::vector<RatedOuting> empty(40, On(MoonPhase::First, 2, 0));
    EXPECT_FALSE(CalibrateSettings(empty, AllThrees()));
}

}  // namespace
}  // namespace corvane::journal
