#include <gtest/gtest.h>

#include <string>

#include "base/CalendarDate.h"
#include "core/PhaseTable.h"

using namespace corvane;

namespace {

int TwoDigits(std::string_view text, std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

TEST(PhaseTable, HoldsEveryPhaseOnceInTimeOrder) {
    const PhaseTable table = LoadPhaseTable();
    const std::string cycle = "MLNF";
    int events = 0;
    int februariesWithThree = 0;
    std::size_t expectedLetter = 0;  // the span opens with a Full Moon
    std::string first, last;
    long long previousMinute = -1;
    for (int year = PhaseTable::kFirstYear; year <= PhaseTable::kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            int inMonth = 0;
            for (int slot = 1; slot <= PhaseTable::kSlots; ++slot) {
                const PhaseEvent& event = table.Event(slot, month, year);
                if (IsEmptyEvent(event)) {
                    // Every slot after the month's last event is all NUL.
                    for (int later = slot; later <= PhaseTable::kSlots; ++later) {
                        for (char c : table.Event(later, month, year)) EXPECT_EQ(c, '\0');
                    }
                    break;
                }
                const std::string_view text = EventText(event);
                ASSERT_EQ(text[0], cycle[expectedLetter]) << year << "-" << month << " slot " << slot;
                expectedLetter = (expectedLetter + 1) % cycle.size();
                const int day = TwoDigits(text, 1), hour = TwoDigits(text, 3), minute = TwoDigits(text, 5);
                ASSERT_TRUE(day >= 1 && day <= DaysInGregorianMonth(year, month) && hour < 24 && minute < 60) << text;
                const long long minuteOfSpan = (((year * 12LL + month) * 31 + day) * 24 + hour) * 60 + minute;
                EXPECT_GT(minuteOfSpan, previousMinute) << text;
                previousMinute = minuteOfSpan;
                if (first.empty()) first = text;
                last = text;
                ++inMonth;
                ++events;
            }
            EXPECT_GE(inMonth, month == 2 ? 3 : 4) << year << "-" << month;
            if (inMonth == 3) ++februariesWithThree;
        }
    }
    EXPECT_EQ(events, 5047);
    EXPECT_EQ(februariesWithThree, 18);
    EXPECT_EQ(first.substr(0, 3), "M02");
    EXPECT_EQ(last, "N302356");
}

TEST(PhaseTable, ThreeBlocksFillTheirOwnYears) {
    PhaseTable table;
    InitializePhaseArray2(table);
    EXPECT_TRUE(IsEmptyEvent(table.Event(1, 12, 2033)));
    EXPECT_FALSE(IsEmptyEvent(table.Event(1, 1, 2034)));
    EXPECT_FALSE(IsEmptyEvent(table.Event(1, 12, 2066)));
    EXPECT_TRUE(IsEmptyEvent(table.Event(1, 1, 2067)));
}
