#include "files/PlaceSettings.h"

#include "base/ZoneRules.h"
#include "core/ZoneInForce.h"
#include "files/LocationEntry.h"

namespace corvane::files {

ZoneChoice PickedZone(const PlaceEntry& entry, const std::string& zoneName, const ZoneChoice& current) {
    ZoneChoice zone = current;
    if (entry.kind == PlaceKind::Town) zone = FixedZone({ZoneBiasFromText(entry.zone).MinutesEast, false});
    if (!zoneName.empty() && ZoneNamed(zoneName)) zone.Name = zoneName;
    return zone;
}

void TakeNamedPlace(const NamedPlace& found, UserSettings& settings) {
    const PlaceEntry& entry = found.place;
    settings.Place.Name = entry.name;
    settings.LocationAbbrev = ShortLocationName(entry.name);
    settings.WxtideLocations = entry.kind != PlaceKind::Town;
    settings.Place.Latitude = StoredDegrees(entry.latitude);
    settings.Place.Longitude = StoredDegrees(entry.longitude);
    settings.Hemisphere = entry.latitude > 0 ? Hemisphere::North : Hemisphere::South;
    settings.Place.Zone = PickedZone(entry, found.zoneName, settings.Place.Zone);
}

}  // namespace corvane::files
