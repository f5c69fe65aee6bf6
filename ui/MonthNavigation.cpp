#include "ui/MonthNavigation.h"

#include "base/CalendarDate.h"

namespace corvane::ui {

int DaysInMonth(int monthIndex, int year) { return DaysInCalendarMonth(year, monthIndex + 1); }

int ClampDisplayYear(int currentYear, int lastYear) {
    if (currentYear <= kFirstShownYear) return kFirstShownYear;
    if (currentYear >= lastYear) return lastYear;
    return currentYear;
}

MonthOnShow StepMonth(int scrollValue, int year, int lastYear) {
    if (scrollValue < 0) {
        return year <= kFirstShownYear ? MonthOnShow{0, year} : MonthOnShow{11, year - 1};
    }
    if (scrollValue > 11) {
        return year >= lastYear ? MonthOnShow{11, year} : MonthOnShow{0, year + 1};
    }
    return {scrollValue, year};
}

}  // namespace corvane::ui
