/*
 * Turns a tide station lookup into the line shown for a place's tides, with the distance rounded
 * to whole kilometres.
 */
#include "format/NearbyStationText.h"

#include <cmath>

namespace corvane {

std::string NearbyStationText(const std::optional<files::NearbyStation>& nearby) {
    if (!nearby) return "No tide station within " + std::to_string(std::lround(files::kNearbyStationKm)) + " km";
    const long km = std::lround(nearby->distanceKm);
    // A distance under 0.5 km rounds to 0, so "under 1" replaces "0 km"; 0.4 km gives "under 1 km"
    // and 1.6 km gives "2 km".
    return nearby->station.name + ", " + (km == 0 ? std::string("under 1") : std::to_string(km)) + " km";
}

std::string TideStationText(const files::NamedPlace& place) {
    // Any place that is not a town is named by itself, and only towns show a nearby station's
    // line.
    if (place.place.kind != files::PlaceKind::Town) return place.place.name;
    return NearbyStationText(place.tides);
}

}  // namespace corvane
