#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "files/PlaceList.h"

// Finding a tide station by a part of its name or by where it is, for a
// user who does not know the list's exact spelling.

namespace corvane::files {

struct FoundStation {
    PlaceEntry station;
    std::optional<double> distanceKm;  // from the point asked about, when one was
};

struct StationQuery {
    std::string_view text;  // a part of the name, any case; empty for every station
    std::optional<double> latitudeDeg, longitudeDeg;  // both or neither
};

// The stations whose name holds the text, in list order, or nearest first
// when a point is given (equally near ones in list order).
std::vector<FoundStation> FindStations(const StationQuery& query, const PlaceList& stations);

// "tide", "current" or "unknown".
std::string_view StationKindName(PlaceKind kind);

// Whether a station bears exactly this name, letter case aside.
bool HasStationNamed(std::string_view name, const PlaceList& stations);

// At most `most` names that come closest to a name the list does not hold:
// first those that hold it, shortest first; then by the edit distance
// between the name's part before its first comma and as many leading words
// of a station's name, then by the edit distance of the whole names.
std::vector<std::string_view> ClosestStationNames(std::string_view name, const PlaceList& stations, std::size_t most);

}  // namespace corvane::files
