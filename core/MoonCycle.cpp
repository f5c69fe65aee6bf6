#include "core/MoonCycle.h"

#include <cmath>

#include "core/CalendarDate.h"
#include "core/CivilTime.h"

namespace corvane {

namespace {

int TwoDigits(const PhaseEvent& event, std::size_t at) { return (event[at] - '0') * 10 + (event[at + 1] - '0'); }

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

std::string MoonPhaseName(int age) {
    if (age == 0) return "New";
    if (age >= 1 && age <= 6) return "Waxing Crescent";
    if (age >= 7 && age <= 13) return "Waxing Gibbous";
    if (age >= 14 && age <= 21) return "Waning Gibbous";
    if (age >= 22 && age <= 29) return "Waning Crescent";
    return {};
}

}  // namespace corvane
