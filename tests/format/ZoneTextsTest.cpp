/*
 * Checks what MonthZoneOf reports for a month's calendar: the offset and daylight saving in force
 * at noon on the 1st, whether the zone is a fixed offset, and each clock change inside the month.
 * Short folds a change into one string so a whole month compares against a list, with OffsetText
 * giving each offset as sign, hours and minutes.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "format/ZoneTexts.h"

using namespace corvane;

namespace {

// A change in short, as the cases below spell it: "5/4 03:00 > 02:00 +10:00",
// with " DST" when the clocks then keep daylight saving.
std::string Short(const MonthClockChange& change) {
    char clocks[32];
    // Day before month, then the clock the change leaves and the one it lands on, with '<' when
    // the clocks go forward.
    std::snprintf(clocks, sizeof clocks, "%d/%d %02d:%02d %c %02d:%02d ", change.From.Day, change.From.Month,
                  change.From.Hour, change.From.Minute, change.Forward ? '<' : '>', change.To.Hour, change.To.Minute);
    return clocks + OffsetText(change.After) + (change.DaylightSavingAfter ? " DST" : "");
}

}  // namespace

TEST(MonthZoneOf, OffsetOnTheFirstDayAndEachChangeOfTheMonth) {
    struct Case {
        const char* zone;
        int year, month;
        std::string offset;  // in force at noon on the 1st
        bool daylightSaving;
        std::vector<std::string> changes;  // "<" the clocks go forward, ">" back
    };
    // For example Sydney's April starts at +11:00 with daylight saving, and on the 5th at 03:00
    // the clocks go back to 02:00 and +10:00 without it.
    const Case cases[] = {
        {"Australia/Sydney", 2026, 12, "+11:00", true, {}},
        {"Australia/Sydney", 2026, 7, "+10:00", false, {}},
        {"Australia/Sydney", 2026, 4, "+11:00", true, {"5/4 03:00 > 02:00 +10:00"}},
        {"Australia/Sydney", 2026, 10, "+10:00", false, {"4/10 02:00 < 03:00 +11:00 DST"}},
        // Lord Howe moves half an hour.
        {"Australia/Lord_Howe", 2026, 4, "+11:00", true, {"5/4 02:00 > 01:30 +10:30"}},
        {"Europe/London", 2026, 3, "+00:00", false, {"29/3 01:00 < 02:00 +01:00 DST"}},
        {"Asia/Kathmandu", 2026, 4, "+05:45", false, {}},
        // Santiago's clocks go back across midnight and jump over it.
        {"America/Santiago", 2026, 4, "-03:00", true, {"5/4 00:00 > 23:00 -04:00"}},
        {"America/Santiago", 2026, 9, "-04:00", false, {"6/9 00:00 < 01:00 -03:00 DST"}},
        {"Pacific/Apia", 2026, 1, "+13:00", false, {}},
    };
    for (const Case& c : cases) {
        // Each zone here is named, with an empty fixed offset beside it, so none may report Fixed.
        const MonthZone shown = MonthZoneOf(ZoneInForce({c.zone, {}}), c.year, c.month);
        EXPECT_FALSE(shown.Fixed);
        EXPECT_EQ(shown.Name, c.zone);
        EXPECT_EQ(OffsetText(shown.Offset), c.offset) << c.zone << " " << c.month;
        EXPECT_EQ(shown.DaylightSaving, c.daylightSaving) << c.zone << " " << c.month;
        std::vector<std::string> changes;
        for (const MonthClockChange& change : shown.Changes) changes.push_back(Short(change));
        EXPECT_EQ(changes, c.changes) << c.zone << " " << c.month;
    }
}

TEST(MonthZoneOf, TheFixedOffsetStaysAsSet) {
    // A fixed 600 minutes with daylight saving shows as +11:00, the saving hour added, while -210
    // minutes without it shows as -03:30; a fixed offset has no changes in the month.
    const MonthZone east = MonthZoneOf(ZoneInForce(FixedZone({600, true})), 2026, 4);
    EXPECT_TRUE(east.Fixed);
    EXPECT_EQ(OffsetText(east.Offset), "+11:00");
    EXPECT_TRUE(east.DaylightSaving);
    const MonthZone west = MonthZoneOf(ZoneInForce(FixedZone({-210, false})), 2026, 4);
    EXPECT_EQ(OffsetText(west.Offset), "-03:30");
    EXPECT_TRUE(west.Changes.empty());
}
