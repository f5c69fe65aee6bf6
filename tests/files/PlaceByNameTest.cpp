#include <gtest/gtest.h>

#include "files/PlaceByName.h"

using namespace corvane::files;

namespace {

PlaceEntry Entry(const char* name, double latitude, double longitude, const char* zoneName, PlaceKind kind) {
    return {name, static_cast<float>(latitude), static_cast<float>(longitude), "0", zoneName, kind};
}

const PlaceList kTowns = {
    Entry("Sydney, Australia", -33.8667, 151.2167, "Australia/Sydney", PlaceKind::Town),
    Entry("Broome, Australia", -17.96, 122.24, "Australia/Perth", PlaceKind::Town),
    Entry("Alice Springs, Australia", -23.7, 133.88, "Australia/Darwin", PlaceKind::Town),
};
const PlaceList kStations = {
    Entry("Sydney Fort Denison, Australia", -33.855, 151.226, "Australia/Sydney", PlaceKind::TideStation),
    Entry("Broome Port, Australia", -18.0, 122.22, "", PlaceKind::TideStation),
    Entry("Sydney Heads current", -33.83, 151.28, "Australia/Sydney", PlaceKind::CurrentStation),
    // Places of one country that share a name are listed with qualifiers.
    Entry("Esashiko (41.87N 140.13E), Hokkaido, Japan", 41.87, 140.13, "Asia/Tokyo", PlaceKind::TideStation),
    Entry("Esashiko (44.94N 142.59E), Hokkaido, Japan", 44.94, 142.59, "Asia/Tokyo", PlaceKind::TideStation),
    Entry("Kure, Hiroshima, Japan", 34.24, 132.55, "Asia/Tokyo", PlaceKind::TideStation),
    Entry("Kure, Kochi, Japan", 33.33, 133.24, "Asia/Tokyo", PlaceKind::TideStation),
    Entry("Naze, Japan", 28.38, 129.5, "Asia/Tokyo", PlaceKind::TideStation),
    // One depth of a current station's records is listed.
    Entry("Narrows (Depth 8.7ft), Washington Current", 47.27, -122.55, "America/Los_Angeles",
          PlaceKind::CurrentStation),
};

}  // namespace

TEST(PlaceByName, ATownGetsItsZoneAndTheNearestHeightStation) {
    const auto found = FindNamedPlace("  sydney, AUSTRALIA ", kTowns, kStations);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->place.name, "Sydney, Australia") << "the place list comes first";
    EXPECT_EQ(found->zoneName, "Australia/Sydney");
    ASSERT_TRUE(found->tides);
    EXPECT_EQ(found->tides->station.name, "Sydney Fort Denison, Australia");
    EXPECT_NEAR(found->tides->distanceKm, 1.6, 0.2);
}

TEST(PlaceByName, AStationIsItsOwnTideStationAndBorrowsTheNearestTownsZone) {
    const auto found = FindNamedPlace("Broome Port, Australia", kTowns, kStations);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->zoneName, "Australia/Perth");
    ASSERT_TRUE(found->tides);
    EXPECT_EQ(found->tides->station.name, "Broome Port, Australia");
    EXPECT_EQ(found->tides->distanceKm, 0);
    // A current station gives its currents, not a nearby station's heights.
    const auto current = FindNamedPlace("Sydney Heads current", kTowns, kStations);
    ASSERT_TRUE(current && current->tides);
    EXPECT_EQ(current->tides->station.name, "Sydney Heads current");
}

// The station whose tides a place shows, as the printed calendar and the
// export ask for it.
TEST(PlaceByName, TheStationGivingAPlaceItsTides) {
    const PlaceLists lists{kTowns, kStations};
    EXPECT_EQ(TideStationOfPlace("Sydney, Australia", lists), "Sydney Fort Denison, Australia");
    EXPECT_EQ(TideStationOfPlace("Sydney Heads current", lists), "Sydney Heads current");
    EXPECT_EQ(TideStationOfPlace("Alice Springs, Australia", lists), std::nullopt);
    EXPECT_EQ(TideStationOfPlace("Gotham", lists), "Gotham") << "the tide program may know it";
    // A record the list does not hold, beside one it does, is asked for as
    // typed: another depth's currents, another place of a shared name.
    EXPECT_EQ(TideStationOfPlace("Narrows (Depth 30.2ft), Washington Current", lists),
              "Narrows (Depth 30.2ft), Washington Current");
    EXPECT_EQ(TideStationOfPlace("Kure, Okayama, Japan", lists), "Kure, Okayama, Japan");
}

TEST(PlaceByName, FarFromAnyStationThereAreNoTidesAndAnUnlistedNameIsNothing) {
    const auto inland = FindNamedPlace("Alice Springs, Australia", kTowns, kStations);
    ASSERT_TRUE(inland);
    EXPECT_FALSE(inland->tides);
    EXPECT_FALSE(FindNamedPlace("Gotham", kTowns, kStations));
    EXPECT_FALSE(FindNamedPlace("", kTowns, kStations));
}

// "<station>, <country>" finds a station whatever qualifiers its listed name
// adds; a name that two places share finds the first listed, as the tide
// program answers it.
TEST(PlaceByName, AStationByItsOwnNameAndCountry) {
    const struct {
        const char* asked;
        const char* found;  // nullptr: nothing
    } cases[] = {
        {"Naze, Japan", "Naze, Japan"},
        {"Kure, Kochi, Japan", "Kure, Kochi, Japan"},
        {"Kure, Japan", "Kure, Hiroshima, Japan"},
        {" kure ,  JAPAN ", "Kure, Hiroshima, Japan"},
        {"Esashiko, Japan", "Esashiko (41.87N 140.13E), Hokkaido, Japan"},
        {"Esashiko (44.94N 142.59E), Hokkaido, Japan", "Esashiko (44.94N 142.59E), Hokkaido, Japan"},
        {"Kure, Korea", nullptr},
        // Qualifiers of its own name a record the list may not hold.
        {"Kure, Okayama, Japan", nullptr},
        {"Esashiko (44.00N 141.00E), Japan", nullptr},
        {"Narrows (Depth 30.2ft), Washington Current", nullptr},
        {"Kure", nullptr},
        {"Kur, Japan", nullptr},
        {", Japan", nullptr},
    };
    for (const auto& c : cases) {
        const auto found = FindNamedPlace(c.asked, kTowns, kStations);
        if (c.found == nullptr) {
            EXPECT_FALSE(found) << c.asked;
            continue;
        }
        ASSERT_TRUE(found) << c.asked;
        EXPECT_EQ(found->place.name, c.found) << c.asked;
        EXPECT_EQ(found->zoneName, "Asia/Tokyo") << c.asked;
        ASSERT_TRUE(found->tides) << c.asked;
        EXPECT_EQ(found->tides->station.name, c.found) << c.asked;
    }
}
