/*
 * Checks the JSON written for fishing-journal statistics and for a phase calibration. It parses
 * each document back and checks the verdict's kind and wording, the per-slot catch rates, and that
 * fields written before the verdict remain. In each outing the first three fields are hours, catch
 * and category; the calibration test's totals (4 × 2 + 4 = 12 hours) bear this out.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "format/JournalFormat.h"

namespace corvane::format {
namespace {

using journal::OutingPeriod;
using journal::RatedOuting;
using json = nlohmann::json;

// The category names in order 1 to 4. The verdict quotes them with their number, as in "Best (1)".
const CategoryNames kNames{"Best", "Good", "Fair", "Poor"};

// Forty one-hour outings: twenty in category 1 with bestCatch each, and twenty in category 4 with
// poorestCatch.
std::vector<RatedOuting> Steady(int bestCatch, int poorestCatch) {
    std::vector<RatedOuting> outings;
    for (int i = 0; i < 20; ++i) {
        outings.push_back({1, bestCatch, 1, OutingPeriod::None, std::nullopt});
        outings.push_back({1, poorestCatch, 4, OutingPeriod::None, std::nullopt});
    }
    return outings;
}

TEST(JournalFormat, StatisticsJsonNamesTheVerdictsKindBesideItsWords) {
    struct Case {
        std::vector<RatedOuting> outings;
        const char* kind;
        const char* words;
    };
    // A better catch on Best days gives "better", a worse one gives "worse", equal catches give
    // "not_enough_evidence", and no outings at all give the same kind with its own wording.
    const std::vector<Case> cases{
        {Steady(4, 2), "better", "the predictions work for you: on Best (1) days you caught 4.00 an hour"},
        {Steady(2, 4), "worse", "the predictions do not work for you: "},
        {Steady(3, 3), "not_enough_evidence", "not enough evidence yet: on Best (1) days"},
        {{}, "not_enough_evidence", "not enough evidence yet: the journal has no outings"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        WriteStatisticsJson(journal::SummariseOutings(c.outings), kNames, out);
        const json document = json::parse(out.str());
        EXPECT_EQ(document["verdict_kind"], c.kind) << out.str();
        // rfind(words, 0) == 0 is a prefix test, so only the start of the verdict is fixed.
        EXPECT_EQ(document["verdict"].get<std::string>().rfind(c.words, 0), 0u) << out.str();
        // The fields before the verdict are as they were.
        EXPECT_TRUE(document["by_category"][0].contains("rate_low"));
        EXPECT_EQ(document["by_period"].size(), 3u);
    }
}

TEST(JournalFormat, CalibrationJsonKeepsTheSettingsAndListsEachDaysRate) {
    std::vector<RatedOuting> outings;
    for (int caught : {1, 1, 7, 7}) {
        outings.push_back({2, caught, 1, OutingPeriod::None, PhaseDay{Phase::New, 3}});
    }
    outings.push_back({4, 0, 4, OutingPeriod::None, std::nullopt});  // 16 fish in 12 hours overall
    PhaseSettings proposed;
    proposed.Full = "1223344";
    proposed.Last = "1234444";
    proposed.New = "4321111";
    proposed.First = "2222222";
    std::ostringstream out;
    WriteCalibrationJson(proposed, journal::RateSlots(outings), out);
    const json document = json::parse(out.str());
    EXPECT_EQ(document["full"], "1223344");
    EXPECT_EQ(document["first"], "2222222");
    // 28 slots are four phases times seven days. Slot 0 is full day 1, and index 2 × 7 + 2 is the
    // third phase (new) on its third day.
    ASSERT_EQ(document["slots"].size(), 28u);
    const json& day = document["slots"][2 * 7 + 2];
    EXPECT_EQ(day["phase"], "new");
    EXPECT_EQ(day["day"], 3);
    // The digit is the slot's character in the proposed settings: New "4321111" at index 2 is 2.
    EXPECT_EQ(day["digit"], 2);
    EXPECT_EQ(day["outings"], 4);
    EXPECT_EQ(day["catch"], 16);
    // The slot catches 16 fish in 8 hours, or 2 an hour. Against the overall 16 in 12 hours (1.333
    // an hour) that is 1.5, and its bounds are scaled by the same 12 / 16.
    EXPECT_DOUBLE_EQ(day["relative_rate"].get<double>(), 1.5);
    EXPECT_DOUBLE_EQ(day["relative_low"].get<double>(), day["rate_low"].get<double>() * 12 / 16);
    EXPECT_DOUBLE_EQ(day["relative_high"].get<double>(), day["rate_high"].get<double>() * 12 / 16);
    const json& empty = document["slots"][0];
    EXPECT_EQ(empty["phase"], "full");
    EXPECT_EQ(empty["outings"], 0);
    // A slot with no outings has no rate, so it is written as null.
    EXPECT_TRUE(empty["relative_rate"].is_null());
}

}  // namespace
}  // namespace corvane::format
