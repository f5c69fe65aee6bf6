#pragma once

// Computing a day, or every day of a span, at the settings' place from the
// month the calendar predicts for it.

#include <functional>
#include <optional>
#include <vector>

#include "base/Result.h"
#include "core/MonthPrediction.h"
#include "day/DayResult.h"

namespace corvane::day {

// What the day is computed from: the settings' place, hemisphere, time of
// day and period lengths, and the moon age and phases of `month` (the
// calendar's month of that date).
solunar::DayRequest DayRequestOf(const DaySettings& settings, const LocalDate& date, const MonthPrediction& month);
// The same without a month, for a day the calendar does not show: the
// caller gives its moon age.
solunar::DayRequest DayRequestOf(const DaySettings& settings, const LocalDate& date);

// The day at the settings' place, from the month the calendar predicts for it.
DayResult ComputeDayResult(const DaySettings& settings, const LocalDate& date);

// The number of days from `from` to `to` inclusive; refuses a reversed span,
// one longer than five years, or dates outside the supported years.
Result<int> TableDayCount(const LocalDate& from, const LocalDate& to);

// Told the days done and the total after each day; returning false stops.
using TableProgress = std::function<bool(int done, int total)>;

// The span's days, or nothing when `progress` stopped it. The span must have
// passed TableDayCount.
std::optional<std::vector<TableDay>> ComputeTable(const DaySettings& settings, const LocalDate& from,
                                                  const LocalDate& to, const TableProgress& progress = {});

}  // namespace corvane::day
