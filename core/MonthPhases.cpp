/*
 * Picks a month's principal phases on the calendar's clock and answers questions about them.
 * GetFullMoonDay gathers the previous month's last event, the month's own and the next month's
 * first. It converts each to local time with the offset in force at its instant and tags it with
 * the window shift that phase timing gives. It then fills the slots with the in-month events and
 * marks the next one after as afterMonth. PhaseOnDay and the colouring skip that marked slot.
 * SettingOf maps a phase to its settings string, and IsFixedCategoryType tests the category name.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "base/ShortText.h"
#include "core/MonthPrediction.h"

namespace corvane {

namespace {

bool InMonth(const DateTime& local, int year, int month) { return local.Year == year && local.Month == month; }

bool IsAfter(const DateTime& local, int year, int month) {
    return local.Year > year || (local.Year == year && local.Month > month);
}

}  // namespace

WindowShift ShiftOfPhaseTime(const DateTime& local, PhaseTiming timing) {
    // Only PhaseTiming::On shifts; exactly noon (minute 720) gives no shift, 11:59 a day earlier
    // and 12:01 a day later.
    if (timing != PhaseTiming::On) return WindowShift::None;
    const int minute = local.MinuteOfDay();
    if (minute < 12 * 60) return WindowShift::DayEarlier;
    if (minute > 12 * 60) return WindowShift::DayLater;
    return WindowShift::None;
}

MonthPhaseList GetFullMoonDay(const PhaseTable& table, int year, int month, const ZoneInForce& zone,
                             PhaseTiming timing, int lastYear) {
    MonthPhaseList list;
    // Out of range gives every slot empty and NextMonthAvailable false.
    if (!PhaseTable::Holds(year) || month < 1 || month > 12) return list;

    // The events that can fall in the month on its clock (the previous
    // month's last, the month's own, the next month's first), each in the
    // offset in force at its own instant.
    std::vector<MonthPhase> events;
    const auto add = [&](const PhaseEvent& event) {
        const DateTime local = zone.LocalTime(event.instant);
        events.push_back({event, local, false, ShiftOfPhaseTime(local, timing)});
    };
    const int previousMonth = month > 1 ? month - 1 : 12;
    const int previousYear = month > 1 ? year : year - 1;
    if (PhaseTable::Holds(previousYear)) {
        // Searches down from the last slot to slot 3 for the previous month's latest event and
        // keeps only that one.
        for (int slot = PhaseTable::kSlots; slot >= 3; --slot) {
            if (const auto& event = table.Event(slot, previousMonth, previousYear)) {
                add(*event);
                break;
            }
        }
    }
    for (int slot = 1; slot <= PhaseTable::kSlots; ++slot) {
        if (const auto& event = table.Event(slot, month, year)) add(*event);
    }
    const int nextMonth = month < 12 ? month + 1 : 1;
    const int nextYear = month < 12 ? year : year + 1;
    // lastYear defaults to the table's last year, so a caller can cap it lower; the flag is set
    // even when the next month's slot 1 is empty.
    if (nextYear <= lastYear && PhaseTable::Holds(nextYear)) {
        if (const auto& event = table.Event(1, nextMonth, nextYear)) add(*event);
        list.NextMonthAvailable = true;
    }

    std::size_t filled = 0;
    for (const MonthPhase& event : events) {
        // The filled check keeps more than five in-month events from overrunning the slots.
        if (filled < list.Slots.size() && InMonth(event.local, year, month)) list.Slots[filled++] = event;
    }
    // Then the first event after the month, unless the month's five slots are full.
    if (filled < list.Slots.size()) {
        // Events were gathered previous, own, next, so the first match after the month is the
        // earliest gathered one after it.
        const auto after = std::find_if(events.begin(), events.end(),
                                        [&](const MonthPhase& event) { return IsAfter(event.local, year, month); });
        if (after != events.end()) {
            list.Slots[filled] = *after;
            // Marked so PhaseOnDay and the cell colouring, which read only the day of month,
            // ignore a day belonging to the next month.
            list.Slots[filled]->afterMonth = true;
        }
    }
    return list;
}

const std::string& SettingOf(const PhaseSettings& settings, Phase phase) {
    switch (phase) {
        case Phase::Full: return settings.Full;
        case Phase::Last: return settings.Last;
        case Phase::New: return settings.New;
        case Phase::First: return settings.First;
    }
    // Only reached for a value outside the four enumerators.
    return settings.Full;
}

std::string& SettingOf(PhaseSettings& settings, Phase phase) {
    // The non-const overload reuses the const one; the cast only removes the const this call added
    // to an object passed in as non-const.
    return const_cast<std::string&>(SettingOf(std::as_const(settings), phase));
}

std::optional<Phase> PhaseOnDay(const MonthPhases& phases, int day) {
    for (const std::optional<MonthPhase>& phase : phases) {
        // Without the afterMonth test, a phase on the 3rd of the next month would be reported on
        // day 3 of this one.
        if (phase && !phase->afterMonth && phase->local.Day == day) return phase->event.phase;
    }
    return std::nullopt;
}

bool IsFixedCategoryType(std::string_view categoryType) {
    // Trimmed, then upper-cased byte by byte through unsigned char so bytes above 127 reach
    // toupper as non-negative values; " astronomy " matches.
    std::string upper(TrimBlanks(categoryType));
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "ILLUMINATION" || upper == "ASTRONOMY" || upper == "PHOTOGRAPHY";
}

}  // namespace corvane
