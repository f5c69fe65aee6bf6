/*
 * Tests the location-entry helpers, each called directly as a free function with no shared state.
 * They read a zone offset from a place list's hours text and describe a picked place as sign-free
 * coordinate texts with compass letters and a zone text. They also shorten place names, convert
 * degrees:minutes:seconds, and check a typed name, latitude and longitude in a fixed order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "files/LocationEntry.h"

using namespace corvane::files;

// Fractional hours become minutes rounded to the nearest minute: 12.7 gives 0.7 × 60 = 42, and
// 9.999 gives 59.94, which rounds to 60 and carries into 10:00. The sign comes from the text, so
// -0.5 is west even with zero hours, and unreadable or empty text gives +0:00.
TEST(LocationEntry, ZoneFromTheListsHours) {
    struct Case {
        const char* text;
        const char* sign;
        int hours, minutes;
    };
    const Case cases[] = {
        {"10", "+", 10, 0},   {"9.5", "+", 9, 30},   {"-3.5", "-", 3, 30},  {" -5 ", "-", 5, 0},
        {"5.75", "+", 5, 45}, {"+12.7", "+", 12, 42}, {"0", "+", 0, 0},      {"", "+", 0, 0},
        {"abc", "+", 0, 0},   {"-0.5", "-", 0, 30},   {"9.999", "+", 10, 0}, {"14", "+", 14, 0},
        {"1e999", "+", 1, 0},  // only the leading number counts
        {"24", "+", 24, 0},    {"25.5", "+", 24, 0},  {"-99", "-", 24, 0},  // a day at most
    };
    for (const auto& c : cases) {
        const corvane::UtcOffset bias = ZoneBiasFromText(c.text);
        EXPECT_EQ(bias.West() ? "-" : "+", std::string(c.sign)) << c.text;
        EXPECT_EQ(bias.Hours(), c.hours) << c.text;
        EXPECT_EQ(bias.Minutes(), c.minutes) << c.text;
    }
}

// Both coordinate texts drop their sign and carry it as a compass letter instead, and the zone
// text pads hours and minutes to two digits after the sign.
TEST(LocationEntry, PickingSydney) {
    const PickedPlace picked = DescribePickedPlace({"Sydney, Australia", -33.8667f, 151.2167f, "10"});
    EXPECT_EQ(picked.latitudeText, "33.8667");
    EXPECT_EQ(picked.latitudeDirection, "S");
    EXPECT_EQ(picked.hemisphereText, "Southern Hemisphere");
    EXPECT_EQ(picked.longitudeText, "151.2167");
    EXPECT_EQ(picked.longitudeDirection, "E");
    EXPECT_EQ(picked.zoneText, "gmt +10:00");
}

// Only a strictly positive latitude counts as north and only a strictly positive longitude as
// east, so zero falls to south and west, and a longitude of -0.5 prints as 0.5 with W.
TEST(LocationEntry, PickingOnTheEquatorAndTheGreenwichMeridianCountsAsSouthAndWest) {
    const PickedPlace picked = DescribePickedPlace({"Null Island", 0.0f, 0.0f, "-3.5"});
    EXPECT_EQ(picked.latitudeText, "0");
    EXPECT_EQ(picked.latitudeDirection, "S");
    EXPECT_EQ(picked.hemisphereText, "Southern Hemisphere");
    EXPECT_EQ(picked.longitudeDirection, "W");
    EXPECT_EQ(picked.zoneText, "gmt -03:30");
    const PickedPlace north = DescribePickedPlace({"Oslo", 59.9127f, -0.5f, "1"});
    EXPECT_EQ(north.latitudeDirection, "N");
    EXPECT_EQ(north.hemisphereText, "Northern Hemisphere");
    EXPECT_EQ(north.longitudeText, "0.5");
    EXPECT_EQ(north.longitudeDirection, "W");
}

// The cases show the first nine characters kept, cut back to the last blank only when at least six
// characters stand before it, then a trailing comma dropped. Sydney keeps "Sydney," and loses the
// comma. Port Moresby's blank leaves only four characters, so all nine stay.
TEST(LocationEntry, ShortNames) {
    struct Case {
        std::string name, expected;
    };
    const Case cases[] = {
        {"Sydney, Australia", "Sydney"},
        {"Rome, Italy", "Rome, Ita"},          // "Rome" is shorter than 6
        {"Dover, England", "Dover"},           // "Dover," is long enough; then the comma goes
        {"Brisbane (Qld)", "Brisbane"},
        {"Port Moresby, PNG", "Port More"},    // "Port" is shorter than 6
        {"Amsterdam", "Amsterdam"},
        {"Christchurch, NZ", "Christchu"},     // no break in the first 9
        {"Auckland, New Zealand", "Auckland"},
        {"Ab, Cdefgh, Ij", "Ab, Cdefg"},        // the last break is too early
        {"Abcdefgh,", "Abcdefgh"},
        {"Malmö Sweden", "Malmö Swe"},       // characters, not bytes
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortLocationName(c.name), c.expected);
}

// The value is degrees plus minutes/60 plus seconds/3600: 33:52:30 gives 33 + 0.8667 + 0.0083 =
// 33.875, and 10:0:36 gives 10 + 0.01. Text that does not read as one to three numeric parts, such
// as abc:30 or 1:2:3:4, comes back unchanged.
TEST(LocationEntry, DegreesMinutesSeconds) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"33:52:30", "33.875"}, {"-33:30", "-32.5"}, {" 151:12 ", "151.2"}, {"33.8667", "33.8667"},
        {"33:", "33"},          {"33:-30", "33"},    {"10:0:36", "10.01"},  {"abc:30", "abc:30"},
        {"33:x", "33:x"},       {"1:2:3:4", "1:2:3:4"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DegreesFromSexagesimal(c.typed), c.expected) << c.typed;
}

// The name is checked first, then the longitude, then the latitude, each for being numeric before
// its range. A bad latitude only surfaces once the longitude passes. A blank-only name fails,
// 90:30 is converted to 90.5 before its range check, and inf counts as not numeric.
TEST(LocationEntry, ChecksRefuseInTheirOrder) {
    struct Case {
        const char* name;
        const char* latitude;
        const char* longitude;
        std::string_view field;
        const char* message;
    };
    const Case cases[] = {
        {"   ", "abc", "abc", kNameField, " Select or Enter a location"},
        {"Here", "abc", "east", kLongitudeField, "Longitude must be numeric"},
        {"Here", "91", "", kLongitudeField, "Longitude must be numeric"},
        {"Here", "91", "180.5", kLongitudeField, "Not a valid Longitude"},
        {"Here", "91", "-181", kLongitudeField, "Not a valid Longitude"},
        {"Here", "north", "180", kLatitudeField, "Latitude must be numeric"},
        {"Here", "91", "180", kLatitudeField, "Not a valid Latitude"},
        {"Here", "90:30", "10", kLatitudeField, "Not a valid Latitude"},
        {"Here", "inf", "10", kLatitudeField, "Latitude must be numeric"},
    };
    for (const auto& c : cases) {
        const auto result = CheckLocationEntry(c.name, c.latitude, c.longitude);
        ASSERT_FALSE(result) << c.message;
        EXPECT_EQ(result.error().subject, c.field) << c.latitude << " " << c.longitude;
        EXPECT_EQ(result.error().message, c.message) << c.latitude << " " << c.longitude;
    }
}

// Both ranges include their ends, ±90 and ±180, in decimal or sexagesimal form, while a millionth
// past either end is refused.
TEST(LocationEntry, ThePolesAndTheDateLineAreValid) {
    const std::pair<const char*, const char*> cases[] = {{"90", "180"}, {"-90", "-180"}, {"90:0:0", "-180:0"}};
    for (const auto& [latitude, longitude] : cases) {
        const auto result = CheckLocationEntry("Edge", latitude, longitude);
        ASSERT_TRUE(result) << latitude << " " << longitude << ": " << result.error().message;
        EXPECT_EQ(std::abs(result->latitude), 90);
        EXPECT_EQ(std::abs(result->longitude), 180);
    }
    EXPECT_EQ(CheckLocationEntry("Edge", "-90.000001", "0").error().message, "Not a valid Latitude");
    EXPECT_EQ(CheckLocationEntry("Edge", "0", "-180.000001").error().message, "Not a valid Longitude");
}

// The accepted entry holds each coordinate both as converted decimal text and as a double, so
// 33:52:30 is kept as the text 33.875.
TEST(LocationEntry, AcceptedEntryCarriesTheConvertedFields) {
    const auto result = CheckLocationEntry("Sydney", "33:52:30", "-90");
    ASSERT_TRUE(result);
    const CheckedEntry& entry = *result;
    EXPECT_EQ(entry.latitudeText, "33.875");
    EXPECT_DOUBLE_EQ(entry.latitude, 33.875);
    EXPECT_EQ(entry.longitudeText, "-90");
    EXPECT_DOUBLE_EQ(entry.longitude, -90);
}
