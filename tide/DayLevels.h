#pragma once

#include <string>

#include "tide/TideCommandLine.h"
#include "tide/TideDatabase.h"

namespace corvane::tide {

// The levels (or current speeds) from the midnight of the local day holding
// the request's start through the request's days, every 10 minutes:
//   Minutes,Height (m)        (or Minutes,Speed (knots))
//   0,1.23
//   ...
//   1440,0.87
// A reference station's levels come from its constants; a subordinate
// station's follow its reference station's curve between its moved and
// scaled events (tide/SubordinateOffsets.h). Empty when the database does
// not cover the day.
std::string FormatDayLevels(const PredictionStation& station, const TideRequest& request);

}  // namespace corvane::tide
