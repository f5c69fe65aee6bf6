/*
 * Checks the conversions between civil dates and times and days or seconds counted from
 * 1970-01-01, in both directions and across leap days, centuries and years before the epoch.
 */
#include "tide/CivilTime.h"

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

TEST(CivilTime, KnownDaysFromTheEpoch) {
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    // 30 years to 2000 hold 7 leap days, giving 10957 days, and January 31 plus February 29 add
    // 60, giving 11017.
    EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(DaysFromCivil(1969, 12, 31), -1);
    EXPECT_EQ(DaysFromCivil(2100, 12, 31), 47846);
}

TEST(CivilTime, RoundTripsAcrossLeapDaysAndCenturies) {
    // The 1700 date lies before the epoch, so its seconds are negative, and 2100-03-01 follows a
    // February that has no leap day.
    for (const CivilDateTime when : {CivilDateTime{2024, 2, 29, 23, 59}, CivilDateTime{2100, 3, 1, 0, 0},
                                     CivilDateTime{1700, 1, 1, 12, 30}, CivilDateTime{1999, 12, 31, 23, 0}}) {
        const CivilDateTime back = CivilFromSeconds(SecondsFromCivil(when));
        EXPECT_EQ(back.year, when.year);
        EXPECT_EQ(back.month, when.month);
        EXPECT_EQ(back.day, when.day);
        EXPECT_EQ(back.hour, when.hour);
        EXPECT_EQ(back.minute, when.minute);
    }
}

TEST(CivilTime, SecondsTruncateToTheMinuteAndYearFollows) {
    const double newYear = SecondsFromCivil({2027, 1, 1, 0, 0});
    // One second before the new year is 23:59:59, and the minute must come out 59, truncated
    // rather than rounded up to the next year.
    EXPECT_EQ(CivilFromSeconds(newYear - 1).minute, 59);
    EXPECT_EQ(YearOfSeconds(newYear - 1), 2026);
    EXPECT_EQ(YearOfSeconds(newYear), 2027);
}

TEST(CivilTime, DaysInMonthKnowsLeapYears) {
    // The century rule: 2100 is not a leap year, but 2000, divisible by 400, is.
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2026, 4), 30);
}

}  // namespace
}  // namespace corvane::tide
