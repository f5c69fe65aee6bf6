/*
 * Checks MoonDistance against two known dates, both in Earth radii and, after multiplying by 6378
 * km and rounding, in kilometres. Also checks MoonAgeAtMonthStart, which counts the moon's age on
 * the first of a month from the last New Moon in the previous month's table slots. It uses a
 * hand-filled table to test which event wins and how the local offset moves the count, and the
 * loaded table for real months and for a year before the table.
 */
#include <gtest/gtest.h>

#include "core/MoonCycle.h"

using namespace corvane;

TEST(MoonDistance, PublishedExamples) {
    EXPECT_NEAR(MoonDistance(2006, 3, 15).distanceEarthRadii, 63.4513, 5e-5);
    EXPECT_NEAR(MoonDistance(2006, 1, 1).distanceEarthRadii, 56.8142, 5e-5);
    // Adding 0.5 before the cast to long rounds these positive distances to the nearest kilometre.
    EXPECT_EQ(static_cast<long>(MoonDistance(2006, 3, 15).distanceEarthRadii * 6378 + 0.5), 404692);
    EXPECT_EQ(static_cast<long>(MoonDistance(2006, 1, 1).distanceEarthRadii * 6378 + 0.5), 362361);
}

TEST(MoonAgeAtMonthStart, CountsFromThePreviousMonthsLastNewMoon) {
    PhaseTable table;
    table.SetEvent(1, 2, 2006, "F050629");
    table.SetEvent(2, 2, 2006, "N120000");
    table.SetEvent(3, 2, 2006, "M130444");
    table.SetEvent(4, 2, 2006, "N281030");  // the last New Moon wins
    // With slot 4 on 28 February, the age on 1 March is 28 - 28 + 1 = 1.
    EXPECT_EQ(MoonAgeAtMonthStart(table, 2006, 3, 10, 0), 1);
    // Moved to 1 March local: L - d + 1 with d = 1.
    EXPECT_EQ(MoonAgeAtMonthStart(table, 2006, 3, 13, 1), 28);
    EXPECT_EQ(MoonAgeAtMonthStart(table, 2006, 3, -11, 0), 2);
    table.SetEvent(4, 2, 2006, "L210717");
    // With slot 4 replaced by a Last Quarter, the last New Moon is on 12 February, so the age is
    // 28 - 12 + 1 = 17.
    EXPECT_EQ(MoonAgeAtMonthStart(table, 2006, 3, 0, 0), 17);

    const PhaseTable real = LoadPhaseTable();
    EXPECT_EQ(MoonAgeAtMonthStart(real, 2014, 3, 10, 0), 0);  // February 2014 has no New Moon
    EXPECT_EQ(MoonAgeAtMonthStart(real, 2007, 1, 0, 0), 12);  // N201401 in December 2006
    EXPECT_EQ(MoonAgeAtMonthStart(real, 2006, 3, 10, 0), 1);
    EXPECT_EQ(MoonAgeAtMonthStart(real, 1999, 1, 10, 0), 0);  // before the table
}
