#include "format/ZoneTexts.h"

#include "base/CalendarDate.h"
#include "base/ShortText.h"

namespace corvane {

namespace {

std::string OffsetWithSaving(UtcOffset offset, bool daylightSaving) {
    return OffsetText(offset) + (daylightSaving ? ", daylight saving" : "");
}

std::string ClockText(const DateTime& local) { return TwoDigits(local.Hour) + ":" + TwoDigits(local.Minute); }

std::string ChangeText(const ZoneChange& change) {
    const UtcOffset before = change.Before.AsFixedOffset();
    const UtcOffset after = change.After.AsFixedOffset();
    // The clocks read the old offset up to the change and the new one from it.
    const DateTime from = ToLocal(change.At, before);
    const DateTime to = ToLocal(change.At, after);
    const bool forward = after.Total() > before.Total();
    return "On " + std::to_string(from.Day) + " " + std::string(kMonthNames[static_cast<std::size_t>(from.Month - 1)]) +
           " at " + ClockText(from) + " the clocks go " + (forward ? "forward" : "back") + " to " + ClockText(to) +
           " (" + OffsetWithSaving(after, change.After.DaylightSaving) + ")";
}

}  // namespace

MonthZoneTexts DescribeMonthZone(const ZoneInForce& zone, int year, int month) {
    MonthZoneTexts texts;
    const LocalDate first{year, month, 1};
    if (!zone.Rules()) {
        texts.InForce = "Fixed offset, " + OffsetWithSaving(zone.Choice().Fixed, zone.Choice().Fixed.DaylightSaving);
        texts.Clocks = {"The offset stays as set until you change it"};
        return texts;
    }
    const Instant noon = zone.UniversalOf({year, month, 1, 12, 0, 0});
    texts.InForce = zone.Choice().Name + ", " + OffsetWithSaving(zone.OffsetAt(noon), zone.DaylightSavingAt(noon));
    // A change where the clocks jump over midnight falls on no day's span but
    // starts the next: the offset differs from the one the day before ended on.
    const ZoneDay dayBefore = zone.Rules()->Day(first.PlusDays(-1));
    ZoneOffset before = dayBefore.Changes.empty() ? dayBefore.AtStart : dayBefore.Changes.back().After;
    const int days = DaysInGregorianMonth(year, month);
    for (int day = 0; day < days; ++day) {
        const ZoneDay zoneDay = zone.Rules()->Day(first.PlusDays(day));
        std::vector<ZoneChange> changes{{zoneDay.Start, before, zoneDay.AtStart}};
        changes.insert(changes.end(), zoneDay.Changes.begin(), zoneDay.Changes.end());
        for (const ZoneChange& change : changes) {
            // A new abbreviation alone moves no clock.
            if (change.After.East != change.Before.East) texts.Clocks.push_back(ChangeText(change));
        }
        before = changes.back().After;
    }
    if (texts.Clocks.empty()) texts.Clocks = {"No clock change this month"};
    return texts;
}

}  // namespace corvane
