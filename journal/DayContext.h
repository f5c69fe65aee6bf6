#pragma once

// What the predictions say about one day at one place, as the journal's
// evidence needs it: the day's category, the phase and day of its setting
// that rated it, and its major and minor periods. The caller computes it, so
// that the journal depends on no particular way of predicting a day.

#include <functional>
#include <optional>
#include <vector>

#include "base/CivilTime.h"
#include "core/Phase.h"
#include "journal/Outing.h"

namespace corvane::journal {

// Minutes from the day's local midnight; a period that began the evening
// before starts below 0, one running into the next day ends after 1440.
struct MinuteSpan {
    double Start = 0;
    double End = 0;
};

struct DayContext {
    int Category = 4;  // 1 best .. 4 poorest
    // The setting's day that gave the category; none when the rating filled
    // the day in from its neighbours.
    std::optional<PhaseDay> Slot;
    std::vector<MinuteSpan> Major, Minor;
};

using DayContextSource = std::function<DayContext(const LocalDate& date, const Site& place)>;

}  // namespace corvane::journal
