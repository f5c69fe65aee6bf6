#pragma once

#include <optional>

#include "files/PlaceList.h"

// Which tide station gives a place its tides when no station bears the
// place's name: the nearest one that predicts heights, if it is near enough.

namespace corvane::files {

inline constexpr double kNearbyStationKm = 30;

struct NearbyStation {
    PlaceEntry station;
    double distanceKm = 0;
};

// The nearest station of kind TideStation within kNearbyStationKm (the
// limit included), the first in list order among equally near ones; nothing
// when none is that near. Currents and stations of unknown kind never count.
std::optional<NearbyStation> NearestTideStation(double latitudeDeg, double longitudeDeg, const PlaceList& stations);

// The distance along the earth's surface, on a sphere of the earth's mean
// radius (haversine formula).
double GreatCircleKm(double latitude1Deg, double longitude1Deg, double latitude2Deg, double longitude2Deg);

}  // namespace corvane::files
