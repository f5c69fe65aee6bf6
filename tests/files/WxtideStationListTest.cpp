/*
 * Tests reading the fixed-column station list with ParseWxtideStations and ReadWxtideStations. The
 * optional tab-separated details text supplies each station's kind and zone name, matched by
 * station name. The tests cover direction letters, loose column alignment, a bad line that stops
 * the reading, the first details line winning for a name, and Latin-1 names. They also cover lists
 * longer than the place list's limit and the generated list, if the build staged one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/ZoneRules.h"
#include "files/TextLines.h"
#include "files/WxtideStationList.h"

using namespace corvane::files;

namespace {

// The fixture folder comes from a compile definition set by the build.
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
    // The fourth fixture station has a latitude of exactly zero.
    EXPECT_FLOAT_EQ(stations[3].latitude, 0.0f);
    // The list carries no zone column, so each station gets "0".
    for (const auto& station : stations) EXPECT_EQ(station.zone, "0");
}

// A file that cannot be read gives no stations rather than an error.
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
        // The second Dover comes after the bad line and is never read, so only the first one is
        // returned.
        const PlaceList stations = ParseWxtideStations(good + "\r\n" + bad + "\r\n" + good);
        ASSERT_EQ(stations.size(), 1u) << bad;
        EXPECT_EQ(stations[0].name, "Dover");
    }
}

TEST(WxtideStationList, DetailsGiveKindsAndZonesByName) {
    const std::string list =
        "151.2333 E  33.8500 S       Sydney (Fort Denison), New South Wales\r\n"
        "122.6167 W  47.2667 N       Tacoma Narrows, Washington Current\r\n"
        "  1.3000 E  51.1167 N       Dover\r\n"
        "  4.0000 E  52.0000 N       Not in the details\r\n";
    // Each details line holds the kind, the zone name and the station name, separated by tabs.
    const std::string details =
        "current\tAmerica/Los_Angeles\tTacoma Narrows, Washington Current\r\n"
        "tide\tAustralia/Sydney\tSydney (Fort Denison), New South Wales\r\n"
        "tide\t\tDover\r\n"
        "tide\tEurope/London\tDover\r\n"          // the first line for a name counts
        "height\tEurope/Amsterdam\tNot in the details\r\n"  // no such kind
        "tide Europe/Amsterdam Not in the details\r\n"        // no tabs
        "tide\t../zone\tNot in the details\r\n";
    const PlaceList stations = ParseWxtideStations(list, details);
    ASSERT_EQ(stations.size(), 4u);
    EXPECT_EQ(stations[0].kind, PlaceKind::TideStation);
    EXPECT_EQ(stations[0].zoneName, "Australia/Sydney");
    EXPECT_EQ(stations[1].kind, PlaceKind::CurrentStation);
    EXPECT_EQ(stations[1].zoneName, "America/Los_Angeles");
    EXPECT_EQ(stations[2].kind, PlaceKind::TideStation);
    // Dover's first details line has an empty zone, and the later Europe/London line does not
    // override it.
    EXPECT_EQ(stations[2].zoneName, "");
    // A bad zone name leaves the line's kind in force, without a zone.
    EXPECT_EQ(stations[3].kind, PlaceKind::TideStation);
    EXPECT_EQ(stations[3].zoneName, "");
    for (const auto& station : stations) EXPECT_EQ(station.zone, "0");

    // Without details every station is of unknown kind and has no zone name.
    for (const PlaceEntry& station : ParseWxtideStations(list)) {
        EXPECT_EQ(station.kind, PlaceKind::UnknownStation);
        EXPECT_EQ(station.zoneName, "");
    }
}

// Reading the station list is not capped by the place list's limit.
TEST(WxtideStationList, ReadsEveryStationBeyondThePlaceListsLimit) {
    std::string text;
    for (int i = 1; i <= 9000; ++i) text += "  1.0000 E   1.0000 N       Station " + std::to_string(i) + "\n";
    const PlaceList stations = ParseWxtideStations(text);
    ASSERT_EQ(stations.size(), 9000u);
    EXPECT_EQ(stations.back().name, "Station 9000");
}

// The list the tide module generates from the harmonic database at build time.
TEST(WxtideStationList, GeneratedListReadsCompletely) {
    const std::filesystem::path file = std::filesystem::path(CORVANE_STAGED_DATA) / "WXTIDE32.DAT";
    const auto text = ReadTextFile(file);
    // The test is skipped when this build staged no generated list.
    if (!text) GTEST_SKIP() << "no station list generated in this build";
    const PlaceList stations = ReadWxtideStations(file);
    // One station per newline means that every line of the generated list parsed.
    EXPECT_EQ(stations.size(), static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')));
    EXPECT_GT(stations.size(), kMaxPlaces);
    std::size_t tides = 0;
    for (const auto& station : stations) {
        EXPECT_FALSE(station.name.empty());
        EXPECT_LE(std::abs(station.latitude), 90.0f) << station.name;
        EXPECT_LE(std::abs(station.longitude), 180.0f) << station.name;
        EXPECT_NE(station.kind, PlaceKind::UnknownStation) << station.name;
        tides += station.kind == PlaceKind::TideStation ? 1 : 0;
        if (!station.zoneName.empty()) {
            EXPECT_TRUE(corvane::ZoneNamed(station.zoneName).ok()) << station.name << " " << station.zoneName;
        }
    }
    // Tide stations are expected to outnumber currents.
    EXPECT_GT(tides, stations.size() / 2);
    const auto seattle = std::find_if(stations.begin(), stations.end(), [](const PlaceEntry& s) {
        return s.name == "Seattle, Puget Sound, Washington";
    });
    // Seattle is checked only if the generated list includes it.
    if (seattle != stations.end()) {
        EXPECT_EQ(seattle->zoneName, "America/Los_Angeles");
        EXPECT_EQ(seattle->kind, PlaceKind::TideStation);
    }
}

// The lists are ISO-8859-1, as the tide database; the names are read into
// UTF-8, and the details still find their station.
TEST(WxtideStationList, Latin1NamesAreReadAsUtf8) {
    const PlaceList stations = ParseWxtideStations(" 14.3933 E  67.2883 N       Bod\xf8, Norway\r\n",
                                                   "tide\tEurope/Oslo\tBod\xf8, Norway\r\n");
    ASSERT_EQ(stations.size(), 1u);
    // The details name is read with the same conversion, so it still matches the station.
    EXPECT_EQ(stations[0].name, "Bod\xc3\xb8, Norway");
    EXPECT_EQ(stations[0].kind, PlaceKind::TideStation);
    EXPECT_EQ(stations[0].zoneName, "Europe/Oslo");
}
