#pragma once

// A day's events and periods as ISO 8601 local times with the offset the
// clocks keep at each ("2026-06-21T05:12-07:00"), for programs. On a day the
// clocks change, a time before the change carries the offset before it. Of
// a reading the clocks show twice, the moon's events and the periods are
// told apart by the minutes since the day's first instant; any other (a
// sun's event, which falls in those night hours nowhere) is taken at its
// first showing.

#include <optional>
#include <string>

#include "astro/SkyEvent.h"
#include "format/DayFormat.h"
#include "solunar/SolunarPeriods.h"

namespace corvane::format {

// The clock reading `minute` minutes after the date's midnight (1440 and
// beyond fall on the days after, negative minutes on the days before).
std::string IsoLocalTime(const LocalDate& date, long long minute, UtcOffset offset);

struct IsoSpan {
    std::string Start, End;
};

class DayInstants {
public:
    explicit DayInstants(const day::DayResult& day);

    // A minute of the day as its clocks read it.
    std::string Reading(long long minute) const;
    // None for a crossing that does not happen.
    std::optional<std::string> Event(const astro::SkyEvent& event) const;
    std::optional<std::string> MoonEvent(const astro::SkyEvent& event) const;
    // One of the day's periods (&SolunarPeriods::Major1 ...); one begun the
    // evening before or running into the next day has its start or end on
    // that day when it reaches past midnight.
    std::optional<IsoSpan> Period(std::optional<solunar::PeriodTimes> solunar::SolunarPeriods::*which) const;

private:
    // A minute since the day's first instant, within the day.
    std::string Elapsed(int minute) const;

    LocalDate date_;
    UtcOffset before_, after_;  // either side of the clocks' change; the same on other days
    solunar::DayClock clock_;
    solunar::PeriodCentres centres_;
    solunar::SolunarPeriods periods_;  // in minutes since the day's first instant
};

}  // namespace corvane::format
