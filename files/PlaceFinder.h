#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/PlaceByName.h"

// Finding a place as people type it: "seattle", "Bodo", "brest france".

namespace corvane::files {

// The name as the finder compares it: small letters, accents of the Latin-1
// and Latin Extended-A letters taken off ("ø" is "o", "ß" is "ss"),
// apostrophes dropped ("John's" is "johns"), other punctuation as blanks,
// blanks single and trimmed.
std::string FoldedName(std::string_view utf8);

// At most this many candidates are named when a typed name fits several.
inline constexpr std::size_t kMostCandidates = 10;

struct PlaceSearch {
    // The one place meant, with everything picking it sets.
    std::optional<NamedPlace> found;
    // Several places fit (their full names, places before stations, in list
    // order), or none did (the closest names of both lists).
    std::vector<std::string> candidates;
    bool several = false;
    // When several fit, the entries the candidates name.
    std::vector<PlaceEntry> fitting;
};

// At most `most` names of both lists that come closest to a name neither
// holds: towns first, then stations, each with its share.
std::vector<std::string> ClosestPlaceNames(std::string_view typed, const PlaceLists& lists, std::size_t most);

// An exact name of either list first (letter case and surrounding blanks
// aside, as FindNamedPlace); else the entries whose whole name, or whose own
// part before the first comma, folds to what was typed: the towns, or the
// stations when no town fits. One such entry is found; several give their
// names; none gives the closest names.
PlaceSearch FindPlace(std::string_view typed, const PlaceLists& lists);

}  // namespace corvane::files
