#pragma once

#include "base/CivilTime.h"

namespace corvane::astro {

// An instant in UT as the formulas take it: a date and a reading of hours,
// minutes and seconds after its 0h UT, each free to run out of its range
// (minutes below 0 reach into the day before). The published formulas combine
// the fields each in its own way, and their results are kept to the last
// bit, so the fields are not folded into one number.
struct UtTime {
    LocalDate Date;
    double Hour = 0;
    double Minute = 0;
    double Second = 0;
};

// Hours after the date's 0h UT.
inline double HoursOf(const UtTime& at) { return at.Hour + at.Minute / 60 + at.Second / 3600; }

// `minutes` after `start`, read as minutes after the date's 0h UT.
inline UtTime MinutesAfter(const UtTime& start, double minutes) {
    return {start.Date, 0, minutes + (60 * start.Hour + start.Minute + start.Second / 60), 0};
}

}  // namespace corvane::astro
