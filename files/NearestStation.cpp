/*
 * Works out distances on a sphere of the earth's mean radius and picks the nearest tide station
 * within the distance limit. NearestTideStation measures each station of the list with
 * GreatCircleKm and keeps the closest one found so far.
 */
#include "files/NearestStation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::files {

namespace {

// The IUGG mean radius R1; the sphere is within 0.5 % of the ellipsoid,
// metres at the distances that matter here.
constexpr double kEarthMeanRadiusKm = 6371.0088;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

double GreatCircleKm(double latitude1Deg, double longitude1Deg, double latitude2Deg, double longitude2Deg) {
    const double sinHalfLatitude = std::sin(Radians(latitude2Deg - latitude1Deg) / 2);
    const double sinHalfLongitude = std::sin(Radians(longitude2Deg - longitude1Deg) / 2);
    const double haversine = sinHalfLatitude * sinHalfLatitude + std::cos(Radians(latitude1Deg)) *
                                                                     std::cos(Radians(latitude2Deg)) *
                                                                     sinHalfLongitude * sinHalfLongitude;
    // Rounding can push the haversine just above 1 for nearly opposite points; capping it at 1
    // keeps asin from returning NaN.
    return 2 * kEarthMeanRadiusKm * std::asin(std::sqrt(std::min(1.0, haversine)));
}

std::optional<NearbyStation> NearestTideStation(double latitudeDeg, double longitudeDeg, const PlaceList& stations) {
    const PlaceEntry* nearest = nullptr;
    // Starting from the limit rules out every station farther away. The equality test admits a
    // station exactly at the limit, but only while none has been kept. A later station at the same
    // distance never replaces an earlier one, so list order decides ties.
    double nearestKm = kNearbyStationKm;
    for (const PlaceEntry& station : stations) {
        if (station.kind != PlaceKind::TideStation) continue;
        const double km = GreatCircleKm(latitudeDeg, longitudeDeg, station.latitude, station.longitude);
        if (km < nearestKm || (km == nearestKm && nearest == nullptr)) {
            nearest = &station;
            nearestKm = km;
        }
    }
    if (nearest == nullptr) return std::nullopt;
    return NearbyStation{*nearest, nearestKm};
}

}  // namespace corvane::files
