#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/MonthPrediction.h"

using namespace corvane;

namespace {

const PhaseTable& Table() {
    static const PhaseTable table = LoadPhaseTable();
    return table;
}

std::vector<std::string> Entries(const MonthPhaseList& list) {
    std::vector<std::string> entries;
    for (const MonthPhaseEntry& entry : list.Slots) entries.push_back(entry);
    return entries;
}

ZoneInForce HoursEast(int hours) { return ZoneInForce(FixedZone({hours * 60, false})); }

}  // namespace

TEST(BuildMonthPhaseList, ConvertsToLocalTimeAndAppendsTheEventAfterTheMonth) {
    struct Case {
        const char* what;
        int year, month;
        int hoursEast;
        std::vector<std::string> slots;
        bool nextAvailable;
    };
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
        const MonthPhaseList list = BuildMonthPhaseList(Table(), c.month, c.year, HoursEast(c.hoursEast));
        EXPECT_EQ(Entries(list), c.slots) << c.what;
        EXPECT_EQ(list.NextMonthAvailable, c.nextAvailable) << c.what;
    }
}

TEST(BuildMonthPhaseList, TheMonthBeforeTheLastYearStillGetsItsNextPhase) {
    EXPECT_TRUE(BuildMonthPhaseList(Table(), 12, 2049, HoursEast(0), 2050).NextMonthAvailable);
    for (int month = 1; month <= 11; ++month) {
        const MonthPhaseList list = BuildMonthPhaseList(Table(), month, 2100, HoursEast(0), 2100);
        EXPECT_TRUE(list.NextMonthAvailable) << month;
        const auto ofMonth = [&](int m) {
            return std::count_if(list.Slots.begin(), list.Slots.end(), [&](const MonthPhaseEntry& entry) {
                return !entry.empty() && EntryInstant(entry).Month == m;
            });
        };
        if (ofMonth(month) < 5) {
            EXPECT_EQ(ofMonth(month + 1), 1) << month;
        }
    }
}

TEST(BuildMonthPhaseList, LastYearEndsTheNextMonthLookup) {
    const MonthPhaseList list = BuildMonthPhaseList(Table(), 12, 2050, HoursEast(0), 2050);
    EXPECT_FALSE(list.NextMonthAvailable);
    EXPECT_EQ(EntryInstant(list.Slots[3]).Month, 12);
}

TEST(GetFullMoonDay, SlotsCarryNameDayTimeAndTimingMark) {
    MonthPhaseList list;
    list.Year = 2030;
    list.Month = 4;
    list.Slots = {FormatMonthPhaseEntry({2030, 4, 3, 11, 59}, 'N'), FormatMonthPhaseEntry({2030, 4, 10, 12, 0}, 'F'),
                  FormatMonthPhaseEntry({2030, 4, 18, 12, 1}, 'M'), FormatMonthPhaseEntry({2030, 4, 25, 0, 0}, 'L'),
                  FormatMonthPhaseEntry({2030, 5, 2, 23, 59}, 'N')};

    const PhaseSlots on = GetFullMoonDay(list, "Y");
    const char* names[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter", "New Moon > Month"};
    const char* marks[] = {"<", "", ">", "<", ">"};
    const int days[] = {3, 10, 18, 25, 2};
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(on[j].PhaseName, names[j]);
        EXPECT_EQ(on[j].TimingMark, marks[j]);
        EXPECT_EQ(on[j].Day, days[j]);
    }
    EXPECT_EQ(on[0].TimeText, "11:59");
    EXPECT_EQ(on[0].Letter, "N");

    for (const PhaseSlot& slot : GetFullMoonDay(list, "N")) EXPECT_EQ(slot.TimingMark, "");

    list.Slots[4].clear();
    const PhaseSlots four = GetFullMoonDay(list, "Y");
    EXPECT_EQ(four[4].PhaseName, "");
    EXPECT_EQ(four[4].TimingMark, "");
}

TEST(GetFullMoonDay, OnlyAnEventOutsideTheMonthIsTheOneAfterIt) {
    // West of Greenwich March's first event moves into February and nothing
    // follows it in the list: all four slots lie in the month.
    const PhaseTable table = LoadPhaseTable();
    const PhaseSlots slots = GetFullMoonDay(BuildMonthPhaseList(table, 2, 2012, HoursEast(-5)), "N");
    EXPECT_EQ(slots[3].PhaseName, "First Quarter");
    EXPECT_EQ(slots[3].Day, 29);
    EXPECT_EQ(slots[4].PhaseName, "");
}

TEST(BuildMonthPhaseList, EachPhaseOfAMonthAcrossAChangeKeepsItsOwnOffset) {
    // Each month's first phase falls before the change, the rest after it.
    struct Case {
        const char* zone;
        int year, month;
        int minutesBefore, minutesAfter;
    };
    const Case cases[] = {
        {"Australia/Sydney", 2026, 4, 660, 600},
        {"Australia/Lord_Howe", 2026, 4, 660, 630},
        {"America/New_York", 2026, 3, -300, -240},
    };
    for (const Case& c : cases) {
        const auto fixed = [&](int minutes) {
            return Entries(BuildMonthPhaseList(Table(), c.month, c.year, ZoneInForce(FixedZone({minutes, false}))));
        };
        const std::vector<std::string> before = fixed(c.minutesBefore);
        const std::vector<std::string> after = fixed(c.minutesAfter);
        const std::vector<std::string> named =
            Entries(BuildMonthPhaseList(Table(), c.month, c.year, ZoneInForce({c.zone, {}})));
        EXPECT_EQ(named[0], before[0]) << c.zone;
        for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(named[i], after[i]) << c.zone << " slot " << i + 1;
        EXPECT_NE(before[0], after[0]) << c.zone;
    }
}
