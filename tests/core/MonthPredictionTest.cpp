/*
 * Checks PredictMonth's month view, with March 2006 at +10:00 as the worked month: day count,
 * first weekday, each day's shown category, the phase slots, and the per-cell moon ages and grey
 * levels. Cells form a grid in which day d sits at cell FirstWeekday - 1 + d, so March 2006, with
 * FirstWeekday 4, puts day 1 in cell 4 and day 31 in cell 34. Further tests cover February
 * lengths, a month starting on weekday 7, phase settings read from a settings store, recognition
 * of the fixed category type names, and the illumination gradient.
 */
#include <gtest/gtest.h>

#include "core/MonthPrediction.h"
#include "core/SettingKeys.h"

using namespace corvane;

namespace {

const PhaseTable& Table() {
    static const PhaseTable table = LoadPhaseTable();
    return table;
}

// The phase settings are the defaults loaded from an empty memory store. fixedType chooses fixed
// category colouring, which is what fills GreyByte.
MonthRequest March2006(bool fixedType) {
    MonthRequest request;
    request.Year = 2006;
    request.Month = 3;
    request.Zone = FixedZone({600, false});
    request.Timing = PhaseTiming::Off;
    request.Settings = LoadUserSettings(MemorySettingsStore{}).settings.Phases;
    request.FixedCategoryType = fixedType;
    return request;
}

// Ratings are indexed by day from 1, so index 0 is skipped. Each shown category becomes one digit,
// which gives a 31-character string for March.
std::string Categories(const MonthPrediction& month) {
    std::string digits;
    for (int g = 1; g <= month.DaysInMonth; ++g) {
        digits += static_cast<char>('0' + static_cast<int>(ShownCategory(month.Ratings[static_cast<std::size_t>(g)])));
    }
    return digits;
}

}  // namespace

TEST(PredictMonth, WorkedExampleMarch2006) {
    const MonthPrediction month = PredictMonth(Table(), InitializePhaseGradientArray(), March2006(false));
    EXPECT_EQ(month.DaysInMonth, 31);
    EXPECT_EQ(month.FirstWeekday, 4);
    EXPECT_EQ(Categories(month), "2233444433221112233444443322122");
    const MonthPhases& phases = month.Phases.Slots;
    EXPECT_EQ(phases[0]->event.phase, Phase::First);
    EXPECT_EQ(phases[0]->local, (DateTime{2006, 3, 7, 6, 16, 0}));
    EXPECT_FALSE(phases[0]->afterMonth);
    EXPECT_EQ(phases[4]->event.phase, Phase::First);
    EXPECT_EQ(phases[4]->local.Day, 5);
    EXPECT_TRUE(phases[4]->afterMonth);

    // The age counts from Feb 28 (local) and restarts on the New Moon day.
    EXPECT_EQ(month.MoonAgeAtMonthStart, 1);
    // Cell 4 is day 1. Cell 31 is day 28, the last day before the New Moon on the 29th at 20:15
    // local.
    EXPECT_EQ(month.Cells.DayMoonAge[4], 1);
    EXPECT_EQ(month.Cells.DayMoonAge[31], 28);
    // Cell 32 is day 29, the New Moon day, where the age restarts at 0. Day 31, in cell 34, is
    // then 2.
    EXPECT_EQ(month.Cells.DayMoonAge[32], 0);
    EXPECT_EQ(month.Cells.DayMoonAge[34], 2);
    EXPECT_FALSE(month.Cells.DayMoonAge[3].has_value());
    EXPECT_FALSE(month.Cells.DayMoonAge[35].has_value());
    // Without a fixed category type, no cell gets a grey value.
    for (const auto& grey : month.Cells.GreyByte) EXPECT_FALSE(grey.has_value());
}

TEST(PredictMonth, FixedTypeColoursByMoonAgeAndPhaseRamps) {
    const MonthPrediction month = PredictMonth(Table(), InitializePhaseGradientArray(), March2006(true));
    // Maps a day to its grid cell: with FirstWeekday 4, day d is cell 3 + d.
    const auto grey = [&](int day) { return month.Cells.GreyByte[static_cast<std::size_t>(3 + day)]; };
    EXPECT_EQ(grey(15), 0xFF);  // Full Moon
    EXPECT_EQ(grey(29), 0x00);  // New Moon
    EXPECT_EQ(grey(7), 0x7F);   // First Quarter
    EXPECT_EQ(grey(23), 0x7F);  // Last Quarter
    // Where ramps overlap the later slot's wins: Full Moon c-5 over First
    // Quarter c+3, New Moon c-5 over Last Quarter c+1.
    EXPECT_EQ(grey(10), 0xAF);
    EXPECT_EQ(grey(24), 0x5F);
    EXPECT_EQ(grey(31), 0x2F);
    // Day 1 lies outside every ramp: the age count gives it.
    EXPECT_EQ(grey(1), 0x1F);
    // Cell 3, before day 1, and cell 35, after day 31, have no grey.
    EXPECT_FALSE(month.Cells.GreyByte[3].has_value());
    EXPECT_FALSE(month.Cells.GreyByte[35].has_value());
}

TEST(PredictMonth, FebruaryAndWeekdays) {
    MonthRequest request = March2006(false);
    request.Month = 2;
    // 2004 is a leap year. 2100 is divisible by 100 but not by 400, so its February has 28 days.
    for (const auto& [year, days] : {std::pair{2004, 29}, {2100, 28}, {2006, 28}}) {
        request.Year = year;
        EXPECT_EQ(PredictMonth(Table(), InitializePhaseGradientArray(), request).DaysInMonth, days) << year;
    }
    // A 31-day month starting on Saturday uses cells 7 to 37.
    request.Year = 2006;
    request.Month = 7;
    const MonthPrediction july = PredictMonth(Table(), InitializePhaseGradientArray(), request);
    // FirstWeekday 7 puts day 1 in cell 7 and day 31 in cell 37, and both neighbouring cells stay
    // empty.
    EXPECT_EQ(july.FirstWeekday, 7);
    EXPECT_FALSE(july.Cells.DayMoonAge[6].has_value());
    EXPECT_TRUE(july.Cells.DayMoonAge[7].has_value());
    EXPECT_TRUE(july.Cells.DayMoonAge[37].has_value());
    EXPECT_FALSE(july.Cells.DayMoonAge[38].has_value());
}

TEST(PhaseSettingsAndTypes, ReadFromTheStoreAndRecogniseFixedTypes) {
    MemorySettingsStore store;
    const PhaseSettings defaults = LoadUserSettings(store).settings.Phases;
    EXPECT_EQ(defaults.Full, "1223344");
    EXPECT_EQ(defaults.Last, "4433221");
    EXPECT_EQ(defaults.New, "1223344");
    EXPECT_EQ(defaults.First, "4433221");
    // After a value is written for the New setting, loading again picks it up through SettingOf.
    settings::Write(store, settings::kNewSetting, "1111111");
    EXPECT_EQ(SettingOf(LoadUserSettings(store).settings.Phases, Phase::New), "1111111");

    // Matching ignores case and surrounding whitespace.
    for (const char* type : {"ILLUMINATION", "astronomy", "  Photography ", "PHOTOGRAPHY\t"}) {
        EXPECT_TRUE(IsFixedCategoryType(type)) << type;
    }
    // An empty text, extra characters, or a space inside the word all fail to match.
    for (const char* type : {"Fishing", "", "ASTRONOMY2", "ASTRO NOMY"}) EXPECT_FALSE(IsFixedCategoryType(type)) << type;
}

TEST(InitializePhaseGradientArray, RisesWithoutNineFAndFallsWithIt) {
    const IlluminationGradient gradient = InitializePhaseGradientArray();
    EXPECT_EQ(gradient[0], 0x00);
    EXPECT_EQ(gradient[8], 0x8F);
    EXPECT_EQ(gradient[9], 0xAF);
    EXPECT_EQ(gradient[14], 0xFF);
    EXPECT_EQ(gradient[20], 0x9F);
    EXPECT_EQ(gradient[28], 0x1F);
}
