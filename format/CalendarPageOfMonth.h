#pragma once

// The texts of the month's calendar page (files/CalendarPage.h): what each
// day's box says, the title and the key.

#include <array>
#include <span>

#include "core/MonthPrediction.h"
#include "files/CalendarPage.h"
#include "format/SolunarTable.h"

namespace corvane::format {

// The page of `month` from its computed days (with their tides where they
// were asked for) and the category colours (red in the low byte, best first).
files::CalendarPage CalendarPageOf(const MonthPrediction& month, std::span<const day::TableDay> days,
                                   const UserSettings& settings, const std::array<int, 4>& colors);

}  // namespace corvane::format
