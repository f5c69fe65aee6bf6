#include "files/PlaceByName.h"

#include <algorithm>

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

// A listed name's own part, before the first comma and without a
// parenthesis that qualifies it: "Esashiko" of "Esashiko (41.87N 140.13E),
// Hokkaido, Japan".
std::string_view OwnPart(std::string_view name) {
    std::string_view own = TrimBlanks(name.substr(0, name.find(',')));
    if (own.ends_with(')')) {
        const std::size_t opening = own.rfind(" (");
        if (opening != std::string_view::npos) own = TrimBlanks(own.substr(0, opening));
    }
    return own;
}

std::string_view CountryPart(std::string_view name) {
    const std::size_t comma = name.rfind(',');
    return comma == std::string_view::npos ? std::string_view{} : TrimBlanks(name.substr(comma + 1));
}

// A name of just an own part and a country, "Kure, Japan": one that adds
// qualifiers of its own ("Kure, Okayama, Japan", a current's depth) names a
// record the list may not hold, which the tide program is asked for as typed.
bool OwnNameAndCountryOnly(std::string_view name) {
    const std::size_t comma = name.find(',');
    return comma == name.rfind(',') && TrimBlanks(name.substr(0, comma)) == OwnPart(name);
}

// "<station>, <country>" for a station listed with qualifiers because
// another place of the country shares its name: the first in list order
// whose own part and country agree, as the tide program answers that name.
const PlaceEntry* StationByOwnName(std::string_view name, const PlaceList& stations) {
    const std::string_view own = OwnPart(name);
    const std::string_view country = CountryPart(name);
    if (own.empty() || country.empty() || !OwnNameAndCountryOnly(name)) return nullptr;
    const auto found = std::find_if(stations.begin(), stations.end(), [&](const PlaceEntry& e) {
        return SameName(OwnPart(e.name), own) && SameName(CountryPart(e.name), country);
    });
    return found == stations.end() ? nullptr : &*found;
}

}  // namespace

std::optional<NearbyTown> NearestZonedTown(double latitudeDeg, double longitudeDeg, const PlaceList& towns) {
    std::optional<NearbyTown> nearest;
    for (const PlaceEntry& town : towns) {
        if (town.zoneName.empty()) continue;
        const double km = GreatCircleKm(latitudeDeg, longitudeDeg, town.latitude, town.longitude);
        if (!nearest || km < nearest->distanceKm) nearest = NearbyTown{&town, km};
    }
    return nearest;
}

PlaceLists ReadPlaceLists(const std::filesystem::path& dataFolder) {
    return {ReadLocationCsv(dataFolder / "location.csv"), ReadWxtideStations(dataFolder / "WXTIDE32.DAT")};
}

namespace {

NamedPlace PickedFrom(const PlaceEntry& entry, const PlaceList& places, const PlaceList& stations) {
    NamedPlace found{entry, entry.zoneName, std::nullopt};
    if (found.zoneName.empty() && entry.kind != PlaceKind::Town) {
        if (const auto town = NearestZonedTown(entry.latitude, entry.longitude, places)) {
            found.zoneName = town->town->zoneName;
        }
    }
    if (entry.kind != PlaceKind::Town) {
        found.tides = NearbyStation{entry, 0};  // a current station gives its currents
    } else {
        found.tides = NearestTideStation(entry.latitude, entry.longitude, stations);
    }
    return found;
}

}  // namespace

NamedPlace NamedPlaceOf(const PlaceEntry& entry, const PlaceLists& lists) {
    return PickedFrom(entry, lists.places, lists.stations);
}

std::optional<NamedPlace> FindNamedPlace(std::string_view name, const PlaceList& places, const PlaceList& stations) {
    const PlaceEntry* entry = Named(name, places);
    if (entry == nullptr) entry = Named(name, stations);
    if (entry == nullptr) entry = StationByOwnName(name, stations);
    if (entry == nullptr) return std::nullopt;
    return PickedFrom(*entry, places, stations);
}

std::optional<std::string> TideStationOfPlace(std::string_view name, const PlaceLists& lists) {
    return TideStationOfPlace(name, FindNamedPlace(name, lists));
}

std::optional<std::string> TideStationOfPlace(std::string_view name, const std::optional<NamedPlace>& listed) {
    if (!listed) return std::string(name);
    if (!listed->tides) return std::nullopt;
    return listed->tides->station.name;
}

}  // namespace corvane::files
