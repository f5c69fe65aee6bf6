#include "astro/MoonTransit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Places.h"
#include "astro/MoonRiseSet.h"
#include "astro/TimeText.h"

namespace corvane::astro {
namespace {

// The window's order: the day's rise and set first, then the transit with the window check on.
TransitState StateForDay(const Place& place, int year, int month, int day) {
    const MoonRiseSetEvents riseSet = MoonRiseSet(place, {year, month, day});
    TransitState state;
    state.MoonRise = riseSet.MoonRise;
    state.MoonSet = riseSet.MoonSet;
    return state;
}

// A crossing as the windows would show it; empty before a search set it.
std::string Shown(const std::optional<SkyEvent>& crossing) { return crossing ? MoonEventText(*crossing) : ""; }

SkyEvent At(int hour, int minute) { return SkyEvent::AtMinute(hour * 60 + minute); }
constexpr SkyEvent kNone{};
constexpr SkyEvent kAlwaysUp = SkyEvent::Always(true);
constexpr SkyEvent kAlwaysDown = SkyEvent::Always(false);

TEST(FindMoonTransit, PublishedExamples) {
    const struct {
        const char* name;
        Place place;
        int year, month, day;
        const char* transit;
        const char* up;
        const char* down;
    } cases[] = {
        // The north crossing of that night fell on the previous day; the south one is outside the window.
        {"Sydney 15 March", test::kSydney, 2006, 3, 15, "- - - -", "00:00", "- - - -"},
        {"Sydney 20 March", test::kSydney, 2006, 3, 20, "03:21", "03:21", ""},
        // Taken from the 180-degree crossing.
        {"London", test::kLondon, 2006, 3, 15, "00:15", "- - - -", "00:15"},
        {"40 N", test::kForty, 2006, 7, 4, "18:45", "00:00", "18:45"},
    };
    for (const auto& c : cases) {
        TransitState state = StateForDay(c.place, c.year, c.month, c.day);
        EXPECT_EQ(MoonEventText(FindMoonTransit(c.place, {c.year, c.month, c.day}, state)), c.transit) << c.name;
        EXPECT_EQ(Shown(state.MoonUpTime), c.up) << c.name;
        EXPECT_EQ(Shown(state.MoonDownTime), c.down) << c.name;
        // A repeated search from the same state gives the same.
        TransitState again = StateForDay(c.place, c.year, c.month, c.day);
        EXPECT_EQ(MoonEventText(FindMoonTransit(c.place, {c.year, c.month, c.day}, again)), c.transit) << c.name;
    }
}

TEST(FindAzimuthCrossing, WithoutChecksFindsTheHalfHourMiddle) {
    TransitState state = StateForDay(test::kSydney, 2006, 3, 15);
    state.TransitWindowCheck = false;
    state.TransitSeparationCheck = false;
    EXPECT_EQ(MoonEventText(FindAzimuthCrossing(test::kSydney, {2006, 3, 15}, state, 180)), "12:15");
    EXPECT_EQ(Shown(state.MoonDownTime), "12:15");
}

TEST(FindAzimuthCrossing, MidnightCrossingIsMovedToOneMinutePast) {
    // A rise-to-set window that admits no sample leaves no bracket: the search
    // halves at midnight, where the moon stands within 6 degrees of south.
    TransitState state;
    state.MoonRise = At(5, 0);
    state.MoonSet = At(6, 0);
    EXPECT_EQ(MoonEventText(FindAzimuthCrossing(test::kLondon, {2006, 3, 15}, state, 180)), "00:01");
}

TEST(TransitAccepted, RiseToSetWindow) {
    const struct {
        SkyEvent rise;
        SkyEvent set;
        SkyEvent candidate;
        bool accepted;
    } cases[] = {
        {At(5, 50), At(7, 30), At(5, 59), false},  // same hour as the rise
        {At(5, 50), At(7, 30), At(6, 10), true},
        {At(5, 50), At(6, 40), At(6, 10), false},  // same hour as the set
        {kNone, At(14, 20), At(1, 0), true},
        {kNone, At(14, 20), At(13, 59), true},
        {kNone, At(14, 20), At(0, 30), false},  // hour 0 is not above r = 0
        {kNone, At(14, 20), At(14, 0), false},
        {kAlwaysDown, kAlwaysDown, At(1, 0), true},  // r = 0, s = 99
        {kAlwaysDown, kAlwaysDown, At(23, 59), true},
        {kAlwaysUp, kAlwaysUp, At(0, 59), false},
        {At(18, 23), At(5, 48), At(19, 0), true},   // set before rise: up after the rise
        {At(18, 23), At(5, 48), At(4, 10), true},   // ... and before the set
        {At(18, 23), At(5, 48), At(12, 15), false},
        {At(18, 23), At(5, 48), At(18, 40), false},  // ... but not in the rise hour itself
        {At(0, 0), At(10, 0), At(5, 0), true},      // a rise at 00:00 counts as 24: up before the set
        {At(0, 0), At(10, 0), At(11, 0), false},
        {At(10, 0), At(0, 0), At(15, 0), true},     // a set at 00:00 counts as 24
        {At(10, 0), At(14, 0), kNone, false},
        {kNone, kAlwaysDown, At(0, 0), false},
    };
    for (const auto& c : cases) {
        TransitState state;
        state.MoonRise = c.rise;
        state.MoonSet = c.set;
        EXPECT_EQ(TransitAccepted(state, c.candidate), c.accepted)
            << MoonEventText(c.rise) << " / " << MoonEventText(c.set) << " : " << MoonEventText(c.candidate);
    }
}

TEST(TransitAccepted, SeparationFromAnExcludedCrossing) {
    TransitState state;
    state.TransitWindowCheck = false;
    state.TransitSeparationCheck = true;
    state.TransitExclusionTime = At(3, 21);
    for (const SkyEvent& rejected : {At(0, 30), At(3, 21), At(7, 59)}) {
        EXPECT_FALSE(TransitAccepted(state, rejected)) << MoonEventText(rejected);
    }
    for (const SkyEvent& accepted : {At(8, 0), At(23, 10)}) {
        EXPECT_TRUE(TransitAccepted(state, accepted)) << MoonEventText(accepted);
    }

    for (const std::optional<SkyEvent>& noTime : {std::optional<SkyEvent>{}, std::optional<SkyEvent>{kNone}}) {
        state.TransitExclusionTime = noTime;  // reads as hour 0
        EXPECT_FALSE(TransitAccepted(state, At(4, 59)));
        EXPECT_TRUE(TransitAccepted(state, At(5, 0)));
    }

    state.TransitSeparationCheck = false;
    EXPECT_TRUE(TransitAccepted(state, At(3, 21)));
    EXPECT_FALSE(TransitAccepted(state, At(0, 0)));
    EXPECT_FALSE(TransitAccepted(state, kNone));
}

// The searches pass over half-hour samples whose estimates settle their
// comparisons: an estimate out by more than it owns to would move a crossing.
// Places from the pole to the tropics, where the moon passes near the zenith,
// over the years the program covers.
TEST(MoonAzimuthSampler, EstimatesLieWithinTheirUncertainty) {
    const Place places[] = {test::kSydney, test::kSydneySummerTime, test::kNorthCape, {-89, 0, {0, false}},
                            {5, -75, {-300, false}}, {-20, 57.5, {240, false}}};
    int estimated = 0;
    for (const Place& place : places) {
        for (int year = 2001; year <= 2100; year += 11) {
            for (int month = 1; month <= 12; month += 2) {
                MoonAzimuthSampler azimuth(place, LocalDate{year, month, 7 + month});
                for (int slot = 0; slot < 49; ++slot) {
                    const MoonAzimuthSampler::Estimate estimate = azimuth.EstimateAtMinutes(slot * 30.0);
                    const double exact = azimuth.AtMinutes(slot * 30.0);
                    const double error = std::fabs(std::remainder(estimate.azimuth - exact, 360.0));
                    ASSERT_LE(error, estimate.uncertainty / 4) << year << "-" << month << " slot " << slot;
                    if (estimate.uncertainty < 360) ++estimated;
                    // Once computed, the minute is exact.
                    EXPECT_EQ(azimuth.EstimateAtMinutes(slot * 30.0).uncertainty, 0);
                }
            }
        }
    }
    EXPECT_GT(estimated, 3000);
}

}  // namespace
}  // namespace corvane::astro
