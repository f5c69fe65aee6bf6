#include "files/PlaceByName.h"

#include <algorithm>
#include <limits>

#include "base/ShortText.h"
#include "files/LocationCsv.h"
#include "files/WxtideStationList.h"

namespace corvane::files {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return Lower(x) == Lower(y);
    });
}

const PlaceEntry* Named(std::string_view name, const PlaceList& list) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const PlaceEntry& e) { return SameName(e.name, name); });
    return found == list.end() ? nullptr : &*found;
}

std::string NearestTownZone(const PlaceEntry& station, const PlaceList& places) {
    double nearestKm = std::numeric_limits<double>::infinity();
    std::string zone;
    for (const PlaceEntry& town : places) {
        if (town.zoneName.empty()) continue;
        const double km = GreatCircleKm(station.latitude, station.longitude, town.latitude, town.longitude);
        if (km < nearestKm) {
            nearestKm = km;
            zone = town.zoneName;
        }
    }
    return zone;
}

}  // namespace

PlaceLists ReadPlaceLists(const std::filesystem::path& dataFolder) {
    return {ReadLocationCsv(dataFolder / "location.csv"), ReadWxtideStations(dataFolder / "WXTIDE32.DAT")};
}

std::optional<NamedPlace> FindNamedPlace(std::string_view name, const PlaceList& places, const PlaceList& stations) {
    const PlaceEntry* entry = Named(name, places);
    if (entry == nullptr) entry = Named(name, stations);
    if (entry == nullptr) return std::nullopt;
    NamedPlace found{*entry, entry->zoneName, std::nullopt};
    if (found.zoneName.empty() && entry->kind != PlaceKind::Town) found.zoneName = NearestTownZone(*entry, places);
    if (entry->kind == PlaceKind::TideStation) {
        found.tides = NearbyStation{*entry, 0};
    } else {
        found.tides = NearestTideStation(entry->latitude, entry->longitude, stations);
    }
    return found;
}

}  // namespace corvane::files
