/*
 * Runs FindEvents on synthetic series whose level and slope are known in closed form. SeriesOf
 * builds a LevelSeries from a datum plus a sum of cosines, leaving the third member empty.
 * DenseExtrema finds turning points by brute force as a reference. The tests cover a turning point
 * that falls exactly on a sample, alternating highs and lows, flood, ebb and slack of currents,
 * and the half-open span.
 */
#include "tide/EventFinder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace corvane::tide {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kM2Seconds = 12.4206012 * 3600;
constexpr double kDay = 86400;

// A sum of cosines: amplitude, period in seconds, phase in radians.
struct Wave {
    double amplitude;
    double periodSeconds;
    double phase;
};

LevelSeries SeriesOf(std::vector<Wave> waves, double datum = 0) {
    auto level = [waves, datum](double t) {
        double sum = datum;
        for (const Wave& w : waves) sum += w.amplitude * std::cos(kTwoPi * t / w.periodSeconds + w.phase);
        return sum;
    };
    auto slope = [waves](double t) {
        double sum = 0;
        for (const Wave& w : waves) {
            // This is the derivative of the level divided by 2 pi: it has the same sign and the
            // same zeros as the true derivative.
            sum -= w.amplitude / w.periodSeconds * std::sin(kTwoPi * t / w.periodSeconds + w.phase);
        }
        return sum;
    };
    return {level, slope, {}};
}

// Extrema by brute force on a ten-second grid.
std::vector<double> DenseExtrema(const LevelSeries& series, double from, double to) {
    std::vector<double> times;
    for (double t = from; t < to; t += 10) {
        const double a = series.level(t - 10), b = series.level(t), c = series.level(t + 10);
        // The strict test on one side and the non-strict test on the other keep two equal
        // neighbouring samples from both counting. Times found this way are only as good as the 10
        // s grid.
        if ((b > a && b >= c) || (b < a && b <= c)) times.push_back(t);
    }
    return times;
}

TEST(EventFinder, TurningPointExactlyOnASampleIsFoundOnce) {
    // The search samples every two minutes from two minutes before the span.
    const double from = 7200;
    // 7200 - 120 + 5 x 120 = 7680 s. That is the sixth sample counting from 7080 s, so the slope
    // is exactly zero on a sample.
    const double onSample = from - 120 + 5 * 120;
    for (const double sign : {1.0, -1.0}) {
        // A parabola with its peak (sign 1) or trough (sign -1) at onSample. The slope, sign x
        // (onSample - t), is its exact derivative.
        const LevelSeries series{[=](double t) { return 1 - sign * (t - onSample) * (t - onSample) / 2; },
                                 [=](double t) { return sign * (onSample - t); },
                                 {}};
        const auto events = FindEvents(series, StationKind::Tide, from, from + 3600);
        ASSERT_EQ(events.size(), 1u) << sign;
        EXPECT_NEAR(events[0].utcSeconds, onSample, 1.0);
        EXPECT_EQ(events[0].type, sign > 0 ? TideEventType::HighWater : TideEventType::LowWater);
    }
}

TEST(EventFinder, PureCosineGivesHighsAtCrestsAndLowsBetween) {
    const auto events = FindEvents(SeriesOf({{1.0, kM2Seconds, 0}}, 2.0), StationKind::Tide, 1000, 1000 + 2 * kDay);
    ASSERT_EQ(events.size(), 7u);  // highs at 1..3 M2 periods, lows at 0.5..3.5
    for (std::size_t i = 0; i < events.size(); ++i) {
        // For 2 + cos, lows fall at odd half periods and highs at whole periods, so event i sits
        // at (i + 1) / 2 periods. For example, i = 0 is the low at 0.5 periods with level 1, and i
        // = 1 is the high at 1.0 with level 3.
        const double expected = kM2Seconds * (0.5 + 0.5 * static_cast<double>(i));
        EXPECT_NEAR(events[i].utcSeconds, expected, 1.0);
        const bool high = i % 2 == 1;
        EXPECT_EQ(events[i].type, high ? TideEventType::HighWater : TideEventType::LowWater);
        EXPECT_NEAR(events[i].level, high ? 3.0 : 1.0, 1e-6);
    }
}

TEST(EventFinder, MixedSemidiurnalMatchesDenseSearchAndAlternates) {
    // One semidiurnal, two diurnal and one quarter-diurnal term of unequal size. Successive highs
    // and lows therefore differ in height.
    const LevelSeries series = SeriesOf({{1.0, kM2Seconds, 0.3},
                                         {0.7, 23.9344696 * 3600, 1.1},
                                         {0.5, 25.8193417 * 3600, 2.0},
                                         {0.08, kM2Seconds / 2, 0.4}});
    const double from = 5000, to = from + 3 * kDay;
    const auto events = FindEvents(series, StationKind::Tide, from, to);
    const auto dense = DenseExtrema(series, from, to);
    ASSERT_EQ(events.size(), dense.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        // 15 s allows for the 10 s grid of the dense search.
        EXPECT_NEAR(events[i].utcSeconds, dense[i], 15.0);
        if (i > 0) {
            EXPECT_NE(events[i].type, events[i - 1].type);
            EXPECT_EQ(events[i].type == TideEventType::HighWater, events[i].level > events[i - 1].level);
        }
    }
}

TEST(EventFinder, CurrentHasSlackBetweenFloodAndEbb) {
    // 2 cos + 0.5: flood 2.5 knots, ebb -1.5 knots, slack where cos = -0.25.
    const auto events =
        FindEvents(SeriesOf({{2.0, kM2Seconds, 0}}, 0.5), StationKind::Current, -100, kM2Seconds - 100);
    std::vector<std::string> codes;
    for (const auto& e : events) codes.push_back(EventCode(e.type));
    EXPECT_THAT(codes, ::testing::ElementsAre("F", "S", "E", "S"));
    // Slack is where 2 cos x + 0.5 = 0, that is x = acos(-0.25), about 1.823 rad or 0.29 of a
    // period. The second slack is the mirror point at 1 - 0.29. Starting at -100 s keeps the crest
    // at t = 0 inside the span, so the flood comes first.
    const double slackAngle = std::acos(-0.25);
    EXPECT_NEAR(events[0].level, 2.5, 1e-6);
    EXPECT_NEAR(events[1].utcSeconds, slackAngle / kTwoPi * kM2Seconds, 1.0);
    EXPECT_EQ(events[1].type, TideEventType::SlackBeforeEbb);
    EXPECT_NEAR(events[2].level, -1.5, 1e-6);
    EXPECT_NEAR(events[3].utcSeconds, (1 - slackAngle / kTwoPi) * kM2Seconds, 1.0);
    EXPECT_EQ(events[3].type, TideEventType::SlackBeforeFlood);
    EXPECT_NEAR(events[3].level, 0.0, 1e-6);
}

TEST(EventFinder, CurrentThatNeverTurnsHasOnlyFloods) {
    // A datum of 1.5 over an amplitude of 1 keeps the speed between 0.5 and 2.5 knots. The current
    // never reaches zero, so no slack or ebb may appear.
    const auto events = FindEvents(SeriesOf({{1.0, kM2Seconds, 0}}, 1.5), StationKind::Current, 0, kDay);
    ASSERT_FALSE(events.empty());
    for (const auto& e : events) EXPECT_EQ(e.type, TideEventType::MaxFlood);
}

TEST(EventFinder, SpanIncludesItsStartAndExcludesItsEnd) {
    const LevelSeries series = SeriesOf({{1.0, kM2Seconds, 0}});
    const double high = kM2Seconds;
    // Starting 0.01 s before the crest keeps the high, while ending 0.5 s before it loses it: the
    // start is included and the end is not.
    const auto fromHigh = FindEvents(series, StationKind::Tide, high - 0.01, high + 3600);
    ASSERT_EQ(fromHigh.size(), 1u);
    EXPECT_EQ(fromHigh[0].type, TideEventType::HighWater);
    EXPECT_TRUE(FindEvents(series, StationKind::Tide, high - 3600, high - 0.5).empty());
}

}  // namespace
}  // namespace corvane::tide
