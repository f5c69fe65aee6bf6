#include "format/NumberTexts.h"

#include <gtest/gtest.h>

namespace corvane::format {
namespace {

TEST(FormatDecimal, WindowFormats) {
    const struct {
        double value;
        int integerDigits;
        const char* text;
    } cases[] = {
        {1.9975, 1, "2.00"},  {58.37384, 1, "58.37"}, {-12.345, 1, "-12.35"}, {-0.001, 1, "0.00"},
        {359.999, 1, "360.00"},
        // A decimal half rounds away from zero despite its binary form (100.49999... once scaled);
        // 2.675 scales to exactly 267.5 and would round up even without that.
        {1.005, 1, "1.01"}, {-1.005, 1, "-1.01"}, {2.675, 1, "2.68"},
        {41.8508, 2, "41.85"}, {5.2, 2, "05.20"},     {-5.2, 2, "-05.20"},   {0, 2, "00.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDecimal(c.value, c.integerDigits, 2), c.text) << c.value;
}

TEST(FormatGrouped, DistanceFormat) {
    EXPECT_EQ(FormatGrouped(63.4513 * 6378, 6), "404,692");
    EXPECT_EQ(FormatGrouped(56.8142 * 6378, 6), "362,361");
    EXPECT_EQ(FormatGrouped(1234.5, 6), "001,235");
    EXPECT_EQ(FormatGrouped(1234567, 6), "1,234,567");
}

TEST(DateAndClock, Texts) {
    EXPECT_EQ(FormatDayMonthYear(2006, 3, 15), "15 Mar 2006");
    EXPECT_EQ(FormatDayMonthYear(2100, 12, 1), "01 Dec 2100");
    EXPECT_EQ(FormatClock(24, 0, 0), "24:00:00");
    EXPECT_EQ(FormatClock(7, 5, 9), "07:05:09");
}

}  // namespace
}  // namespace corvane::format
