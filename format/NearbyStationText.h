#pragma once

#include <optional>
#include <string>

#include "files/NearestStation.h"
#include "files/PlaceByName.h"

namespace corvane {

// The line that names the station giving a place its tides, with its
// distance in whole kilometres: "Sydney Fort Denison, Australia, 2 km"
// ("under 1 km" when nearer), or "No tide station within 30 km". The name
// stays in the station list's encoding.
std::string NearbyStationText(const std::optional<files::NearbyStation>& nearby);

// The line for a listed place's tides: a station's own name, or for any
// other place NearbyStationText of the station giving its tides.
std::string TideStationText(const files::NamedPlace& place);

}  // namespace corvane
