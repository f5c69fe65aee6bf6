/*
 * Checks that SecondsFromCivil counts seconds from 1970-01-01 00:00, going negative before it.
 * CivilFromSeconds must invert it across leap days and century years, truncating seconds to the
 * minute, and YearOfSeconds must switch exactly at midnight.
 */
#include "tide/EpochSeconds.h"

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

TEST(EpochSeconds, KnownSecondsFromTheEpoch) {
    EXPECT_EQ(SecondsFromCivil({1970, 1, 1, 0, 0}), 0);
    // 1970 to 1999 is 10950 days plus 7 leap days, 10957. January and February 2000 add 31 + 29,
    // giving 11017.
    EXPECT_EQ(SecondsFromCivil({2000, 3, 1, 0, 0}), 11017 * 86400.0);
    EXPECT_EQ(SecondsFromCivil({1969, 12, 31, 0, 0}), -86400);
    EXPECT_EQ(SecondsFromCivil({2100, 12, 31, 0, 1}), 47846 * 86400.0 + 60);
}

TEST(EpochSeconds, RoundTripsAcrossLeapDaysAndCenturies) {
    for (const DateTime when : {DateTime{2024, 2, 29, 23, 59}, DateTime{2100, 3, 1, 0, 0},
                                DateTime{1700, 1, 1, 12, 30}, DateTime{1999, 12, 31, 23, 0}}) {
        EXPECT_EQ(CivilFromSeconds(SecondsFromCivil(when)), when);
    }
}

TEST(EpochSeconds, SecondsTruncateToTheMinuteAndYearFollows) {
    const double newYear = SecondsFromCivil({2027, 1, 1, 0, 0});
    EXPECT_EQ(CivilFromSeconds(newYear - 1).Minute, 59);
    EXPECT_EQ(CivilFromSeconds(newYear - 1).Second, 0);
    EXPECT_EQ(YearOfSeconds(newYear - 1), 2026);
    EXPECT_EQ(YearOfSeconds(newYear), 2027);
}

}  // namespace
}  // namespace corvane::tide
