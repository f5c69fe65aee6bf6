/*
 * Checks the texts describing a place: the time zone's status code and bracketed description, and
 * latitude and longitude in their shortest decimal form with a hemisphere letter.
 */
#include <gtest/gtest.h>

#include "format/PlaceTexts.h"

using namespace corvane;

TEST(PlaceTexts, ZoneTextsWithAndWithoutDaylightSaving) {
    struct Case {
        int hours, minutes;
        bool west, daylightSaving;
        const char* status;
        const char* desc;
    };
    const Case cases[] = {
        {5, 30, true, true, "gmtd-05:30", "[GMT -05:30] "},
        {10, 0, false, false, "gmt+10:00", "[GMT +10:00] "},
        {0, 0, false, true, "gmtd+00:00", "[GMT +00:00] "},
        {12, 45, false, false, "gmt+12:45", "[GMT +12:45] "},
    };
    for (const auto& c : cases) {
        // The fields are hours, minutes, a west flag and daylight saving. Daylight saving only
        // changes the status prefix ("gmtd" instead of "gmt"); the description stays the same.
        const UtcOffset zone = UtcOffset::FromFields(c.hours, c.minutes, c.west, c.daylightSaving);
        EXPECT_EQ(DescribeTimeZone(zone).TimeZoneStatus, c.status);
        EXPECT_EQ(DescribeTimeZone(zone).TimeZoneDesc, c.desc);
    }
}

TEST(PlaceTexts, DegreesInShortestFormWithTheirHemisphere) {
    EXPECT_EQ(LatitudeTextOf(-33.8667), "33.8667 S");
    EXPECT_EQ(LongitudeTextOf(151.2167), "151.2167 E");
    EXPECT_EQ(LatitudeTextOf(51.5), "51.5 N");
    EXPECT_EQ(LongitudeTextOf(-0.1167), "0.1167 W");
    EXPECT_EQ(LatitudeTextOf(0), "0 N") << "the equator and the prime meridian count as north and east";
    EXPECT_EQ(LongitudeTextOf(0), "0 E");
}
