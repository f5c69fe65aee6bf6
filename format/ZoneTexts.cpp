#include "format/ZoneTexts.h"

#include "base/CalendarDate.h"

namespace corvane {

namespace {

MonthClockChange ClockChangeOf(const ZoneChange& change) {
    const UtcOffset before = change.Before.AsFixedOffset();
    const UtcOffset after = change.After.AsFixedOffset();
    // The clocks read the old offset up to the change and the new one from it.
    return {ToLocal(change.At, before), ToLocal(change.At, after), after.Total() > before.Total(), after,
            change.After.DaylightSaving};
}

}  // namespace

MonthZone MonthZoneOf(const ZoneInForce& zone, int year, int month) {
    MonthZone shown;
    if (!zone.Rules()) {
        shown.Fixed = true;
        shown.Offset = zone.Choice().Fixed;
        shown.DaylightSaving = zone.Choice().Fixed.DaylightSaving;
        return shown;
    }
    const Instant noon = zone.UniversalOf({year, month, 1, 12, 0, 0});
    shown.Name = zone.Choice().Name;
    shown.Offset = zone.OffsetAt(noon);
    shown.DaylightSaving = zone.DaylightSavingAt(noon);
    // A change where the clocks jump over midnight falls on no day's span but
    // starts the next: the offset differs from the one the day before ended on.
    const LocalDate first{year, month, 1};
    const ZoneDay dayBefore = zone.Rules()->Day(first.PlusDays(-1));
    ZoneOffset before = dayBefore.Changes.empty() ? dayBefore.AtStart : dayBefore.Changes.back().After;
    const int days = DaysInMonth(year, month);
    for (int day = 0; day < days; ++day) {
        const ZoneDay zoneDay = zone.Rules()->Day(first.PlusDays(day));
        std::vector<ZoneChange> changes{{zoneDay.Start, before, zoneDay.AtStart}};
        changes.insert(changes.end(), zoneDay.Changes.begin(), zoneDay.Changes.end());
        for (const ZoneChange& change : changes) {
            // A new abbreviation alone moves no clock.
            if (change.After.East != change.Before.East) shown.Changes.push_back(ClockChangeOf(change));
        }
        before = changes.back().After;
    }
    return shown;
}

}  // namespace corvane
