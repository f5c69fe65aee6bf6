#pragma once

// A day's events and periods as ISO 8601 local times with the offset the
// clocks keep at each ("2026-06-21T05:12-07:00"), for programs. On a day the
// clocks change, a reading before the change carries the offset before it;
// a reading the clocks show twice is taken at its first showing.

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
    explicit DayInstants(const DayResult& day);

    // A minute of the day as its clocks read it.
    std::string Reading(long long minute) const;
    // None for a crossing that does not happen.
    std::optional<std::string> Event(const astro::SkyEvent& event) const;
    // A period begun the evening before or running into the next day has
    // its start or end on that day, when it reaches past midnight.
    std::optional<IsoSpan> Period(const std::optional<solunar::PeriodTimes>& period) const;

private:
    LocalDate date_;
    UtcOffset before_, after_;  // either side of the clocks' change; the same on other days
    int changeMinute_;          // the reading at which the clocks change
};

}  // namespace corvane::format
