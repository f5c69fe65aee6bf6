/*
 * Gives the moon's age on a month's first day from the previous month's last tabled New Moon, read
 * on local clocks.
 */
#include "core/MoonCycle.h"

#include <cmath>

#include "base/CalendarDate.h"
#include "base/CivilTime.h"

namespace corvane {

int MoonAgeAtMonthStart(const PhaseTable& table, int year, int month, double zoneHours, int dayLightSaving) {
    if (year <= 0) return 0;
    const int previousMonth = month > 1 ? month - 1 : 12;
    const int previousYear = month > 1 ? year : year - 1;
    if (!PhaseTable::Holds(previousYear)) return 0;

    const double shiftHours = zoneHours + dayLightSaving;
    // Slots are scanned latest first, so the first New Moon met is the month's last; one on local
    // day 28 of a 31-day month gives 31 - 28 + 1 = 4.
    for (int slot = PhaseTable::kSlots; slot >= 1; --slot) {
        const std::optional<PhaseEvent>& event = table.Event(slot, previousMonth, previousYear);
        if (!event || event->phase != Phase::New) continue;
        const DateTime local =
            DateTimeOf(event->instant + std::chrono::seconds{std::llround(shiftHours * 3600)});
        return DaysInMonth(previousYear, previousMonth) - local.Day + 1;
    }
    return 0;
}

}  // namespace corvane
