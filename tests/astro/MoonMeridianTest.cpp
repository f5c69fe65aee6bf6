#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Places.h"
#include "astro/MoonMeridian.h"

namespace corvane::astro {
namespace {

struct EphemerisCrossing {
    int Hour, Minute, Second;
    bool Upper;
};

struct CrossingDay {
    const char* Name;
    Observer Where;
    int OffsetMinutes;  // the clocks' whole offset that day
    LocalDate Date;
    std::vector<EphemerisCrossing> Crossings;
};

constexpr Observer kSeattle{47.6062, -122.3321};
constexpr Observer kReykjavik{64.1466, -21.9426};
constexpr Observer kTromso{69.6492, 18.9553};
constexpr Observer kSydney{-33.8688, 151.2093};

// The moon's transits (hour angle 0) and antitransits (12 h) between the
// local midnights of each day, from PyEphem 4.1.4 (python3-ephem): an
// Observer at the place with pressure 0, next_transit and next_antitransit
// of ephem.Moon() stepped from the first midnight to the next, and each
// instant read in the zone's clock (zoneinfo). Days of one and of two
// crossings at both latitudes, the moon up all day and down all day at
// Tromso in December, and crossings within minutes of either midnight.
const std::vector<CrossingDay> kDays = {
    {"Seattle 2026-12-23", kSeattle, -480, {2026, 12, 23}, {{11, 53, 53, false}}},
    {"Seattle 2026-12-17", kSeattle, -480, {2026, 12, 17}, {{6, 18, 55, false}, {18, 40, 40, true}}},
    {"Seattle 2026-09-26", kSeattle, -420, {2026, 9, 26}, {{0, 39, 11, true}, {13, 1, 53, false}}},
    {"Seattle 2026-01-17", kSeattle, -480, {2026, 1, 17}, {{11, 32, 41, true}, {23, 58, 31, false}}},
    {"Reykjavik 2026-01-01", kReykjavik, 0, {2026, 1, 1}, {{11, 30, 45, false}}},
    {"Reykjavik 2026-06-01", kReykjavik, 0, {2026, 6, 1}, {{1, 57, 20, true}, {14, 23, 0, false}}},
    {"Reykjavik 2026-03-17", kReykjavik, 0, {2026, 3, 17}, {{0, 0, 29, false}, {12, 23, 39, true}}},
    {"Tromso 2026-01-03", kTromso, 60, {2026, 1, 3}, {{11, 52, 38, false}}},
    {"Tromso 2026-06-01", kTromso, 120, {2026, 6, 1}, {{1, 7, 56, true}, {13, 33, 34, false}}},
    {"Tromso 2026-02-02", kTromso, 60, {2026, 2, 2}, {{0, 2, 26, true}, {12, 28, 37, false}}},
    {"Tromso 2026-12-24", kTromso, 60, {2026, 12, 24}, {{12, 9, 50, false}}},
    {"Tromso 2026-12-09", kTromso, 60, {2026, 12, 9}, {{11, 55, 7, true}}},
    {"Sydney 2026-01-02", kSydney, 660, {2026, 1, 2}, {{11, 32, 43, false}}},
    {"Sydney 2026-06-01", kSydney, 600, {2026, 6, 1}, {{0, 0, 14, true}, {12, 25, 42, false}}},
    {"Sydney 2026-12-23", kSydney, 660, {2026, 12, 23}, {{11, 48, 11, false}}},
};

TEST(MoonMeridianCrossings, MatchAnIndependentEphemerisToTheMinute) {
    for (const CrossingDay& day : kDays) {
        SCOPED_TRACE(day.Name);
        const std::vector<MeridianCrossing> found =
            MoonMeridianCrossings(day.Where, test::OnClock(day.Date, day.OffsetMinutes / 60.0));
        ASSERT_EQ(found.size(), day.Crossings.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            const EphemerisCrossing& want = day.Crossings[i];
            EXPECT_EQ(found[i].Upper, want.Upper) << i;
            const double wantMinute = want.Hour * 60 + want.Minute + want.Second / 60.0;
            EXPECT_LE(std::abs(found[i].Minute - wantMinute), 1.0) << i << ": found minute " << found[i].Minute;
        }
    }
}

// A crossing in the first seconds of the day is shown at 00:00, on this day.
TEST(MoonMeridianCrossings, ACrossingJustAfterMidnightIsAtMidnight) {
    const std::vector<MeridianCrossing> found = MoonMeridianCrossings(kSydney, test::OnClock({2026, 6, 1}, 10));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), (MeridianCrossing{0, true}));
}

// A longer span (a day the clocks go back) reaches the crossing the next
// day's first minutes hold.
TEST(MoonMeridianCrossings, TheSpanIsTheDaysOwnLength) {
    const UtTime midnight = test::OnClock({2026, 9, 25}, -7);
    const std::vector<MeridianCrossing> day = MoonMeridianCrossings(kSeattle, midnight);
    const std::vector<MeridianCrossing> longer = MoonMeridianCrossings(kSeattle, midnight, 25 * 60);
    ASSERT_EQ(longer.size(), day.size() + 1);
    EXPECT_TRUE(longer.back().Upper);
    EXPECT_GE(longer.back().Minute, 24 * 60);
}

// A window that starts off a UT midnight and runs 23, 24 or 25 hours holds
// the crossings one search over three whole UT days finds in it, counted from
// the window's own start: nothing of the start is read as a clock.
TEST(MoonMeridianCrossings, AWindowHoldsTheCrossingsOfItsSpanOfTime) {
    const LocalDate date{2026, 3, 17};
    const UtTime dayBefore{date.PlusDays(-1), 0};
    const std::vector<MeridianCrossing> all = MoonMeridianCrossings(kReykjavik, dayBefore, 3 * 24 * 60);
    const struct {
        double startHours;  // after the date's 0h UT
        int minutes;
    } windows[] = {{-10.5, 23 * 60}, {-10.5, 25 * 60}, {7, 24 * 60}, {0, 24 * 60}, {-13.75, 25 * 60}};
    for (const auto& w : windows) {
        SCOPED_TRACE(testing::Message() << w.startHours << " h, " << w.minutes << " min");
        const int startMinute = static_cast<int>((w.startHours + 24) * 60);
        std::vector<MeridianCrossing> expected;
        for (const MeridianCrossing& c : all) {
            if (c.Minute >= startMinute && c.Minute < startMinute + w.minutes) {
                expected.push_back({c.Minute - startMinute, c.Upper});
            }
        }
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(MoonMeridianCrossings(kReykjavik, {date, w.startHours}, w.minutes), expected);
    }
}

}  // namespace
}  // namespace corvane::astro
