#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/CivilTime.h"
#include "base/Result.h"
#include "core/FileWriter.h"
#include "tide/HarmonicStation.h"
#include "tide/TideDatabase.h"
#include "tide/TideEvent.h"

namespace corvane::tide {

// The text file the tide program answers with, CR LF line ends, names in
// ISO-8859-1:
//   line 1: the station's name, a comma, its latitude and longitude;
//   line 2: a heading;
//   then one event a line: year, month, day, hour, minute (local to the
//   requested zone, to the nearest minute), height or speed, event code.
std::string FormatTideFile(const StationEntry& station, StationKind kind, const std::vector<TideEvent>& events,
                           UtcOffset zone, bool heightsInFeet);

// A file whose only line is "ERROR: " and the message.
std::string FormatErrorFile(const std::string& message);

}  // namespace corvane::tide
