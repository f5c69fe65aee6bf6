#include "core/MoonCycle.h"

#include <cmath>

#include "base/CalendarDate.h"
#include "base/CivilTime.h"
#include "base/Numbers.h"

namespace corvane {

namespace {

// A two-digit field of the event's "LDDHHMM".
int TwoDigits(const PhaseEvent& event, std::size_t at) {
    return static_cast<int>(ParseInteger(EventText(event).substr(at, 2), kDigitsOnly).value_or(0));
}

}  // namespace

int MoonAgeAtMonthStart(const PhaseTable& table, int year, int month, double zoneHours, int dayLightSaving) {
    if (year <= 0) return 0;
    const int previousMonth = month > 1 ? month - 1 : 12;
    const int previousYear = month > 1 ? year : year - 1;
    if (previousYear < PhaseTable::kFirstYear || previousYear > PhaseTable::kLastYear) return 0;

    const double shiftHours = zoneHours + dayLightSaving;
    for (int slot = PhaseTable::kSlots; slot >= 1; --slot) {
        const PhaseEvent& event = table.Event(slot, previousMonth, previousYear);
        if (event[0] != 'N') continue;
        const DateTime ut{previousYear, previousMonth, TwoDigits(event, 1), TwoDigits(event, 3),
                             TwoDigits(event, 5)};
        const DateTime local = Shifted(ut, std::chrono::seconds{std::llround(shiftHours * 3600)});
        return DaysInGregorianMonth(previousYear, previousMonth) - local.Day + 1;
    }
    return 0;
}

}  // namespace corvane
