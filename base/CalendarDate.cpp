/*
 * Gives month facts from std::chrono's civil calendar: a month's length by the Gregorian leap
 * rule, and the weekday of its first day, numbered 1 for Sunday to 7 for Saturday.
 */
#include "base/CalendarDate.h"

#include <chrono>

namespace corvane {

namespace {

using namespace std::chrono;

year_month_day Ymd(int y, int m, int d) {
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

}  // namespace

int DaysInMonth(int y, int m) {
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int FirstWeekdayOfMonth(int y, int m) {
    const weekday first{sys_days{Ymd(y, m, 1)}};
    return static_cast<int>(first.c_encoding()) + 1;
}

}  // namespace corvane
