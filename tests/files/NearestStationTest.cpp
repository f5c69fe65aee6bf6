#include <gtest/gtest.h>

#include <filesystem>

#include "files/NearestStation.h"
#include "files/WxtideStationList.h"

using namespace corvane::files;

namespace {

// Degrees of latitude per km on the mean sphere.
constexpr double kDegreesPerKm = 180.0 / (3.141592653589793 * 6371.0088);

PlaceEntry Station(const char* name, double latitude, double longitude, PlaceKind kind = PlaceKind::TideStation) {
    return {name, static_cast<float>(latitude), static_cast<float>(longitude), "0", "", kind};
}

}  // namespace

TEST(NearestStation, GreatCircleDistances) {
    // One degree of a meridian, a quarter of the equator, and across the
    // antimeridian the short way.
    EXPECT_NEAR(GreatCircleKm(0, 0, 1, 0), 111.195, 0.001);
    EXPECT_NEAR(GreatCircleKm(0, 0, 0, 90), 10007.557, 0.001);
    EXPECT_NEAR(GreatCircleKm(-13.8, 179.9, -13.8, -179.9), GreatCircleKm(-13.8, 0, -13.8, 0.2), 1e-9);
    EXPECT_NEAR(GreatCircleKm(90, 0, 90, 135), 0, 1e-9);
    EXPECT_NEAR(GreatCircleKm(0, 0, 0, 180), 20015.114, 0.001);
}

TEST(NearestStation, PicksTheNearestHeightStationWithinThirtyKm) {
    const PlaceList stations = {
        Station("Far", -33.0, 151.0),
        Station("Current nearer", -33.99, 151.0, PlaceKind::CurrentStation),
        Station("Unknown kind nearer", -33.995, 151.0, PlaceKind::UnknownStation),
        Station("Town nearer", -33.995, 151.0, PlaceKind::Town),
        Station("Tide", -34.05, 151.0),
        Station("Tide, as near", -33.95, 151.0),
    };
    const auto nearest = NearestTideStation(-34.0, 151.0, stations);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->station.name, "Tide");  // first of two equally near
    EXPECT_NEAR(nearest->distanceKm, 5.56, 0.01);
}

TEST(NearestStation, TheThirtyKmLimitCountsAsNear) {
    const struct {
        double km;
        bool found;
    } cases[] = {{0, true}, {29.9, true}, {29.999, true}, {30.01, false}, {31, false}, {500, false}};
    for (const auto& c : cases) {
        const PlaceList stations = {Station("North", 10.0 + c.km * kDegreesPerKm, 20.0)};
        // Stations are held in single precision, as the list reads them.
        const auto nearest = NearestTideStation(10.0, 20.0, stations);
        EXPECT_EQ(nearest.has_value(), c.found) << c.km;
        if (nearest) {
            EXPECT_NEAR(nearest->distanceKm, c.km, 0.002) << c.km;
        }
    }
    EXPECT_FALSE(NearestTideStation(10.0, 20.0, {}));
}

// A coastal town that no station is named after, on the generated list.
TEST(NearestStation, CoastalTownsOnTheGeneratedList) {
    const PlaceList stations = ReadWxtideStations(std::filesystem::path(CORVANE_STAGED_DATA) / "WXTIDE32.DAT");
    if (stations.empty()) GTEST_SKIP() << "no station list generated in this build";
    const auto wollongong = NearestTideStation(-34.4240, 150.8934, stations);
    ASSERT_TRUE(wollongong);
    EXPECT_EQ(wollongong->station.name, "Port Kembla, Australia");
    EXPECT_NEAR(wollongong->distanceKm, 5.9, 0.1);
    const auto sydney = NearestTideStation(-33.8678, 151.2073, stations);
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->station.name, "Sydney Fort Denison, Australia");
    EXPECT_EQ(sydney->station.zoneName, "Australia/Sydney");  // the worldwide database's own
    // Inland: nothing.
    EXPECT_FALSE(NearestTideStation(27.7017, 85.3206, stations));  // Kathmandu
}
