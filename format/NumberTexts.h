#pragma once

// Numbers and dates as the solunar windows show them.

#include <string>

#include "base/CalendarDate.h"

namespace corvane::format {

// Fixed decimals with at least minIntegerDigits before the point ("0.00" is
// (1, 2), "00.00" is (2, 2)); halves round away from zero, and a value that
// rounds to zero carries no sign.
std::string FormatDecimal(double value, int minIntegerDigits, int decimals);

// "2001..2100": the first and the last year.
std::string YearRangeText(const YearRange& years);
// The value FormatDecimal shows, as a number.
double ShownDecimal(double value, int decimals);

// A whole number with at least minDigits digits in groups of three: "000,000"
// is 6 (404692.4 gives "404,692").
std::string FormatGrouped(double value, int minDigits);

// "dd MMM yyyy", for example "15 Mar 2006".
std::string FormatDayMonthYear(int year, int month, int day);

// "hh:mm:ss", each part two digits.
std::string FormatClock(int hour, int minute, int second);

}  // namespace corvane::format
