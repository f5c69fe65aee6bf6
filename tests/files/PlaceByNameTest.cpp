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
}

TEST(PlaceByName, FarFromAnyStationThereAreNoTidesAndAnUnlistedNameIsNothing) {
    const auto inland = FindNamedPlace("Alice Springs, Australia", kTowns, kStations);
    ASSERT_TRUE(inland);
    EXPECT_FALSE(inland->tides);
    EXPECT_FALSE(FindNamedPlace("Gotham", kTowns, kStations));
    EXPECT_FALSE(FindNamedPlace("", kTowns, kStations));
}
