#pragma once

// Each outing set beside what the predictions said of its day: the
// category, the period it was fished in, and the setting's day.

#include <span>
#include <vector>

#include "journal/DayContext.h"

namespace corvane::journal {

enum class OutingPeriod { Major, Minor, None };

// Major when at least half of the outing's time lies inside one of the day's
// major periods, else minor when at least half lies inside one of its minor
// periods.
OutingPeriod PeriodOf(int startMinute, double hours, const DayContext& day);

struct RatedOuting {
    double Hours = 0;
    int Catch = 0;
    int Category = 4;
    OutingPeriod Period = OutingPeriod::None;
    std::optional<PhaseDay> Slot;
};

// Asks `days` once for each date and place the outings share.
std::vector<RatedOuting> RateOutings(std::span<const Outing> outings, const DayContextSource& days);

}  // namespace corvane::journal
