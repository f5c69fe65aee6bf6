#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/TextLines.h"
#include "files/WxtideStationList.h"

using namespace corvane::files;

namespace {

const std::filesystem::path kFixtures = CORVANE_FILES_FIXTURES;

}  // namespace

TEST(WxtideStationList, ReadsFixedColumnsFromDisk) {
    const PlaceList stations = ReadWxtideStations(kFixtures / "WXTIDE32.DAT");
    ASSERT_EQ(stations.size(), 5u);
    EXPECT_EQ(stations[0].name, "Sydney (Fort Denison), New South Wales");
    EXPECT_FLOAT_EQ(stations[0].longitude, 151.2333f);
    EXPECT_FLOAT_EQ(stations[0].latitude, -33.85f);
    EXPECT_EQ(stations[1].name, "San Francisco, San Francisco Bay, California");
    EXPECT_FLOAT_EQ(stations[1].longitude, -122.4167f);
    EXPECT_FLOAT_EQ(stations[1].latitude, 37.8067f);
    EXPECT_FLOAT_EQ(stations[3].latitude, 0.0f);
    for (const auto& station : stations) EXPECT_EQ(station.zone, "0");
}

TEST(WxtideStationList, MissingFileGivesAnEmptyList) {
    EXPECT_TRUE(ReadWxtideStations(kFixtures / "NO-SUCH.DAT").empty());
}

TEST(WxtideStationList, DirectionLettersAndLooseColumns) {
    struct Case {
        const char* line;
        float longitude, latitude;
        const char* name;
    };
    const Case cases[] = {
        // Any letter other than W and S means east and north.
        {" 12.5000 w  45.0000 s       Lower case", 12.5f, 45.0f, "Lower case"},
        {" 12.5000 X  45.0000 Y       Other letters", 12.5f, 45.0f, "Other letters"},
        {"12.5        45.0    S       Numbers left aligned", 12.5f, -45.0f, "Numbers left aligned"},
        {"     180 W       90 S       Corner   ", -180.0f, -90.0f, "Corner"},
    };
    for (const auto& c : cases) {
        const PlaceList stations = ParseWxtideStations(c.line);
        ASSERT_EQ(stations.size(), 1u) << c.line;
        EXPECT_FLOAT_EQ(stations[0].longitude, c.longitude) << c.line;
        EXPECT_FLOAT_EQ(stations[0].latitude, c.latitude) << c.line;
        EXPECT_EQ(stations[0].name, c.name) << c.line;
    }
}

TEST(WxtideStationList, AnUnreadableLineEndsTheListKeepingWhatWasRead) {
    const std::string good = "  1.3000 E  51.1167 N       Dover\r\n";
    const char* badLines[] = {
        "  1.3000 E  51.1167 N",                  // no name column
        "    east E  51.1167 N       Letters",    // longitude not a number
        "  1.3000 E  north   N       Letters",    // latitude not a number
        "# comment line that is not a station",
    };
    for (const char* bad : badLines) {
        const PlaceList stations = ParseWxtideStations(good + "\r\n" + bad + "\r\n" + good);
        ASSERT_EQ(stations.size(), 1u) << bad;
        EXPECT_EQ(stations[0].name, "Dover");
    }
}

TEST(WxtideStationList, ReadsEveryStationBeyondThePlaceListsLimit) {
    std::string text;
    for (int i = 1; i <= 9000; ++i) text += "  1.0000 E   1.0000 N       Station " + std::to_string(i) + "\n";
    const PlaceList stations = ParseWxtideStations(text);
    ASSERT_EQ(stations.size(), 9000u);
    EXPECT_EQ(stations.back().name, "Station 9000");
}

// The list the tide module generates from the harmonic database at build time.
TEST(WxtideStationList, GeneratedListReadsCompletely) {
    const auto text = ReadTextFile(std::filesystem::path(CORVANE_STAGED_DATA) / "WXTIDE32.DAT");
    if (!text) GTEST_SKIP() << "no station list generated in this build";
    const PlaceList stations = ParseWxtideStations(*text);
    EXPECT_EQ(stations.size(), static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')));
    EXPECT_GT(stations.size(), kMaxPlaces);
    for (const auto& station : stations) {
        EXPECT_FALSE(station.name.empty());
        EXPECT_LE(std::abs(station.latitude), 90.0f) << station.name;
        EXPECT_LE(std::abs(station.longitude), 180.0f) << station.name;
    }
}
