/*
 * Checks the five-slot list of phase events that GetFullMoonDay builds for a month: events from
 * the phase table, converted to the month's local clock, with the first event after the month
 * added in the slot after the month's own events when there is room. Helpers render each slot as
 * compact text so a whole list compares as one vector. PhasesOf shares one table across all tests
 * and defaults to the table's last year with phase timing off. Cases cover events that cross a
 * month edge through the zone offset, the end of the table, the noon rule of phase timing, and
 * named zones whose offset changes within the month.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/MonthPrediction.h"

using namespace corvane;

namespace {

// The table is built once, on first use, as a function-local static, so every case reuses it
// instead of loading it again.
const PhaseTable& Table() {
    static const PhaseTable table = LoadPhaseTable();
    return table;
}

// "YYYYMMPDDHHMM" on the month's clock, empty for an empty slot.
std::string Entry(const std::optional<MonthPhase>& phase) {
    // An empty slot gives an empty string, which the expected vectors write as "".
    if (!phase) return {};
    const DateTime& t = phase->local;
    char text[32];
    // Fields are zero-padded around the phase letter from LetterOf. For example, First Quarter at
    // 06:16 on 7 March 2006 gives "200603F070616", 13 characters, which fit easily in the 32-byte
    // buffer.
    std::snprintf(text, sizeof text, "%04d%02d%c%02d%02d%02d", t.Year, t.Month, LetterOf(phase->event.phase), t.Day,
                  t.Hour, t.Minute);
    return text;
}

// Empty slots are kept as entries, so the comparison checks the position of each event and not
// only which events are present.
std::vector<std::string> Entries(const MonthPhaseList& list) {
    std::vector<std::string> entries;
    for (const std::optional<MonthPhase>& phase : list.Slots) entries.push_back(Entry(phase));
    return entries;
}

// Most cases vary only month, year and zone, so the last year and the timing take defaults here.
MonthPhaseList PhasesOf(int month, int year, const ZoneInForce& zone, int lastYear = PhaseTable::kLastYear,
                        PhaseTiming timing = PhaseTiming::Off) {
    return GetFullMoonDay(Table(), year, month, zone, timing, lastYear);
}

// The offset is given in minutes, so HoursEast(10) is 600 and HoursEast(-5) is -300.
ZoneInForce HoursEast(int hours) { return ZoneInForce(FixedZone({hours * 60, false})); }

}  // namespace

TEST(GetFullMoonDay, ConvertsToLocalTimeAndAppendsTheEventAfterTheMonth) {
    struct Case {
        const char* what;
        int year, month;
        int hoursEast;
        std::vector<std::string> slots;
        bool nextAvailable;
    };
    // If the month has three or four events, the following month's first event takes the next slot
    // and any remaining slot stays empty, as in February 2018. If the month has five events, there
    // is no room for it, as in January 2018. nextAvailable is false only for December 2100, the
    // table's last month.
    const Case cases[] = {
        {"worked example month", 2006, 3, 10,
         {"200603F070616", "200603M150935", "200603L230510", "200603N292015", "200604F052201"}, true},
        {"three events in UT get the first of March as a fourth", 2018, 2, 0,
         {"201802L071554", "201802N152105", "201802F230809", "201803M020051", ""}, true},
        {"five events in the month leave no slot for the next one", 2018, 1, 0,
         {"201801M020224", "201801L082225", "201801N170217", "201801F242220", "201801M311327"}, true},
        {"23:56 UT on the last day moves to 09:56 on the 1st", 2006, 9, 10,
         {"200609F010856", "200609M080442", "200609L142115", "200609N222145", "200609F302104"}, true},
        {"the same event is the one after a four-event August", 2006, 8, 10,
         {"200608F021846", "200608M092054", "200608L161151", "200608N240510", "200609F010856"}, true},
        {"02:00 UT on the 1st moves back to the previous month", 2012, 3, -5,
         {"201203M080440", "201203L142025", "201203N220937", "201203F301441", "201204M061419"}, true},
        {"and ends that month's list, with nothing after it", 2012, 2, -5,
         {"201202M071654", "201202L141204", "201202N211735", "201202F292022", ""}, true},
        {"nothing follows December 2100", 2100, 12, 0,
         {"210012N011300", "210012F081209", "210012M161700", "210012L240846", "210012N302356"}, false},
    };
    for (const Case& c : cases) {
        const MonthPhaseList list = PhasesOf(c.month, c.year, HoursEast(c.hoursEast));
        // The case text is streamed into each failure so a failing row can be identified.
        EXPECT_EQ(Entries(list), c.slots) << c.what;
        EXPECT_EQ(list.NextMonthAvailable, c.nextAvailable) << c.what;
    }
}

// With 2050 as the last year, December 2049 can still look into January 2050. With 2100 as the
// last year, each of January to November 2100 can look into its following month.
TEST(GetFullMoonDay, TheMonthBeforeTheLastYearStillGetsItsNextPhase) {
    EXPECT_TRUE(PhasesOf(12, 2049, HoursEast(0), 2050).NextMonthAvailable);
    for (int month = 1; month <= 11; ++month) {
        const MonthPhaseList list = PhasesOf(month, 2100, HoursEast(0), 2100);
        EXPECT_TRUE(list.NextMonthAvailable) << month;
        const auto ofMonth = [&](int m) {
            return std::count_if(list.Slots.begin(), list.Slots.end(), [&](const std::optional<MonthPhase>& phase) {
                return phase && phase->local.Month == m;
            });
        };
        // Only a month with fewer than five of its own events has room, and then exactly one slot
        // must hold an event dated in the following month.
        if (ofMonth(month) < 5) {
            EXPECT_EQ(ofMonth(month + 1), 1) << month;
        }
    }
}

// December of the last year has no following month in the table, yet its fourth slot still holds a
// December event.
TEST(GetFullMoonDay, LastYearEndsTheNextMonthLookup) {
    const MonthPhaseList list = PhasesOf(12, 2050, HoursEast(0), 2050);
    EXPECT_FALSE(list.NextMonthAvailable);
    EXPECT_EQ(list.Slots[3]->local.Month, 12);
}

// With timing On, a local time before 12:00 gives DayEarlier, exactly 12:00 gives None, and any
// later time gives DayLater: 11:59 is earlier and 12:01 is later. With timing Off the result is
// None at every hour.
TEST(GetFullMoonDay, PhaseTimingShiftsByTheSideOfNoon) {
    struct Case {
        int hour, minute;
        WindowShift shift;
    };
    for (const Case c : {Case{0, 0, WindowShift::DayEarlier}, Case{11, 59, WindowShift::DayEarlier},
                         Case{12, 0, WindowShift::None}, Case{12, 1, WindowShift::DayLater},
                         Case{23, 59, WindowShift::DayLater}}) {
        const DateTime local{2030, 4, 3, c.hour, c.minute};
        EXPECT_EQ(ShiftOfPhaseTime(local, PhaseTiming::On), c.shift) << c.hour << ":" << c.minute;
        EXPECT_EQ(ShiftOfPhaseTime(local, PhaseTiming::Off), WindowShift::None);
    }
}

TEST(GetFullMoonDay, OnlyAnEventOutsideTheMonthIsTheOneAfterIt) {
    // West of Greenwich March's first event moves into February and nothing
    // follows it in the list: all four slots lie in the month.
    const MonthPhaseList list = PhasesOf(2, 2012, HoursEast(-5));
    ASSERT_TRUE(list.Slots[3]);
    EXPECT_EQ(list.Slots[3]->event.phase, Phase::First);
    // In UT this First Quarter is March's first event, but at -5:00 it falls on 29 February, so it
    // counts as part of February and is not marked afterMonth.
    EXPECT_FALSE(list.Slots[3]->afterMonth);
    EXPECT_EQ(list.Slots[3]->local.Day, 29);
    EXPECT_FALSE(list.Slots[4]);
    // March 2006 at +10:00: the fifth slot is April's First Quarter.
    const MonthPhaseList march = PhasesOf(3, 2006, HoursEast(10), PhaseTable::kLastYear, PhaseTiming::On);
    EXPECT_TRUE(march.Slots[4]->afterMonth);
    // With timing On, April's First Quarter is at 22:01 local on the 5th, after noon, so it is
    // DayLater. March's first slot is at 06:16, before noon, so it is DayEarlier.
    EXPECT_EQ(march.Slots[4]->shift, WindowShift::DayLater);
    EXPECT_EQ(march.Slots[0]->shift, WindowShift::DayEarlier);
}

TEST(GetFullMoonDay, EachPhaseOfAMonthAcrossAChangeKeepsItsOwnOffset) {
    // Each month's first phase falls before the change, the rest after it.
    struct Case {
        const char* zone;
        int year, month;
        int minutesBefore, minutesAfter;
    };
    // The offsets are in minutes east, before and after the clock change. For example, Sydney goes
    // from 660 to 600.
    const Case cases[] = {
        {"Australia/Sydney", 2026, 4, 660, 600},
        {"Australia/Lord_Howe", 2026, 4, 660, 630},
        {"America/New_York", 2026, 3, -300, -240},
    };
    // The lists built with each fixed offset act as references. The named zone must match the
    // before-offset list in slot 1 and the after-offset list in slots 2 to 4.
    for (const Case& c : cases) {
        const auto fixed = [&](int minutes) {
            return Entries(PhasesOf(c.month, c.year, ZoneInForce(FixedZone({minutes, false}))));
        };
        const std::vector<std::string> before = fixed(c.minutesBefore);
        const std::vector<std::string> after = fixed(c.minutesAfter);
        const std::vector<std::string> named =
            Entries(PhasesOf(c.month, c.year, ZoneInForce({c.zone, {}})));
        EXPECT_EQ(named[0], before[0]) << c.zone;
        // Only indexes 1 to 3 are compared, so the fifth slot is not checked here.
        for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(named[i], after[i]) << c.zone << " slot " << i + 1;
        // The two offsets must give different first entries; otherwise the match on slot 1 would
        // not show that the zone used the earlier offset.
        EXPECT_NE(before[0], after[0]) << c.zone;
    }
}
