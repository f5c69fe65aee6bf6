#include "astro/MoonTransit.h"

#include <gtest/gtest.h>

#include "Places.h"
#include "astro/MoonRiseSet.h"

namespace corvane::astro {
namespace {

// The window's order: the day's rise and set first, then the transit with the window check on.
TransitState StateForDay(const Place& place, int year, int month, int day) {
    const MoonRiseSetTexts riseSet = MoonRiseSet(year, month, day, place);
    TransitState state;
    state.MoonRiseText = riseSet.MoonRiseText;
    state.MoonSetText = riseSet.MoonSetText;
    return state;
}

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
        EXPECT_EQ(FindMoonTransit(state, c.year, c.month, c.day, c.place), c.transit) << c.name;
        EXPECT_EQ(state.MoonUpTime, c.up) << c.name;
        EXPECT_EQ(state.MoonDownTime, c.down) << c.name;
        // A repeated search from the same state gives the same.
        TransitState again = StateForDay(c.place, c.year, c.month, c.day);
        EXPECT_EQ(FindMoonTransit(again, c.year, c.month, c.day, c.place), c.transit) << c.name;
    }
}

TEST(FindAzimuthCrossing, WithoutChecksFindsTheHalfHourMiddle) {
    TransitState state = StateForDay(test::kSydney, 2006, 3, 15);
    state.TransitWindowCheck = false;
    state.TransitSeparationCheck = false;
    EXPECT_EQ(FindAzimuthCrossing(state, 180, 2006, 3, 15, test::kSydney), "12:15");
    EXPECT_EQ(state.MoonDownTime, "12:15");
}

TEST(FindAzimuthCrossing, MidnightCrossingIsMovedToOneMinutePast) {
    // A rise-to-set window that admits no sample leaves no bracket: the search
    // halves at midnight, where the moon stands within 6 degrees of south.
    TransitState state;
    state.MoonRiseText = "05:00";
    state.MoonSetText = "06:00";
    EXPECT_EQ(FindAzimuthCrossing(state, 180, 2006, 3, 15, test::kLondon), "00:01");
}

TEST(TransitAccepted, RiseToSetWindow) {
    const struct {
        const char* rise;
        const char* set;
        const char* candidate;
        bool accepted;
    } cases[] = {
        {"05:50", "07:30", "05:59", false},  // same hour as the rise
        {"05:50", "07:30", "06:10", true},
        {"05:50", "06:40", "06:10", false},  // same hour as the set
        {"- - - -", "14:20", "01:00", true},
        {"- - - -", "14:20", "13:59", true},
        {"- - - -", "14:20", "00:30", false},  // hour 0 is not above r = 0
        {"- - - -", "14:20", "14:00", false},
        {"____", "____", "01:00", true},      // r = 0, s = 99
        {"____", "____", "23:59", true},
        {"****", "****", "00:59", false},
        {"18:23", "05:48", "19:00", true},    // set before rise: up after the rise
        {"18:23", "05:48", "04:10", true},    // ... and before the set
        {"18:23", "05:48", "12:15", false},
        {"18:23", "05:48", "18:40", false},   // ... but not in the rise hour itself
        {"00:00", "10:00", "05:00", true},    // a rise at 00:00 counts as 24: up before the set
        {"00:00", "10:00", "11:00", false},
        {"10:00", "00:00", "15:00", true},    // a set at 00:00 counts as 24
        {"10:00", "14:00", "- - - -", false},
        {"- - - -", "____", "00:00", false},
    };
    for (const auto& c : cases) {
        TransitState state;
        state.MoonRiseText = c.rise;
        state.MoonSetText = c.set;
        EXPECT_EQ(TransitAccepted(state, c.candidate), c.accepted)
            << c.rise << " / " << c.set << " : " << c.candidate;
    }
}

TEST(TransitAccepted, SeparationFromAnExcludedCrossing) {
    TransitState state;
    state.TransitWindowCheck = false;
    state.TransitSeparationCheck = true;
    state.TransitExclusionTime = "03:21";
    for (const char* rejected : {"00:30", "03:21", "07:59"}) EXPECT_FALSE(TransitAccepted(state, rejected)) << rejected;
    for (const char* accepted : {"08:00", "23:10"}) EXPECT_TRUE(TransitAccepted(state, accepted)) << accepted;

    state.TransitExclusionTime.clear();  // reads as hour 0
    EXPECT_FALSE(TransitAccepted(state, "04:59"));
    EXPECT_TRUE(TransitAccepted(state, "05:00"));

    state.TransitSeparationCheck = false;
    EXPECT_TRUE(TransitAccepted(state, "03:21"));
    EXPECT_FALSE(TransitAccepted(state, "00:00"));
    EXPECT_FALSE(TransitAccepted(state, "- - - -"));
}

}  // namespace
}  // namespace corvane::astro
