#include "ui/MonthNavigation.h"

#include <cctype>
#include <string>

#include "base/CalendarDate.h"

namespace corvane::ui {

std::optional<int> MonthProcess(std::string_view monthText) {
    while (!monthText.empty() && monthText.front() == ' ') monthText.remove_prefix(1);
    while (!monthText.empty() && monthText.back() == ' ') monthText.remove_suffix(1);
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        const std::string_view name = kMonthNames[i];
        if (name.size() != monthText.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k) {
            same = std::toupper(static_cast<unsigned char>(name[k])) ==
                   std::toupper(static_cast<unsigned char>(monthText[k]));
        }
        if (same) return static_cast<int>(i);
    }
    return std::nullopt;
}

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
