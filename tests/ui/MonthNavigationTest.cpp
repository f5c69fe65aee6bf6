/*
 * Checks the month-navigation helpers: start years are clamped to 2001 through 2100, and StepMonth
 * maps a scroll value to a month index and year.
 */
#include "ui/MonthNavigation.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(MonthNavigation, StartYearIsClampedToTheDisplayableYears) {
    EXPECT_EQ(ClampDisplayYear(2000), 2001);
    EXPECT_EQ(ClampDisplayYear(2001), 2001);
    EXPECT_EQ(ClampDisplayYear(2026), 2026);
    EXPECT_EQ(ClampDisplayYear(2100), 2100);
    EXPECT_EQ(ClampDisplayYear(2101), 2100);
}

TEST(MonthNavigation, MonthStepsWrapIntoNeighbouringYearsButStopAtTheEnds) {
    struct Case { int scroll, year, month, expectedYear; };
    // For example scroll -1 in 2006 gives month index 11 of 2005, while -1 in 2001 stays at index
    // 0 of 2001.
    for (const Case c : {Case{-1, 2006, 11, 2005}, Case{12, 2006, 0, 2007}, Case{-1, 2001, 0, 2001},
                         Case{12, 2100, 11, 2100}, Case{5, 2050, 5, 2050}}) {
        const MonthOnShow shown = StepMonth(c.scroll, c.year);
        EXPECT_EQ(shown.monthIndex, c.month) << c.scroll << " " << c.year;
        EXPECT_EQ(shown.year, c.expectedYear) << c.scroll << " " << c.year;
    }
}

}  // namespace
}  // namespace corvane::ui
