#pragma once

#include <filesystem>
#include <string_view>

#include "files/PlaceList.h"

namespace corvane::files {

// The tide program's station list (WXTIDE32.DAT), fixed columns counted
// from 1: longitude 1-8 (unsigned, "W" in column 10 for west), latitude
// 13-19 (unsigned, "S" in column 21 for south), name from column 29 on.
// Every station gets the zone "0", and every station is read (the place
// list's limit does not apply). Blank lines are skipped; the first line
// that cannot be read ends the list, keeping what was read.
PlaceList ParseWxtideStations(std::string_view text);

// The file's stations; a missing or unreadable file gives an empty list.
PlaceList ReadWxtideStations(const std::filesystem::path& file);

}  // namespace corvane::files
