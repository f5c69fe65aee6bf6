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
DayInstants::DayInstants(const DayResult& day)
    : date_(day.Day.Date), changeMinute_(day.Day.Clock.ChangeMinute) {
    const int changeBy = day.Day.Clock.ChangeBy;
    const bool changedByNoon = changeMinute_ <= 12 * 60;
    before_ = changedByNoon ? MovedBy(day.Zone, -changeBy) : MovedBy(day.Zone, 0);
    after_ = changedByNoon ? MovedBy(day.Zone, 0) : MovedBy(day.Zone, changeBy);
}

std::string DayInstants::Reading(long long minute) const {
    return IsoLocalTime(date_, minute, minute < changeMinute_ ? before_ : after_);
}

std::optional<std::string> DayInstants::Event(const astro::SkyEvent& event) const {
    if (!event.IsTime()) return std::nullopt;
    return Reading(event.Minute);
}

std::optional<IsoSpan> DayInstants::Period(const std::optional<solunar::PeriodTimes>& period) const {
    if (!period) return std::nullopt;
    // A period run on from the day before or into the next day over its
    // whole length may still start or end on this day: only a reading past
    // the other one lies on that day.
    const bool wraps = period->StartMinute >= period->EndMinute;
    if (period->Run == solunar::PeriodRun::FromDayBefore && wraps) {
        return IsoSpan{IsoLocalTime(date_.PlusDays(-1), period->StartMinute, before_), Reading(period->EndMinute)};
    }
    if (period->Run == solunar::PeriodRun::IntoNextDay && wraps) {
        return IsoSpan{Reading(period->StartMinute), IsoLocalTime(date_.PlusDays(1), period->EndMinute, after_)};
    }
    return IsoSpan{Reading(period->StartMinute), Reading(period->EndMinute)};
}

}  // namespace corvane::format
