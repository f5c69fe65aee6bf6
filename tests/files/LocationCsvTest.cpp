/*
 * Checks how LocationCsv reads place lists. It reads from a fixture file on disk, from in-memory
 * text through ParseLocationCsv, and from the list shipped with the program. Each record holds a
 * name, a latitude and a longitude stored as whole numbers in ten-thousandths of a degree, a zone
 * kept as text, and optionally a checked zone name. Trimming and quoting rules apply to each
 * field. A bad record ends the list while keeping the places read before it, and the list is
 * capped at kMaxPlaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ZoneRules.h"
#include "files/LocationCsv.h"
#include "files/LocationEntry.h"
#include "files/TextLines.h"

using namespace corvane::files;

namespace {

// The fixtures folder comes from the build through the CORVANE_FILES_FIXTURES macro.
const std::filesystem::path kFixtures = CORVANE_FILES_FIXTURES;

}  // namespace

TEST(LocationCsv, ReadsTheInstalledFormatFromDisk) {
    const PlaceList places = ReadLocationCsv(kFixtures / "location.csv");
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[0].name, "Sydney, Australia");
    // The file holds whole numbers in ten-thousandths of a degree; the reader divides by 10000, so
    // the fixture's record yields -33.8667.
    EXPECT_FLOAT_EQ(places[0].latitude, -33.8667f);
    EXPECT_FLOAT_EQ(places[0].longitude, 151.2167f);
    EXPECT_EQ(places[0].zone, "10");
    EXPECT_EQ(places[1].name, "Adelaide");
    EXPECT_EQ(places[1].zone, "9.5");
    EXPECT_EQ(places[2].name, "Honolulu, Hawaii, USA");
    EXPECT_FLOAT_EQ(places[2].longitude, -157.8583f);
    EXPECT_EQ(places[2].zone, "-10");
    EXPECT_EQ(places[4].name, "St. John's, Newfoundland");
    EXPECT_EQ(places[4].zone, "-3.5");
}

TEST(LocationCsv, MissingFileGivesAnEmptyList) {
    EXPECT_TRUE(ReadLocationCsv(kFixtures / "no-such-file.csv").empty());
    // A path that cannot be read as a file gives an empty list rather than an error, whether it is
    // missing or a folder.
    EXPECT_TRUE(ReadLocationCsv(kFixtures).empty());  // a folder is not a file
}

TEST(LocationCsv, FieldRules) {
    struct Case {
        const char* line;
        const char* name;
        float latitude, longitude;
        const char* zone;
    };
    // Spaces and tabs around a field are trimmed, but a quoted field keeps its inner spaces and
    // commas. Text after a closing quote is dropped, and an unclosed quote in the last field still
    // reads. The zone text is normalised, so "+10.500" becomes "+10.5". Worked case: -1765500 /
    // 10000 = -176.55.
    const Case cases[] = {
        {"Perth,-319523,1158613,8", "Perth", -31.9523f, 115.8613f, "8"},
        {"  Perth  ,  -319523,1158613 ,  8  ", "Perth", -31.9523f, 115.8613f, "8"},
        {"\"Perth, WA\",-319523,1158613,8", "Perth, WA", -31.9523f, 115.8613f, "8"},
        {"\" Perth \",\"-319523\",\"1158613\",\"8\"", " Perth ", -31.9523f, 115.8613f, "8"},
        {"\"Perth\" x ,-319523,1158613,8", "Perth", -31.9523f, 115.8613f, "8"},
        {"Chatham,-439500,-1765500,12.75", "Chatham", -43.95f, -176.55f, "12.75"},
        {"Long zone,0,0,+10.500", "Long zone", 0.0f, 0.0f, "+10.5"},
        {"Extra,1,2,3,Zone/Name,ignored", "Extra", 0.0001f, 0.0002f, "3"},
        {"Tabs\t,\t10000,\t20000,\t-3.5", "Tabs", 1.0f, 2.0f, "-3.5"},
        {"Unclosed,10000,20000,\"5", "Unclosed", 1.0f, 2.0f, "5"},
    };
    for (const auto& c : cases) {
        const PlaceList places = ParseLocationCsv(c.line);
        ASSERT_EQ(places.size(), 1u) << c.line;
        EXPECT_EQ(places[0].name, c.name) << c.line;
        EXPECT_FLOAT_EQ(places[0].latitude, c.latitude) << c.line;
        EXPECT_FLOAT_EQ(places[0].longitude, c.longitude) << c.line;
        EXPECT_EQ(places[0].zone, c.zone) << c.line;
    }
}

TEST(LocationCsv, TheZoneNameFollowsAsAFifthField) {
    const struct {
        const char* line;
        const char* zone;
        const char* zoneName;
    } cases[] = {
        {"Perth,-319523,1158613,8", "8", ""},  // four fields: as the file always was
        {"Perth,-319523,1158613,8,Australia/Perth", "8", "Australia/Perth"},
        {"\"Perth, WA\",-319523,1158613,8, Australia/Perth ", "8", "Australia/Perth"},
        {"Perth,-319523,1158613,\"8\",\"Australia/Perth\"", "8", "Australia/Perth"},
        {"Nuuk,641835,-517216,-2,America/Nuuk,more,fields", "-2", "America/Nuuk"},
        {"Zero,0,0,0,Etc/GMT-14", "0", "Etc/GMT-14"},
        {"Trailing comma,0,0,0,", "0", ""},
        // Not a zone name: the place stays, without one.
        {"Path,0,0,0,../../etc/passwd", "0", ""},
        {"Spaces,0,0,0,Australia/New South Wales", "0", ""},
        {"Slashes,0,0,0,/Australia/Sydney", "0", ""},
        {"Double,0,0,0,Australia//Sydney", "0", ""},
        {"Long,0,0,0,Abcdefghij/Abcdefghij/Abcdefghij/Abcdefghij/Abcdefghij/Abcdefghij/A", "0", ""},
    };
    // A fifth field that fails the zone-name check is dropped to "" while the place itself is
    // still kept as a town. This covers "..", spaces, a leading slash, an empty part between
    // slashes, and an overlong name.
    for (const auto& c : cases) {
        const PlaceList places = ParseLocationCsv(c.line);
        ASSERT_EQ(places.size(), 1u) << c.line;
        EXPECT_EQ(places[0].zone, c.zone) << c.line;
        EXPECT_EQ(places[0].zoneName, c.zoneName) << c.line;
        EXPECT_EQ(places[0].kind, PlaceKind::Town) << c.line;
    }
    // Lines with and without the column mix freely.
    const PlaceList mixed = ParseLocationCsv("A,0,0,1,Europe/Paris\r\nB,0,0,1\r\nC,0,0,1,Europe/Rome\r\n");
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[1].zoneName, "");
    EXPECT_EQ(mixed[2].zoneName, "Europe/Rome");
}

TEST(LocationCsv, ABadRecordEndsTheListKeepingWhatWasRead) {
    // A header line counts as a bad record too, because its latitude is not a number; so do
    // non-finite numbers, empty fields, too few fields and an unclosed quote in the name.
    const char* badRecords[] = {
        "Header,latitude,longitude,zone",
        "Too few,10000,20000",
        "No numbers,north,east,10",
        "Infinite,1e400,0,0",
        "Not a number,nan,0,0",
        "Empty latitude,,0,0",
        "\"Broken quote,10000,20000,0",
    };
    for (const char* bad : badRecords) {
        // Blank and whitespace-only lines before the bad record are skipped without ending the
        // list. The "After" line past the bad record must never be read.
        const std::string text = std::string("First,10000,20000,1\n\n   \n") + bad + "\nAfter,0,0,0\n";
        const PlaceList places = ParseLocationCsv(text);
        ASSERT_EQ(places.size(), 1u) << bad;
        EXPECT_EQ(places[0].name, "First");
    }
}

TEST(LocationCsv, ByteOrderMarkAndLineEnds) {
    // A leading UTF-8 byte order mark is skipped, CR LF and LF both end a line, and a last line
    // with no line end still counts.
    const PlaceList places = ParseLocationCsv("\xEF\xBB\xBFOne,0,0,0\r\nTwo,0,0,0\nThree,0,0,0");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].name, "One");
    EXPECT_EQ(places[2].name, "Three");
}

TEST(LocationCsv, KeepsTheFirst3500Records) {
    std::string text;
    for (int i = 1; i <= 3600; ++i) text += "Place " + std::to_string(i) + ",0,0,0\n";
    const PlaceList places = ParseLocationCsv(text);
    // Records past kMaxPlaces are dropped rather than failing the read, and the first 3500 are
    // kept in file order.
    ASSERT_EQ(places.size(), kMaxPlaces);
    EXPECT_EQ(places.front().name, "Place 1");
    EXPECT_EQ(places.back().name, "Place 3500");
}

TEST(LocationCsv, ShippedListReadsCompletelyAndHoldsSydney) {
    const auto text = ReadTextFile(std::filesystem::path(CORVANE_SOURCE_DATA) / "location.csv");
    ASSERT_TRUE(text);
    const PlaceList places = ParseLocationCsv(*text);
    // One place per newline means the shipped file has no header, no blank lines and no bad
    // record, and its last line ends in a newline.
    EXPECT_EQ(places.size(), static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')));
    EXPECT_LE(places.size(), kMaxPlaces);
    for (const auto& place : places) {
        EXPECT_LE(std::abs(place.latitude), 90.0f) << place.name;
        EXPECT_LE(std::abs(place.longitude), 180.0f) << place.name;
        EXPECT_LE(ZoneBiasFromText(place.zone).Hours(), 14) << place.name;
        // Every place names a zone this system's database knows.
        EXPECT_TRUE(corvane::ZoneNamed(place.zoneName).ok()) << place.name << " " << place.zoneName;
    }
    const auto sydney = std::find_if(places.begin(), places.end(),
                                     [](const PlaceEntry& p) { return p.name == "Sydney, Australia"; });
    ASSERT_NE(sydney, places.end());
    // The picked-place text puts a space after "gmt", unlike the "gmt+10:00" status built from a
    // UtcOffset.
    EXPECT_EQ(DescribePickedPlace(*sydney).zoneText, "gmt +10:00");
    EXPECT_EQ(sydney->zoneName, "Australia/Sydney");
}
