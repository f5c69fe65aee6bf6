/*
 * Turns a picked place into stored settings. TakeNamedPlace builds the site through SiteOf, which
 * takes its clock from PickedZone, and then fills the short name, the source-list flag and the
 * hemisphere from the same entry.
 */
#include "files/PlaceSettings.h"

#include "base/ZoneRules.h"
#include "core/ZoneInForce.h"
#include "files/LocationEntry.h"

namespace corvane::files {

ZoneChoice PickedZone(const PlaceEntry& entry, const std::string& zoneName, const ZoneChoice& current) {
    ZoneChoice zone = current;
    // Only a town resets the clock, to a fixed offset from its hours text with the daylight flag
    // off. A station keeps current's offset, and gains only a name the zone database knows.
    if (entry.kind == PlaceKind::Town) zone = FixedZone({ZoneBiasFromText(entry.zone).MinutesEast, false});
    if (!zoneName.empty() && ZoneNamed(zoneName)) zone.Name = zoneName;
    return zone;
}

Site SiteOf(const NamedPlace& found, const ZoneChoice& current) {
    const PlaceEntry& entry = found.place;
    return {entry.name, StoredDegrees(entry.latitude), StoredDegrees(entry.longitude),
            PickedZone(entry, found.zoneName, current)};
}

void TakeNamedPlace(const NamedPlace& found, UserSettings& settings) {
    const PlaceEntry& entry = found.place;
    // The stored zone is passed in as `current`, so a station, which brings no offset, keeps the
    // clock already in force.
    settings.Place = SiteOf(found, settings.Place.Zone);
    settings.LocationAbbrev = ShortLocationName(entry.name);
    settings.WxtideLocations = entry.kind != PlaceKind::Town;
    settings.Hemisphere = entry.latitude > 0 ? Hemisphere::North : Hemisphere::South;
}

}  // namespace corvane::files
