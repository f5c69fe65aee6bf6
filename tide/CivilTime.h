#pragma once

#include <cstdint>

namespace corvane::tide {

// A calendar date and clock time without a zone.
struct CivilDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
};

// Days from 1970-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day);

// Seconds since 1970-01-01 00:00 of a clock reading (no zone applied).
double SecondsFromCivil(const CivilDateTime& when);

// The clock reading of a seconds count, truncated to the minute.
CivilDateTime CivilFromSeconds(double seconds);

// The calendar year that holds a seconds count.
int YearOfSeconds(double seconds);

int DaysInMonth(int year, int month);

}  // namespace corvane::tide
