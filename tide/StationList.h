#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tide/TideDatabase.h"

namespace corvane::tide {

// One line of the station list in its fixed columns (counted from 1):
// 1-8 longitude in degrees without sign, 10 "W" or "E", 13-19 latitude
// without sign, 21 "S" or "N", 29 onward the name (ISO-8859-1).
std::string StationListLine(const StationEntry& station);

// Whether a station can be listed at all: a position on record and a name
// of printable single-byte characters.
bool ListsStation(const StationEntry& station);

// The depth in a current station's name such as "... (Depth 25.1ft), ...",
// and the name without it.
std::optional<double> DepthFeet(const std::string& name);
std::string WithoutDepth(const std::string& name);

// The list for the Location window, sorted by name, CR LF line ends: every
// station, with one entry for each place: a subordinate copy "X (sub)" is
// left out when X has its own constants, a current measured at several
// depths is listed once (the shallowest), and a tide station's name that
// two databases hold is listed once, with the first one's position (the
// tide program searches the databases in catalogue order).
std::string StationListText(const std::vector<CatalogueEntry>& catalogue);

// What the list's fixed columns cannot hold, for the same stations: one a
// line, "tide" or "current", a tab, the zone name, a tab, the name as the
// list spells it, CR LF line ends. A zone of "UTC" is left empty: no coast
// keeps UT, and a database that names no zone for its stations says "UTC".
std::string StationDetailsText(const std::vector<CatalogueEntry>& catalogue);

}  // namespace corvane::tide
