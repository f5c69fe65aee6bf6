#pragma once

#include <array>
#include <string_view>

// Calendar names and arithmetic shared by the phase list, the moon age, the
// calendar window and the CLI.

namespace corvane {

inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The years the calendar shows and every command accepts.
struct YearRange {
    int First;
    int Last;
    constexpr bool Contains(int year) const { return year >= First && year <= Last; }
};
inline constexpr YearRange kSupportedYears{2001, 2100};

// Gregorian days of a month.
int DaysInMonth(int year, int month);

// Weekday of the month's 1st, Sunday = 1 .. Saturday = 7.
int FirstWeekdayOfMonth(int year, int month);

}  // namespace corvane
