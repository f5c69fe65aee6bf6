#pragma once

#include "core/UserSettings.h"
#include "files/PlaceByName.h"

// What choosing a listed place stores, shared by the Location window and the
// command line so that both leave the same settings behind.

namespace corvane::files {

// The clock picking `entry` puts in force over `current`: a town's hours from
// the list as a fixed offset, then the zone's name when the zone database
// knows it; a station brings only a zone name (its own, else its nearest
// town's) and otherwise leaves `current` alone.
ZoneChoice PickedZone(const PlaceEntry& entry, const std::string& zoneName, const ZoneChoice& current);

// The place `found` names: its name, its position as the Location window
// stores it (the list's degrees, not the float's every digit) and the clock
// PickedZone gives it over `current`.
Site SiteOf(const NamedPlace& found, const ZoneChoice& current);

// Everything picking `found` and pressing OK stores: its full name and short
// name, the list it came from, its position as the list gives it, the
// hemisphere of its latitude (the equator counts as south) and its zone. Its
// tide station follows from the stored name.
void TakeNamedPlace(const NamedPlace& found, UserSettings& settings);

}  // namespace corvane::files
