#pragma once

#include "base/CivilTime.h"

namespace corvane::astro {

// An instant in UT as the formulas take it: a date and the hours after its
// 0h UT, which may run below 0 or past 24. Kept apart rather than as one
// Julian day, whose double would round a search's instants to 40 microseconds
// and whose sidereal time starts from the date's 0h anyway.
struct UtTime {
    LocalDate Date;
    double Hours = 0;
};

// `minutes` after `start`, on the same date.
inline UtTime MinutesAfter(const UtTime& start, double minutes) {
    return {start.Date, (minutes + 60 * start.Hours) / 60};
}

}  // namespace corvane::astro
