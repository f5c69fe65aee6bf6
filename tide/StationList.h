#pragma once

#include <string>
#include <vector>

#include "tide/TideDatabase.h"

namespace corvane::tide {

// One line of the station list in its fixed columns (counted from 1):
// 1-8 longitude in degrees without sign, 10 "W" or "E", 13-19 latitude
// without sign, 21 "S" or "N", 29 onward the name (ISO-8859-1).
std::string StationListLine(const StationEntry& station);

// Whether a station belongs in the list: a position on record and a name
// of printable single-byte characters.
bool ListsStation(const StationEntry& station);

// The whole list, sorted by name, CR LF line ends.
std::string StationListText(std::vector<StationEntry> stations);

}  // namespace corvane::tide
