/*
 * Checks the loaded phase table. For every year it covers, each month's slots hold events in the
 * cycle order NextPhase gives, starting from a Full Moon. The events are packed from slot 1 with
 * no gaps, each is dated in UT inside its own month, and each is strictly later than the event
 * before it. Totals and the first and last events are pinned. Further tests check that
 * InitializePhaseArray2 fills only 2034 to 2066, and that a text which does not parse as an event
 * leaves its slot empty.
 */
#include <gtest/gtest.h>

#include "core/PhaseTable.h"

using namespace corvane;

TEST(PhaseTable, HoldsEveryPhaseOnceInTimeOrderInsideItsMonth) {
    const PhaseTable table = LoadPhaseTable();
    int events = 0;
    int februariesWithThree = 0;
    Phase expected = Phase::Full;  // the span opens with a Full Moon
    std::optional<PhaseEvent> first, last;
    for (int year = PhaseTable::kFirstYear; year <= PhaseTable::kLastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            int inMonth = 0;
            for (int slot = 1; slot <= PhaseTable::kSlots; ++slot) {
                const std::optional<PhaseEvent>& event = table.Event(slot, month, year);
                // The first empty slot ends the month. The inner loop confirms that no event
                // follows it.
                if (!event) {
                    // Every slot after the month's last event is empty.
                    for (int later = slot; later <= PhaseTable::kSlots; ++later) {
                        EXPECT_FALSE(table.Event(later, month, year)) << year << "-" << month;
                    }
                    break;
                }
                // ASSERT stops at the first phase out of order, because every expectation after it
                // would be off by one.
                ASSERT_EQ(event->phase, expected) << year << "-" << month << " slot " << slot;
                expected = NextPhase(expected);
                const DateTime universal = DateTimeOf(event->instant);
                ASSERT_EQ(universal.Year, year);
                ASSERT_EQ(universal.Month, month);
                if (last) {
                    EXPECT_GT(event->instant, last->instant);
                }
                if (!first) first = event;
                last = event;
                ++inMonth;
                ++events;
            }
            // Every month must hold at least four events, and February at least three. Since only
            // February may have three, each month counted on the next line is a February.
            EXPECT_GE(inMonth, month == 2 ? 3 : 4) << year << "-" << month;
            if (inMonth == 3) ++februariesWithThree;
        }
    }
    EXPECT_EQ(events, 5047);
    EXPECT_EQ(februariesWithThree, 18);
    EXPECT_EQ(DateTimeOf(first->instant).Day, 2);
    EXPECT_EQ(last->phase, Phase::New);
    EXPECT_EQ(DateTimeOf(last->instant), (DateTime{2100, 12, 30, 23, 56, 0}));
}

TEST(PhaseTable, ThreeBlocksFillTheirOwnYears) {
    PhaseTable table;
    InitializePhaseArray2(table);
    EXPECT_FALSE(table.Event(1, 12, 2033));
    EXPECT_TRUE(table.Event(1, 1, 2034));
    EXPECT_TRUE(table.Event(1, 12, 2066));
    EXPECT_FALSE(table.Event(1, 1, 2067));
}

TEST(PhaseTable, ATextThatIsNoEventLeavesTheSlotEmpty) {
    PhaseTable table;
    // The rejected texts are: empty, an unknown letter, too short, a non-digit, and too long. The
    // slot is filled with a valid event first, so an empty result shows that the bad text cleared
    // it.
    for (const char* text : {"", "X101010", "M1010", "M10a010", "N10101000"}) {
        table.SetEvent(1, 1, 2000, "M101010");
        table.SetEvent(1, 1, 2000, text);
        EXPECT_FALSE(table.Event(1, 1, 2000)) << text;
    }
}
