/*
 * Checks the low-level time and direction texts. Hours are rounded to the nearest minute with
 * carry or truncated without wrapping, minute counts are printed unwrapped, sky events are shown
 * with their moon and sun codes, and azimuths are mapped to sixteen compass points, with "ERR"
 * outside the table.
 */
#include "format/SkyTexts.h"

#include <gtest/gtest.h>

namespace corvane::format {
namespace {

TEST(FormatHoursMinutes, RoundsAndCarries) {
    const struct {
        double hours;
        const char* text;
    } cases[] = {
        {0, "00:00"},       {12.5, "12:30"},     {6.99, "06:59"},
        {6.9999, "07:00"},  {1.675, "01:41"},    // exactly 40.5 minutes rounds away from zero
        {23.999, "24:00"},  {1 + 59.5 / 60, "02:00"},  // 59.5 carries under both rules
        {9 + 0.4 / 60, "09:00"}, {24, "24:00"},
    };
    // Minutes round to nearest with halves away from zero, and 60 carries into the hour. For
    // example, 23.999 h is 1439.94 minutes, which rounds to "24:00" with no wrap.
    for (const auto& c : cases) EXPECT_EQ(FormatHoursMinutes(c.hours), c.text) << c.hours;
}

TEST(FormatTruncatedHoursMinutes, TruncatesAndDoesNotWrap) {
    // The hour floors to -1 and the minutes are counted up from it, so -0.5 h reads "-01:30".
    EXPECT_EQ(FormatTruncatedHoursMinutes(-0.5), "-01:30");
    EXPECT_EQ(FormatTruncatedHoursMinutes(24.2), "24:12");
    EXPECT_EQ(FormatTruncatedHoursMinutes(12 + 5.99 / 60), "12:05");
    EXPECT_EQ(FormatTruncatedHoursMinutes(3), "03:00");
}

TEST(TimeTexts, EventsOfTheMoonAndOfTheSun) {
    const struct {
        astro::SkyEvent event;
        const char* moon;
        const char* sun;
    } cases[] = {
        {astro::SkyEvent::AtMinute(0), "00:00", "00:00"},
        {astro::SkyEvent::AtMinute(18 * 60 + 23), "18:23", "18:23"},
        {astro::SkyEvent::AtMinute(1440), "24:00", "24:00"},
        {astro::SkyEvent{}, "- - - -", "----"},
        {astro::SkyEvent::Always(true), "****", " ****"},
        {astro::SkyEvent::Always(false), "____", " ____"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoonEventText(c.event), c.moon) << c.moon;
        EXPECT_EQ(SunEventText(c.event), c.sun) << c.sun;
    }
}

TEST(TimeTexts, MinuteCountsAsShown) {
    EXPECT_EQ(FormatMinutes(0), "00:00");
    EXPECT_EQ(FormatMinutes(1439), "23:59");
    EXPECT_EQ(FormatMinutes(1441), "24:01");  // not wrapped
    EXPECT_EQ(FormatMinutes(-90), "-02:30");  // the hour floors, as the truncated form's does
}

TEST(CompassPoint, TableEdges) {
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {
        {0, "N"},       {11.24, "N"},    {11.25, "NNE"}, {33.75, "NE"},   {52.68, "NE"},
        {78.75, "E"},   {101.24, "E"},   {180, "S"},     {191.25, "SSW"}, {258.74, "WSW"},
        {270, "W"},     {326.25, "NNW"}, {348.74, "NNW"}, {348.75, "N"},  {360, "N"},
        {360.01, "ERR"}, {-0.01, "ERR"}, {11.245, "ERR"},  // between two ranges
    };
    for (const auto& c : cases) EXPECT_EQ(CompassPoint(c.azimuth), c.point) << c.azimuth;
}

}  // namespace
}  // namespace corvane::format
