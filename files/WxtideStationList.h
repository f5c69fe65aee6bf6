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
// that cannot be read ends the list, keeping what was read. Both files are
// ISO-8859-1, as the tide database they are made from; names are read into
// UTF-8.
//
// The name runs to the end of the line, so what the list's columns cannot
// hold comes from a details file beside it: one station a line, "tide" or
// "current", a tab, its zone name (empty when none is on record), a tab,
// and its name as the list spells it. A station the details do not name
// keeps the kind UnknownStation and no zone name; a details line that
// cannot be read is passed over.
inline constexpr std::string_view kStationDetailsFile = "station-details.tsv";
PlaceList ParseWxtideStations(std::string_view text, std::string_view details = {});

// The file's stations with the details file beside it; a missing or
// unreadable list gives an empty list, missing details none.
PlaceList ReadWxtideStations(const std::filesystem::path& file);

}  // namespace corvane::files
