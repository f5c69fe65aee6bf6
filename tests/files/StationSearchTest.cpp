/*
 * Tests station lookup over a four-entry list that mixes tide, current and unknown stations.
 * FindStations filters by part of the name and, when coordinates are given, orders the results by
 * distance. StationKindName and HasStationNamed map kinds and exact names, and ClosestStationNames
 * suggests near matches for a name that is not in the list.
 */
#include <gtest/gtest.h>

#include "files/StationSearch.h"

using namespace corvane::files;

namespace {

// Every test station gets the zone "0" and no zone name; the kind is a tide station unless one is
// given.
PlaceEntry Station(const char* name, double latitude, double longitude, PlaceKind kind = PlaceKind::TideStation) {
    return {name, static_cast<float>(latitude), static_cast<float>(longitude), "0", "", kind};
}

const PlaceList kStations = {
    Station("Boston, Boston Harbor, Massachusetts", 42.355, -71.05),
    Station("Boston Light, 0.5 mile east of, Massachusetts", 42.33, -70.88, PlaceKind::CurrentStation),
    Station("Sydney, Fort Denison, Australia", -33.855, 151.226),
    Station("Bostwick Bay, Unknown", 10, 10, PlaceKind::UnknownStation),
};

std::vector<std::string> NamesOf(const std::vector<FoundStation>& found) {
    std::vector<std::string> names;
    for (const FoundStation& entry : found) names.push_back(entry.station.name);
    return names;
}

}  // namespace

TEST(StationSearch, ByAPartOfTheNameInListOrderOrNearestFirst) {
    // The match ignores case, and Bostwick Bay does not match because it does not contain the full
    // text.
    EXPECT_EQ(NamesOf(FindStations({"BOSTON", {}, {}}, kStations)),
              (std::vector<std::string>{kStations[0].name, kStations[1].name}));
    // An empty name keeps every station.
    EXPECT_EQ(FindStations({"", {}, {}}, kStations).size(), kStations.size());
    EXPECT_TRUE(FindStations({"Atlantis", {}, {}}, kStations).empty());

    // From Boston Light's end of the harbour, the light comes first.
    const std::vector<FoundStation> near = FindStations({"", 42.33, -70.9}, kStations);
    ASSERT_EQ(near.size(), kStations.size());
    EXPECT_EQ(near[0].station.name, kStations[1].name);
    EXPECT_EQ(near[1].station.name, kStations[0].name);
    EXPECT_NEAR(*near[0].distanceKm, 1.6, 0.1);
    // Without coordinates no distance is filled in.
    EXPECT_FALSE(FindStations({"Sydney", {}, {}}, kStations)[0].distanceKm);
}

TEST(StationSearch, KindNamesAndExactNames) {
    EXPECT_EQ(StationKindName(PlaceKind::TideStation), "tide");
    EXPECT_EQ(StationKindName(PlaceKind::CurrentStation), "current");
    EXPECT_EQ(StationKindName(PlaceKind::UnknownStation), "unknown");
    // The exact-name match ignores case, but a part of a name is not enough.
    EXPECT_TRUE(HasStationNamed("sydney, fort denison, australia", kStations));
    EXPECT_FALSE(HasStationNamed("Sydney", kStations));
}

TEST(StationSearch, TheClosestNamesToOneTheListDoesNotHold) {
    struct Case {
        const char* typed;
        std::vector<std::string> closest;
    };
    const Case cases[] = {
        // Names holding the text first, shortest first.
        {"boston", {kStations[0].name, kStations[1].name}},
        // Else by the edit distance to the name's first part.
        {"Sydny", {kStations[2].name, kStations[0].name}},
        {"Bostn", {kStations[0].name, kStations[1].name}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> names = ClosestStationNames(c.typed, kStations, 2);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), c.closest) << c.typed;
    }
    // Asking for more names than the list holds returns every station and no more.
    EXPECT_EQ(ClosestStationNames("x", kStations, 10).size(), kStations.size());
}
