#include "tide/SubordinateOffsets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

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

// A reference curve with a strong quarter-diurnal term, whose low waters
// are double: a subordinate curve must keep that shape, which half a cosine
// between the events would flatten into one low water.
double DoubleLowReference(double t) {
    const double w = 2 * std::numbers::pi / 44712.0;  // M2's period in seconds
    return 2.0 + std::cos(w * t) + 0.4 * std::cos(2 * w * t);
}

std::vector<TideEvent> DoubleLowEvents() {
    // Its turning points over two M2 periods, worked out from its slope.
    const double period = 44712.0;
    const double w = 2 * std::numbers::pi / period;
    const double offLow = std::acos(-1 / 1.6) / w;  // sin(wt)(1 + 1.6 cos(wt)) = 0
    std::vector<TideEvent> events;
    for (int k = -1; k <= 1; ++k) {
        const double start = k * period;
        events.push_back({start, DoubleLowReference(start), TideEventType::HighWater});
        events.push_back({start + offLow, DoubleLowReference(start + offLow), TideEventType::LowWater});
        events.push_back({start + period / 2, DoubleLowReference(start + period / 2), TideEventType::HighWater});
        events.push_back({start + period - offLow, DoubleLowReference(start + period - offLow), TideEventType::LowWater});
    }
    events.push_back({2 * period, DoubleLowReference(2 * period), TideEventType::HighWater});
    return events;
}

// Offsets alike for high and low water move and scale the whole curve; the
// subordinate curve is then exactly the reference's, moved and scaled.
TEST(SubordinateLevels, LikeOffsetsMoveAndScaleTheReferenceCurve) {
    struct Case {
        double minutes, multiplier, addition;
    };
    for (const Case c : {Case{0, 1, 0}, Case{45, 1, 0}, Case{-80, 0.7, 0}, Case{20, 1, 0.35}}) {
        SubordinateOffsets offsets;
        offsets.highMinutes = offsets.lowMinutes = c.minutes;
        offsets.highMultiplier = offsets.lowMultiplier = c.multiplier;
        offsets.highAddition = offsets.lowAddition = c.addition;
        for (double t = 0; t < 44712.0; t += 600) {
            const auto level = SubordinateLevelAt(DoubleLowEvents(), offsets, DoubleLowReference, t);
            ASSERT_TRUE(level.has_value()) << t;
            EXPECT_NEAR(*level, DoubleLowReference(t - c.minutes * 60) * c.multiplier + c.addition, 1e-9)
                << "offset " << c.minutes << " min at " << t;
        }
    }
}

// Unlike offsets: the curve meets every moved event, stays between the
// levels of the events around it, and keeps the double low water.
TEST(SubordinateLevels, UnlikeOffsetsMeetTheMovedEventsAndKeepTheShape) {
    SubordinateOffsets offsets;
    offsets.highMinutes = 25;
    offsets.lowMinutes = 70;
    offsets.highMultiplier = 1.3;
    offsets.lowMultiplier = 0.6;
    const std::vector<TideEvent> reference = DoubleLowEvents();
    for (const TideEvent& moved : ApplyOffsets(reference, offsets)) {
        const auto level = SubordinateLevelAt(reference, offsets, DoubleLowReference, moved.utcSeconds);
        ASSERT_TRUE(level.has_value()) << moved.utcSeconds;
        EXPECT_NEAR(*level, moved.level, 1e-9) << moved.utcSeconds;
    }
    // Between the two low waters of one trough the level rises and falls again.
    const double lowA = reference[1].utcSeconds + 70 * 60;
    const double lowB = reference[3].utcSeconds + 70 * 60;
    const auto middle = SubordinateLevelAt(reference, offsets, DoubleLowReference, (lowA + lowB) / 2);
    const auto low = SubordinateLevelAt(reference, offsets, DoubleLowReference, lowA);
    ASSERT_TRUE(middle && low);
    EXPECT_GT(*middle, *low + 0.05);
}

// Which turning points a subordinate curve keeps. Events an hour apart
// unless told; H high water, L low water, F and E maximum flood and ebb,
// S slack water.
TEST(SubordinateLevels, TheCurveKeepsOnlyRealTurns) {
    const auto events = [](const std::string& codes, std::vector<double> levels, std::vector<double> hours = {}) {
        std::vector<TideEvent> out;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const TideEventType type = codes[i] == 'H'   ? TideEventType::HighWater
                                       : codes[i] == 'L' ? TideEventType::LowWater
                                       : codes[i] == 'F' ? TideEventType::MaxFlood
                                       : codes[i] == 'E' ? TideEventType::MaxEbb
                                                         : TideEventType::SlackBeforeFlood;
            out.push_back({(hours.empty() ? double(i) : hours[i]) * 3600, levels[i], type});
        }
        return out;
    };
    const auto codes = [](const std::vector<TideEvent>& kept) {
        std::string text;
        for (const TideEvent& e : kept) text += EventCode(e.type) + std::to_string(static_cast<int>(e.utcSeconds / 3600));
        return text;
    };
    struct Case {
        const char* what;
        std::vector<TideEvent> events;
        RealTurns turns;
        std::string kept;
    };
    const Case cases[] = {
        // One turn of a ripple goes; the other, now standing well
        // apart from its neighbours, is a low water of its own.
        {"ripple", events("LHLHL", {0, 0.50, 0.496, 1.0, 0}), {0.01, 0}, "L0L2H3L4"},
        // Each drop joins its neighbours, measured afresh: the two low waters
        // a millimetre apart left then are one.
        {"measured afresh", events("HLHLH", {1.0, 0.5, 0.508, 0.501, 1.0}), {0.01, 0}, "H0L3H4"},
        // Two like turns closer than the gap: the lesser goes too.
        {"close like turns", events("LHLHL", {0, 0.50, 0.496, 1.0, 0}, {0, 1, 2, 9, 15}), {0.01, 0, 3 * 3600.0},
         "L0H9L15"},
        {"like turns far enough apart", events("LHLHL", {0, 0.50, 0.496, 1.0, 0}, {0, 4, 5, 12, 18}),
         {0.01, 0, 3 * 3600.0}, "L0L5H12L18"},
        // A ripple's two turns closer than the shortest turn: a stand, both go.
        {"stand", events("LHLHL", {0, 0.50, 0.496, 1.0, 0}, {0, 5, 5.5, 12, 18}), {0.01, 3600.0, 0}, "L0H12L18"},
        {"no stand", events("LHLHL", {0, 0.50, 0.496, 1.0, 0}, {0, 5, 6, 12, 18}), {0.01, 3600.0, 0},
         "L0L6H12L18"},
        // A double high water deeper than the smallest swing is real.
        {"double high water", events("LHLHL", {0, 1.0, 0.97, 1.02, 0}), {0.01, 0}, "L0H1L2H3L4"},
        // Slack waters and the ends stay; a turn between two slacks is
        // measured against them.
        {"current", events("ESFSES", {-0.005, 0, 0.004, 0, -1.0, 0}), {0.01, 0}, "E0S1S3E4S5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codes(WithoutRipples(c.events, c.turns)), c.kept) << c.what;
    }
}

// The shortest turn follows the fastest term; the gap between like turns
// the largest tidal term in the year (with its node factor), and is none
// where shallow-water terms make double tides.
TEST(SubordinateLevels, RealTurnsFollowTheReferencesLargestTerm) {
    const auto term = [](double speed, double amplitude, double factor2026) {
        return Constituent{speed, amplitude, 0, 2025, {0, 0, 0}, {1, factor2026, 1}};
    };
    constexpr double kM2 = 28.9841042, kK1 = 15.0410686, kO1 = 13.9430356, kM4 = 57.9682084, kSa = 0.0410686;
    struct Case {
        const char* what;
        std::vector<Constituent> terms;
        double gapHours;
        double fastestSpeed;  // of the terms with an amplitude
    };
    const Case cases[] = {
        {"semidiurnal", {term(kM2, 1.0, 1), term(kK1, 0.3, 1), term(kSa, 2.0, 1), term(kM4, 0, 1)}, 360 / kM2 / 3.7,
         kM2},
        {"diurnal", {term(kM2, 0.1, 1), term(kK1, 0.13, 1), term(kO1, 0.124, 1)}, 360 / kK1 / 3.7, kM2},
        {"node factor decides", {term(kK1, 0.13, 0.9), term(kO1, 0.124, 1.1)}, 360 / kO1 / 3.7, kK1},
        {"double tides", {term(kM2, 1.0, 1), term(kM4, 0.3, 1)}, 0, kM4},
    };
    for (const Case& c : cases) {
        HarmonicStation station;
        station.constituents = c.terms;
        const RealTurns turns = RealTurnsOf(station, 2026);
        EXPECT_DOUBLE_EQ(turns.smallestSwing, 0.01) << c.what;
        EXPECT_NEAR(turns.shortestTurnSeconds, 360 / c.fastestSpeed / 8 * 3600, 1e-6) << c.what;
        EXPECT_NEAR(turns.shortestLikeGapSeconds, c.gapHours * 3600, 1e-6) << c.what;
    }
}

TEST(SubordinateLevels, NothingBeyondTheEvents) {
    const SubordinateOffsets offsets;
    const std::vector<TideEvent> reference = DoubleLowEvents();
    EXPECT_FALSE(SubordinateLevelAt(reference, offsets, DoubleLowReference, reference.front().utcSeconds - 60));
    EXPECT_FALSE(SubordinateLevelAt(reference, offsets, DoubleLowReference, reference.back().utcSeconds + 60));
    EXPECT_FALSE(SubordinateLevelAt({}, offsets, DoubleLowReference, 0));
}

}  // namespace
}  // namespace corvane::tide
