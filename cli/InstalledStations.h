#pragma once

// The tide program's station list as installed beside corvane-cli, for
// finding a station and for hinting at one when a name is not on it.

#include <ostream>
#include <string_view>

#include "files/PlaceList.h"
#include "solunar/TideTable.h"

namespace corvane::cli {

// The stations of the data folder's list; empty when there is none.
files::PlaceList ReadInstalledStations();

// When the tide program answered with an ERROR row for a place that no
// station bears as its name, a line on `err` naming the closest names and
// the stations command.
void HintAtStationNames(const solunar::TideTable& tides, std::string_view place, std::ostream& err);

}  // namespace corvane::cli
