#pragma once

#include <array>
#include <string_view>

// Calendar names and arithmetic shared by the phase list, the moon age, the
// calendar window and the CLI.

namespace corvane {

inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Gregorian days of a month.
int DaysInGregorianMonth(int year, int month);

// Days of the month as the calendar counts them: February has 29 days when
// the year's last two digits are divisible by 4 and are not "00" (the
// Gregorian rule for the years 2001..2100 the calendar shows).
int DaysInCalendarMonth(int year, int month);

// Weekday of the month's 1st, Sunday = 1 .. Saturday = 7.
int FirstWeekdayOfMonth(int year, int month);

}  // namespace corvane
