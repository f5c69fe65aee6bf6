#pragma once

#include "base/CalendarDate.h"

// The month on show and how the two scroll bars move it. Plain logic, so
// the calendar's rules are tested without a window.
namespace corvane::ui {


// The year the calendar opens on: the current year within the supported years.
int ClampDisplayYear(int currentYear);

struct MonthOnShow {
    int monthIndex = 0;  // 0 = January
    int year = kSupportedYears.First;
};

// The month after the month scroll bar moved to `scrollValue` (-1..12) while
// `year` was on show: -1 and 12 step into the neighbouring year, except at
// the ends of the displayable years where the month stays.
MonthOnShow StepMonth(int scrollValue, int year);

// The year scroll bar's value v shows the year 2000 + v.
inline int YearOfScroll(int scrollValue) { return 2000 + scrollValue; }
inline int ScrollOfYear(int year) { return year - 2000; }

}  // namespace corvane::ui
