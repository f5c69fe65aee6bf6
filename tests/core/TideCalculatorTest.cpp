#include <gtest/gtest.h>

#include <functional>

#include "core/PhaseSettingDays.h"
#include "core/TideCalculator.h"
#include "core/TideLevelText.h"

using namespace corvane;

namespace {

// An entry whose day d (0..6) has the tidal range mean(d) from a single pair.
TideEntry EntryOf(const std::function<double(int)>& range) {
    TideEntry entry;
    for (int d = 0; d < kTideDays; ++d) entry[static_cast<std::size_t>(d)] = {range(d), 0, 0, 0};
    return entry;
}

// One entry per phase, phase p's day d having the range range(p, d).
PhaseTideEntries OneEntryEach(const std::function<double(int, int)>& range) {
    PhaseTideEntries entries;
    for (int p = 0; p < kCalculatorPhases; ++p) {
        entries[static_cast<std::size_t>(p)].push_back(EntryOf([&](int d) { return range(p, d); }));
    }
    return entries;
}

std::array<std::string, 4> Strings(const Result<PhaseSettings>& result) {
    EXPECT_TRUE(result.ok()) << result.error().message;
    if (!result) return {};
    return {result->Full, result->Last, result->New, result->First};
}

std::string Message(const Result<PhaseSettings>& result) { return result ? std::string() : result.error().message; }

using Four = std::array<std::string, 4>;
const Sensitivities kDefaults = UserSettings{}.Sensitivity;

}  // namespace

TEST(TideCalculator, DayAveragesAsStoredAndAsARowCheckShowsThem) {
    struct Case {
        DayTides day;
        double stored, fromColumn1, fromColumn3;
        const char* shown;  // the stored average in the Average column's format
    };
    const Case cases[] = {
        {{1.2, 3.4, 0, 0}, 2.2, 2.2, 2.2, "2.2"},
        {{1.2, 3.4, 0.5, 2.5}, 2.1, 2.1, 2.1, "2.1"},
        {{3, 1, 0, 0}, 2.0, 2.0, 2.0, "2.0"},
        // Without A levels the stored average is 0; a row check from the B
        // columns shows half the B range.
        {{0, 0, 1, 4}, 0, 0, 1.5, "0.0"},
        // A single level of a pair ranges from 0.
        {{0, -2.5, 0, 0}, 2.5, 2.5, 2.5, "2.5"},
        {{5, 0, 3, 0}, 4, 4, 4, "4.0"},
        {{-9999, 9999, 0, 0}, 19998, 19998, 19998, "19998.0"},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.day.a1) + "/" + std::to_string(c.day.a2) + "/" +
                                  std::to_string(c.day.b1) + "/" + std::to_string(c.day.b2);
        EXPECT_DOUBLE_EQ(AverageTides(c.day), c.stored) << label;
        EXPECT_DOUBLE_EQ(RowCheckAverage(c.day, 1), c.fromColumn1) << label;
        EXPECT_DOUBLE_EQ(RowCheckAverage(c.day, 2), c.fromColumn1) << label;
        EXPECT_DOUBLE_EQ(RowCheckAverage(c.day, 3), c.fromColumn3) << label;
        EXPECT_DOUBLE_EQ(RowCheckAverage(c.day, 4), c.fromColumn3) << label;
        EXPECT_EQ(AverageText(AverageTides(c.day)), c.shown) << label;
    }
}

TEST(TideLevelText, AverageColumnRoundsToThreeDecimalsHalfAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.0"},         {0.1, "0.1"},         {1.25, "1.25"},       {2.0005, "2.001"}, {2.0004, "2.0"},
        {9.9995, "10.0"},   {0.00005, "0.0"},     {1234.5678, "1234.568"}, {3.4 - 1.2, "2.2"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(AverageText(value), text) << value;
}

TEST(TideLevelText, LevelsReadAndShownAsTheBoxesDo) {
    const std::pair<const char*, double> read[] = {
        {"12.5", 12.5}, {"-3", -3}, {" 7 ", 7},   {".5", 0.5}, {"-.5", -0.5}, {"5.", 5}, {"1-2", 1},
        {"1.2.3", 1.2}, {".", 0},   {"-", 0},     {"--1", 0},  {"", 0},       {"x1", 0},
    };
    for (const auto& [text, level] : read) EXPECT_DOUBLE_EQ(LevelOfText(text), level) << text;

    const std::pair<double, const char*> shown[] = {
        {0.5, ".5"}, {-0.5, "-.5"}, {12.25, "12.25"}, {9999, "9999"}, {-3, "-3"}, {0.00005, ".00005"},
        {3.4 - 1.2, "2.2"},
    };
    for (const auto& [level, text] : shown) EXPECT_EQ(LevelText(level), text) << level;

    EXPECT_EQ(KeepLevelCharacters("1a.-B2 !"), "1.-2");
}

TEST(PhaseSettingDays, ABadCharacterOrAMissingDayHasNoCategory) {
    using Days = std::array<int, 7>;
    EXPECT_EQ(CategoriesOfSetting("1223344"), (Days{1, 2, 2, 3, 3, 4, 4}));
    EXPECT_EQ(CategoriesOfSetting("4433221      "), (Days{4, 4, 3, 3, 2, 2, 1}));
    EXPECT_EQ(CategoriesOfSetting("12x5034"), (Days{1, 2, 0, 0, 0, 3, 4}));
    EXPECT_EQ(CategoriesOfSetting("123"), (Days{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(CategoriesOfSetting(""), (Days{}));
}

TEST(TideCalculator, EvenlySpreadMeansWithTheDefaultSensitivities) {
    // Means 1..28; L 1, H 28: thresholds 11.125, 20.575 and 26.65.
    const Result<PhaseSettings> result = CalculateAllPhaseValues(OneEntryEach([](int p, int d) { return p * 7 + d + 1; }), kDefaults);
    EXPECT_EQ(Strings(result), (Four{"4444444", "4444333", "3333332", "2222211"}));
}

TEST(TideCalculator, AMeanOnAThresholdTakesTheBetterCategory) {
    // L 1 and H 41 give quarters of 10: thresholds 16, 30 and 39 exactly.
    const std::array<double, 7> full{1, 16, 15.99, 30, 29.99, 39, 38.99};
    const Result<PhaseSettings> result =
        CalculateAllPhaseValues(OneEntryEach([&](int p, int d) { return p == 0 ? full[d] : 41.0; }), kDefaults);
    EXPECT_EQ(Strings(result), (Four{"4342312", "1111111", "1111111", "1111111"}));

    // The sliders move the thresholds: 1 + 10 * 10 / 10 = 11, then 21 and 31.
    const std::array<double, 7> lowFull{1, 11, 10.9, 21, 20.9, 31, 30.9};
    const Result<PhaseSettings> low =
        CalculateAllPhaseValues(OneEntryEach([&](int p, int d) { return p == 0 ? lowFull[d] : 41.0; }), {10, 20, 30});
    EXPECT_EQ(Strings(low), (Four{"4342312", "1111111", "1111111", "1111111"}));
}

TEST(TideCalculator, EqualMeansRateEveryDayBest) {
    EXPECT_EQ(Strings(CalculateAllPhaseValues(OneEntryEach([](int, int) { return 2.5; }), kDefaults)),
              (Four{"1111111", "1111111", "1111111", "1111111"}));
    // Above 999 the low mean stays 999, and every day still reaches the top threshold.
    EXPECT_EQ(Strings(CalculateAllPhaseValues(OneEntryEach([](int, int) { return 1500.0; }), {19, 29, 39})),
              (Four{"1111111", "1111111", "1111111", "1111111"}));
}

TEST(TideCalculator, MeansAbove999RateFromALowOf999) {
    // Means 1000..1027: L 999, H 1027, quarter 7: thresholds 1009.5, 1019.3, 1025.6
    // (from the real low of 1000 the first would be 1010.125 and 1010 would rate 4).
    const Result<PhaseSettings> result =
        CalculateAllPhaseValues(OneEntryEach([](int p, int d) { return 1000.0 + p * 7 + d; }), kDefaults);
    EXPECT_EQ(Strings(result), (Four{"4444444", "4443333", "3333332", "2222211"}));
}

TEST(TideCalculator, EntriesAreAveragedAndTheEmptyLastEntryIsLeftOut) {
    // Two entries: the means are those of evenly spread ranges 1..28 when
    // the two entries straddle them.
    PhaseTideEntries two = OneEntryEach([](int p, int d) { return p * 7 + d + 1 - 0.5; });
    const PhaseTideEntries plus = OneEntryEach([](int p, int d) { return p * 7 + d + 1 + 0.5; });
    for (std::size_t p = 0; p < two.size(); ++p) two[p].push_back(plus[p][0]);
    const Four spread{"4444444", "4444333", "3333332", "2222211"};
    EXPECT_EQ(Strings(CalculateAllPhaseValues(two, kDefaults)), spread);

    // The empty entry Next moved to, in every phase, is left out.
    for (auto& phase : two) phase.push_back(TideEntry{});
    EXPECT_EQ(Strings(CalculateAllPhaseValues(two, kDefaults)), spread);

    // With a first day in any phase's last entry, every entry counts.
    two[2].back()[0] = {1, 2, 0, 0};
    EXPECT_EQ(Message(CalculateAllPhaseValues(two, kDefaults)),
              "Average Tidal Range must be greater than Zero.\n\r\n\rRefer to Full Moon =>  Entry No: 3  Day No: 1");
}

TEST(TideCalculator, MessagesThatStopTheCalculation) {
    PhaseTideEntries unequal = OneEntryEach([](int, int) { return 1.0; });
    unequal[3].push_back(TideEntry{});
    EXPECT_EQ(Message(CalculateAllPhaseValues(unequal, kDefaults)), kUnequalEntriesMessage);
    EXPECT_EQ(CalculateAllPhaseValues(unequal, kDefaults).error().code, ErrorCode::Missing);

    const PhaseTideEntries empty = OneEntryEach([](int, int) { return 0.0; });
    EXPECT_EQ(Message(CalculateAllPhaseValues(empty, kDefaults)), kNoEntriesMessage);
    EXPECT_EQ(Message(CalculateAllPhaseValues(PhaseTideEntries{}, kDefaults)), kNoEntriesMessage);

    // The first zero average by phase, then entry, then day.
    PhaseTideEntries zero = OneEntryEach([](int, int) { return 1.0; });
    for (auto& phase : zero) phase.push_back(phase[0]);
    zero[3][0][1] = {};
    zero[1][1][3] = {0, 0, 2, 7};  // B levels alone count for nothing
    zero[1][1][5] = {};
    EXPECT_EQ(Message(CalculateAllPhaseValues(zero, kDefaults)),
              "Average Tidal Range must be greater than Zero.\n\r\n\rRefer to Last Quarter =>  Entry No: 2  Day No: 4");
}

TEST(TideCalculator, StoresAllFourSettings) {
    MemorySettingsStore store;
    SavePhaseSettings({"1111111", "2222222", "3333333", "4444444"}, store);
    const LoadedSettings loaded = LoadUserSettings(store);
    EXPECT_EQ(loaded.settings.Phases, (PhaseSettings{"1111111", "2222222", "3333333", "4444444"}));
    EXPECT_TRUE(loaded.report.empty());
}
