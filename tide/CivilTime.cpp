/*
 * Converts between proleptic Gregorian dates with a clock time and counts of days or seconds from
 * 1970-01-01, with no zone applied. The seconds forms are built on the day forms.
 */
#include "tide/CivilTime.h"

#include <cmath>

namespace corvane::tide {

// Civil-from-days and days-from-civil follow H. Hinnant's public-domain
// "chrono-compatible low-level date algorithms".
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so that a leap day falls last in its year and January and
    // February belong to the year before. For 2000-03-01: y is 2000, era 5, yearOfEra 0 and
    // dayOfYear 0, which gives 5 * 146097 - 719468 = 11017.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Subtracting 399 makes the division round down for negative years, so every era spans 400
    // years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

double SecondsFromCivil(const CivilDateTime& when) {
    const auto days = static_cast<double>(DaysFromCivil(when.year, when.month, when.day));
    return days * 86400.0 + when.hour * 3600.0 + when.minute * 60.0;
}

CivilDateTime CivilFromSeconds(double seconds) {
    // Flooring, then moving a negative remainder into the day before, puts instants before 1970 on
    // the right day. For -30 seconds, minute -1 becomes day -1 at minute 1439, which is 1969-12-31
    // 23:59.
    const auto wholeMinutes = static_cast<std::int64_t>(std::floor(seconds / 60.0));
    std::int64_t days = wholeMinutes / 1440;
    std::int64_t minuteOfDay = wholeMinutes % 1440;
    if (minuteOfDay < 0) {
        minuteOfDay += 1440;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    CivilDateTime result;
    result.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    result.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    result.year = static_cast<int>(yearOfEra + era * 400 + (result.month <= 2 ? 1 : 0));
    result.hour = static_cast<int>(minuteOfDay / 60);
    result.minute = static_cast<int>(minuteOfDay % 60);
    return result;
}

int YearOfSeconds(double seconds) {
    return CivilFromSeconds(seconds).year;
}

// month must be 1 to 12, because it indexes kDays directly.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace corvane::tide
