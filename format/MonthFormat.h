#pragma once

// The month's results written for people and programs: one writer per form,
// shared by the command line and (later) printing, reports and export.

#include <array>
#include <ostream>
#include <string>

#include "core/MonthPrediction.h"

namespace corvane::format {

// What a month's text shows besides the prediction itself.
struct MonthHeading {
    UtcOffset Zone;  // in force on the month's first day
    PhaseTiming Timing = PhaseTiming::Off;
    std::string CategoryType;
    std::array<std::string, 4> CategoryNames;
    bool FixedCategoryType = false;
};
MonthHeading HeadingOf(const UserSettings& settings, const MonthRequest& request);

// The category digit of each day, "1" best .. "4" poorest.
std::string CategoryDigits(const MonthPrediction& month);

// One line of JSON: year, month, days, first weekday, phases, categories,
// moon ages and grey levels of the 42 cells.
void WriteMonthJson(const MonthPrediction& month, std::ostream& out);

// The phases and the calendar grid with each day's category digit or, for a
// fixed category type, grey level.
void WriteMonthText(const MonthPrediction& month, const MonthHeading& heading, std::ostream& out);

}  // namespace corvane::format
