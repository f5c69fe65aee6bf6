/*
 * Tests the station list texts. StationListLine lays out one station in fixed columns, and
 * StationListText turns a catalogue into sorted CRLF lines with one entry per place.
 * StationDetailsText gives the kind, zone and name of those same entries in the same order. The
 * tests also cover reading and stripping a "(Depth Nft)" note in a name. Tide and Current build
 * catalogue entries with defaults, so each case sets only what it varies.
 */
#include "tide/StationList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane::tide {
namespace {

TEST(StationList, FixedColumns) {
    const std::string west = StationListLine({0, "Boston, Boston Harbor, Massachusetts", 42.35483, -71.05333});
    // Longitude comes first as an absolute value, eight wide with four decimals, then a space and
    // the hemisphere letter. Latitude follows in the same form, and the name starts at column 28.
    EXPECT_EQ(west, " 71.0533 W  42.3548 N       Boston, Boston Harbor, Massachusetts");
    EXPECT_EQ(west.substr(0, 8), " 71.0533");
    EXPECT_EQ(west[9], 'W');
    EXPECT_EQ(west.substr(12, 7), "42.3548");
    EXPECT_EQ(west[20], 'N');
    EXPECT_EQ(west.substr(28), "Boston, Boston Harbor, Massachusetts");

    // Negative latitude gives S and positive longitude gives E. 170.6900 fills all eight columns.
    const std::string eastSouth = StationListLine({0, "Pago Pago", -14.28, 170.69});
    EXPECT_EQ(eastSouth, "170.6900 E  14.2800 S       Pago Pago");
    // -179.99999 rounds to 180.0000 at four decimals and keeps W.
    EXPECT_EQ(StationListLine({0, "X", 5.1, -179.99999}), "180.0000 W   5.1000 N       X");
}

CatalogueEntry Tide(const std::string& name, double lat = 10, double lon = 20, bool subordinate = false,
                    const std::string& zone = "America/New_York") {
    return {{0, name, lat, lon}, StationKind::Tide, subordinate, zone};
}

CatalogueEntry Current(const std::string& name, bool subordinate = false) {
    return {{0, name, 30, -80}, StationKind::Current, subordinate, "America/Los_Angeles"};
}

TEST(StationList, ListsNamedPlacedStationsSortedByName) {
    const std::string text = StationListText({
        Tide("b station"),
        Tide("Nowhere", 0, 0),
        Tide("A station"),
        Tide("Broken\nname"),
        Tide("Mayag\xFC" "ez, Puerto Rico", 18.2, -67.15),
    });
    // The station at 0, 0 and the name holding a newline are left out. Sorting ignores case, since
    // "b station" comes between "A station" and "Mayag...".
    EXPECT_EQ(text,
              " 20.0000 E  10.0000 N       A station\r\n"
              " 20.0000 E  10.0000 N       b station\r\n"
              " 67.1500 W  18.2000 N       Mayag\xFC" "ez, Puerto Rico\r\n");
}

TEST(StationList, OneEntryForEachPlace) {
    const std::string text = StationListText({
        Tide("Harbor, Maine"),
        Tide("Harbor, Maine (sub)", 10, 20, true),          // copy of a station with constants
        Tide("Creek, Maine (sub)", 10, 20, true),           // the only entry for its place
        Current("Narrows (Depth 30.2ft), Washington Current"),
        Current("Narrows (Depth 8.7ft), Washington Current"),  // the shallowest is kept
        Current("Narrows (Depth 12ft), Washington Current"),
        Current("Pass, Alaska Current", true),              // offsets only, still a station
        Current("Gate, New York Current"),
        Tide("Harbor, Maine", 11, 21),                      // the same name in a later database
    });
    // Several merge rules show here. A "(sub)" copy of a listed name yields to it, but a lone
    // subordinate stays. Of currents differing only in depth, the shallowest stays under its full
    // name. A repeated name keeps its first entry, at 20 E 10 N.
    EXPECT_EQ(text,
              " 20.0000 E  10.0000 N       Creek, Maine (sub)\r\n"
              " 80.0000 W  30.0000 N       Gate, New York Current\r\n"
              " 20.0000 E  10.0000 N       Harbor, Maine\r\n"
              " 80.0000 W  30.0000 N       Narrows (Depth 8.7ft), Washington Current\r\n"
              " 80.0000 W  30.0000 N       Pass, Alaska Current\r\n");
}

TEST(StationList, DetailsFollowTheListLineForLine) {
    const std::vector<CatalogueEntry> catalogue = {
        Tide("Seattle, Puget Sound, Washington", 47.6, -122.3, false, "America/Los_Angeles"),
        Tide("Seattle, Puget Sound, Washington (sub)", 47.6, -122.3, true),
        Current("Narrows (Depth 30.2ft), Washington Current"),
        Current("Narrows (Depth 8.7ft), Washington Current"),
        Tide("Nowhere", 0, 0),
        Tide("Dover, England", 51.1, 1.3, false, "UTC"),  // a database naming no zone
        Tide("Apia, Samoa", -13.8, -171.8, false, "Pacific/Apia"),
    };
    const std::string details = StationDetailsText(catalogue);
    // A zone of "UTC" gives an empty zone field.
    EXPECT_EQ(details,
              "tide\tPacific/Apia\tApia, Samoa\r\n"
              "tide\t\tDover, England\r\n"
              "current\tAmerica/Los_Angeles\tNarrows (Depth 8.7ft), Washington Current\r\n"
              "tide\tAmerica/Los_Angeles\tSeattle, Puget Sound, Washington\r\n");
    const std::string list = StationListText(catalogue);
    std::size_t listLine = 0;
    std::size_t detailsLine = 0;
    // The list's name starts at column 28 and the details' name follows the last tab. Each pair of
    // names must match, and the details must run out with the list.
    while (listLine < list.size()) {
        const std::size_t listEnd = list.find("\r\n", listLine);
        const std::size_t detailsEnd = details.find("\r\n", detailsLine);
        ASSERT_NE(detailsEnd, std::string::npos);
        const std::size_t nameStart = details.rfind('\t', detailsEnd) + 1;
        EXPECT_EQ(list.substr(listLine + 28, listEnd - listLine - 28), details.substr(nameStart, detailsEnd - nameStart));
        listLine = listEnd + 2;
        detailsLine = detailsEnd + 2;
    }
    EXPECT_EQ(detailsLine, details.size());
}

TEST(StationList, DepthInAName) {
    EXPECT_EQ(DepthFeet("Agate Passage, south end (Depth 25.1ft), Puget Sound"), 25.1);
    EXPECT_EQ(DepthFeet("Agate Passage"), std::nullopt);
    // The leading space goes with the depth note.
    EXPECT_EQ(WithoutDepth("Agate Passage, south end (Depth 25.1ft), Puget Sound"),
              "Agate Passage, south end, Puget Sound");
    // An unclosed depth note is left as it stands.
    EXPECT_EQ(WithoutDepth("Broken (Depth 3"), "Broken (Depth 3");
}

TEST(StationList, HoldsEveryStationBeyondThePlaceListsLimit) {
    std::vector<CatalogueEntry> catalogue;
    for (int i = 0; i < 9000; ++i) catalogue.push_back(Tide("T" + std::to_string(i)));
    catalogue.push_back(Current("A Current"));
    const std::string text = StationListText(catalogue);
    // All 9001 names differ, so none is merged, and each entry gives one line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9001);
    EXPECT_NE(text.find("A Current"), std::string::npos);
}

}  // namespace
}  // namespace corvane::tide
