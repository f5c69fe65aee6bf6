/*
 * Builds a month's phase list in text form, each event as a 13-character entry: year, month, a
 * letter, day, hour and minute. Events are gathered in UT (the previous month's last, the month's
 * own, the next month's first) and converted one by one to local time. The ones landing in the
 * month then fill the slots, followed by the first one after it. EntryInstant and EntryLetter read
 * the entries back at fixed offsets, so they must stay in step with FormatMonthPhaseEntry's
 * format.
 */
#include <array>
#include <cstdio>

#include "core/MonthPrediction.h"
#include "base/Numbers.h"

namespace corvane {

namespace {

// A field of the table's fixed-width texts, all digits.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // A field that does not parse reads as 0 rather than failing.
    return static_cast<int>(ParseInteger(text.substr(at, count), kDigitsOnly).value_or(0));
}

bool InTable(int year) { return year >= PhaseTable::kFirstYear && year <= PhaseTable::kLastYear; }

bool IsAfter(const DateTime& instant, int year, int month) {
    return instant.Year > year || (instant.Year == year && instant.Month > month);
}

}  // namespace

MonthPhaseEntry FormatMonthPhaseEntry(const DateTime& t, char letter) {
    char text[32];
    // For example year 2024, month 3, letter X, the 25th at 07:00 gives "202403X250700".
    std::snprintf(text, sizeof text, "%04d%02d%c%02d%02d%02d", t.Year, t.Month, letter, t.Day, t.Hour, t.Minute);
    return text;
}

// The letter sits at index 6; an entry of any other length, such as one with a five-digit year,
// gives '\0'.
char EntryLetter(const MonthPhaseEntry& entry) { return entry.size() == 13 ? entry[6] : '\0'; }

DateTime EntryInstant(const MonthPhaseEntry& entry) {
    return {Digits(entry, 0, 4), Digits(entry, 4, 2), Digits(entry, 7, 2), Digits(entry, 9, 2), Digits(entry, 11, 2)};
}

MonthPhaseList BuildMonthPhaseList(const PhaseTable& table, int month, int displayYear, const ZoneInForce& zone,
                                   int lastYear) {
    MonthPhaseList list;
    list.Year = displayYear;
    list.Month = month;
    // A month or year outside the table gives an empty list with only the year and month set.
    if (!InTable(displayYear) || month < 1 || month > 12) return list;

    // The UT events that can fall in the month in local time: the previous
    // month's last, the month's own, the next month's first.
    std::array<MonthPhaseEntry, 8> work;
    std::size_t used = 0;
    const auto add = [&](const PhaseEvent& event, int year, int m) {
        if (IsEmptyEvent(event)) return;
        // The event text holds day, hour and minute at offsets 1, 3 and 5; year and month come
        // from where the event sits in the table.
        const DateTime ut{year, m, Digits(EventText(event), 1, 2), Digits(EventText(event), 3, 2),
                             Digits(EventText(event), 5, 2)};
        work[used++] = FormatMonthPhaseEntry(ut, event[0]);
    };

    // January's previous month is December of the year before.
    const int previousMonth = month > 1 ? month - 1 : 12;
    const int previousYear = month > 1 ? displayYear : displayYear - 1;
    if (InTable(previousYear)) {
        // Walks down from the last slot to slot 3 so the previous month's latest event is taken;
        // slots 1 and 2 are not searched.
        for (int slot = PhaseTable::kSlots; slot >= 3; --slot) {
            const PhaseEvent& event = table.Event(slot, previousMonth, previousYear);
            if (!IsEmptyEvent(event)) {
                add(event, previousYear, previousMonth);
                break;
            }
        }
    }
    for (int slot = 1; slot <= PhaseTable::kSlots; ++slot) add(table.Event(slot, month, displayYear), displayYear, month);
    const int nextMonth = month < 12 ? month + 1 : 1;
    const int nextYear = month < 12 ? displayYear : displayYear + 1;
    // NextMonthAvailable is set whenever the next month's year is in range, even if its slot 1 is
    // empty.
    if (nextYear <= lastYear && InTable(nextYear)) {
        add(table.Event(1, nextMonth, nextYear), nextYear, nextMonth);
        list.NextMonthAvailable = true;
    }

    // Each event in the offset in force at its own instant.
    for (std::size_t i = 0; i < used; ++i) {
        // Each entry uses the offset in force at its own instant, so an event can cross midnight
        // or the month's edge; e.g. 23:30 UT on the 31st at UT+1 becomes 00:30 on the 1st of the
        // next month.
        work[i] = FormatMonthPhaseEntry(zone.LocalTime(InstantOf(EntryInstant(work[i]))), EntryLetter(work[i]));
    }

    std::size_t filled = 0;
    // Slots fill in gathering order and stop at the list's capacity, so surplus in-month events
    // are dropped.
    for (std::size_t i = 0; i < used && filled < list.Slots.size(); ++i) {
        const DateTime local = EntryInstant(work[i]);
        if (local.Year == displayYear && local.Month == month) list.Slots[filled++] = work[i];
    }
    // Then the first event after the month, unless the month's five slots are full.
    if (filled < list.Slots.size()) {
        for (std::size_t i = 0; i < used; ++i) {
            // Takes the earliest gathered entry whose local date lies after the month;
            // previous-month entries that stay before it are passed over.
            if (IsAfter(EntryInstant(work[i]), displayYear, month)) {
                list.Slots[filled] = work[i];
                break;
            }
        }
    }
    return list;
}

}  // namespace corvane
