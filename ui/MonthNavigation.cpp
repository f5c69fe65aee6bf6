/*
 * Window-free month stepping: StepMonth turns bar values -1 and 12 into the neighbouring year,
 * held at the supported years' ends, and ClampDisplayYear bounds a year likewise.
 */
#include "ui/MonthNavigation.h"

#include <algorithm>

namespace corvane::ui {

int ClampDisplayYear(int currentYear) {
    return std::clamp(currentYear, kSupportedYears.First, kSupportedYears.Last);
}

MonthOnShow StepMonth(int scrollValue, int year) {
    if (scrollValue < 0) {
        return year <= kSupportedYears.First ? MonthOnShow{0, year} : MonthOnShow{11, year - 1};
    }
    if (scrollValue > 11) {
        return year >= kSupportedYears.Last ? MonthOnShow{11, year} : MonthOnShow{0, year + 1};
    }
    return {scrollValue, year};
}

}  // namespace corvane::ui
