#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/NearestStation.h"
#include "files/PlaceList.h"

// A place named as the Location window lists it, with everything picking it
// there sets: coordinates, zone and the station giving its tides.

namespace corvane::files {

struct NamedPlace {
    PlaceEntry place;
    // The place's zone name; for a station without one on record, that of
    // the nearest town of the place list; empty when neither is known.
    std::string zoneName;
    // A station is its own (currents too); a town gets the nearest tide station within kNearbyStationKm.
    std::optional<NearbyStation> tides;
};

// The two lists the Location window picks from, as a data folder holds them
// (location.csv and the tide program's station list); a missing file gives
// an empty list.
struct PlaceLists {
    PlaceList places;
    PlaceList stations;
};
PlaceLists ReadPlaceLists(const std::filesystem::path& dataFolder);

// The town of `towns` nearest the point that has a zone name on record, with
// its distance; nothing when none has.
struct NearbyTown {
    const PlaceEntry* town = nullptr;
    double distanceKm = 0;
};
std::optional<NearbyTown> NearestZonedTown(double latitudeDeg, double longitudeDeg, const PlaceList& towns);

// What picking `entry` of `lists` sets: a station's zone from the nearest
// zoned town when it has none, and its tides.
NamedPlace NamedPlaceOf(const PlaceEntry& entry, const PlaceLists& lists);

// The place list's entry of that name, else the station list's (letter case
// and surrounding blanks aside), else for "<station>, <country>" (a name of
// just those two parts) the first station of that own name in that country,
// whatever qualifiers its listed name adds; nothing when none of them is found.
std::optional<NamedPlace> FindNamedPlace(std::string_view name, const PlaceList& places, const PlaceList& stations);
inline std::optional<NamedPlace> FindNamedPlace(std::string_view name, const PlaceLists& lists) {
    return FindNamedPlace(name, lists.places, lists.stations);
}

// The station whose tides the place of that name shows: its own, or the
// nearest within kNearbyStationKm; the name itself when the lists do not
// know it (the tide program may); nothing for a town with no station near.
std::optional<std::string> TideStationOfPlace(std::string_view name, const PlaceLists& lists);
// The same for a name already looked up (`listed` is FindNamedPlace's answer).
std::optional<std::string> TideStationOfPlace(std::string_view name, const std::optional<NamedPlace>& listed);

}  // namespace corvane::files
