#pragma once

#include <filesystem>
#include <string_view>

#include "files/PlaceList.h"

namespace corvane::files {

// location.csv: one place a line, four comma-separated fields: name,
// latitude and longitude in ten-thousandths of a degree, zone in hours;
// a fifth, the zone's name in the zone database, may follow (readers of four
// fields stop before it). A field that cannot be a zone name reads as none.
// A field may be enclosed in double quotes (a comma inside belongs to the
// field); spaces outside quotes are skipped. Blank lines are skipped; the
// first record that is not well formed ends the list, keeping what was read.
PlaceList ParseLocationCsv(std::string_view text);

// The file's places; a missing or unreadable file gives an empty list.
PlaceList ReadLocationCsv(const std::filesystem::path& file);

}  // namespace corvane::files
