#include "format/DayInstants.h"

#include <cstdio>

#include "core/ZoneInForce.h"

namespace corvane::format {

namespace {

constexpr long long kMinutesPerDay = 24 * 60;

UtcOffset MovedBy(UtcOffset offset, int minutes) {
    return {static_cast<int>(offset.Total().count()) + minutes, false};
}

}  // namespace

std::string IsoLocalTime(const LocalDate& date, long long minute, UtcOffset offset) {
    long long days = minute / kMinutesPerDay;
    long long rest = minute % kMinutesPerDay;
    if (rest < 0) {
        rest += kMinutesPerDay;
        --days;
    }
    const LocalDate day = date.PlusDays(static_cast<int>(days));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02lld:%02lld", day.Year, day.Month, day.Day,
                  rest / 60, rest % 60);
    return text + OffsetText(offset);
}

// The day's offset is the one at its noon: on a day the clocks change before
// noon it is the offset after the change, otherwise the one before it.
DayInstants::DayInstants(const day::DayResult& day)
    : date_(day.Day.Date), clock_(day.Day.Clock), centres_(day.Day.Centres),
      periods_(clock_.ChangeBy == 0 ? day.Day.Periods : solunar::ElapsedPeriodsOf(day.Day, day.Lengths)) {
    const bool changedByNoon = clock_.ChangeMinute <= 12 * 60;
    before_ = MovedBy(day.NoonOffset, changedByNoon ? -clock_.ChangeBy : 0);
    after_ = MovedBy(day.NoonOffset, changedByNoon ? 0 : clock_.ChangeBy);
}

std::string DayInstants::Reading(long long minute) const {
    return IsoLocalTime(date_, minute, minute < clock_.ChangeMinute ? before_ : after_);
}

std::string DayInstants::Elapsed(int minute) const {
    return IsoLocalTime(date_, clock_.ClockMinute(minute), minute < clock_.ChangeMinute ? before_ : after_);
}

std::optional<std::string> DayInstants::Event(const astro::SkyEvent& event) const {
    if (!event.IsTime()) return std::nullopt;
    return Reading(event.Minute);
}

std::optional<std::string> DayInstants::MoonEvent(const astro::SkyEvent& event) const {
    if (!event.IsTime()) return std::nullopt;
    // The moon's rise, set and meridian crossings are the periods' centres,
    // kept in minutes since the day's first instant.
    for (const auto* kind : {&centres_.Major, &centres_.Minor}) {
        for (const std::optional<int>& centre : *kind) {
            if (centre && *centre >= clock_.ChangeMinute && *centre < clock_.Length() &&
                clock_.ClockMinute(*centre) == event.Minute) {
                return Elapsed(*centre);
            }
        }
    }
    return Reading(event.Minute);
}

std::optional<IsoSpan> DayInstants::Period(std::optional<solunar::PeriodTimes> solunar::SolunarPeriods::*which) const {
    const std::optional<solunar::PeriodTimes>& period = periods_.*which;
    if (!period) return std::nullopt;
    // A period run on from the day before or into the next day over its
    // whole length may still start or end on this day: only a reading past
    // the other one lies on that day.
    const bool wraps = period->StartMinute >= period->EndMinute;
    if (period->Run == solunar::PeriodRun::FromDayBefore && wraps) {
        return IsoSpan{IsoLocalTime(date_.PlusDays(-1), period->StartMinute, before_), Elapsed(period->EndMinute)};
    }
    if (period->Run == solunar::PeriodRun::IntoNextDay && wraps) {
        return IsoSpan{Elapsed(period->StartMinute), IsoLocalTime(date_.PlusDays(1), period->EndMinute, after_)};
    }
    return IsoSpan{Elapsed(period->StartMinute), Elapsed(period->EndMinute)};
}

}  // namespace corvane::format
