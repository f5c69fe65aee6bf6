#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/CivilTime.h"
#include "base/Result.h"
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

// Writes the content into a new file beside the target, flushes it to disk
// and renames it into place, so a reader sees the old file or the whole new
// one. Refuses a target that is not a regular file (a device, a link, a
// folder). The error's message names the file and the reason.
Result<void> WriteWholeFile(const std::filesystem::path& file, const std::string& content);

}  // namespace corvane::tide
