#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::files {

// What an entry of the lists is: a town of location.csv, or a station of
// the tide program's list that predicts heights or currents, or whose kind
// is not on record.
enum class PlaceKind { Town, TideStation, CurrentStation, UnknownStation };

// One place of the Location window's list, from location.csv or from the
// tide program's station list.
struct PlaceEntry {
    std::string name;
    float latitude = 0;   // degrees, north positive
    float longitude = 0;  // degrees, east positive
    std::string zone;     // hours east of Greenwich as text, at most kMaxZoneChars
    // The zone database's name ("Australia/Sydney"), empty when none is
    // given; initialised here so that entries built from the first four
    // fields need not spell it.
    std::string zoneName{};
    PlaceKind kind = PlaceKind::Town;
};

// The place list from location.csv never holds more places than this; later
// records are not read. The station list holds every station.
inline constexpr std::size_t kMaxPlaces = 3500;
inline constexpr std::size_t kMaxZoneChars = 5;

using PlaceList = std::vector<PlaceEntry>;

// The places of a text, one a line, at most `most`: blank lines are skipped,
// and the first line that `readLine` cannot read ends the list, keeping what
// came before.
PlaceList ReadPlaceLines(std::string_view text, std::optional<PlaceEntry> (*readLine)(std::string_view line),
                         std::size_t most);

// A coordinate as the list holds it; nothing when a float cannot hold it.
std::optional<float> CoordinateOf(double degrees);

// A field that names a zone, blanks trimmed, or empty when it cannot be a
// zone database name (letters, digits, "_", "+", "-" in parts joined by
// "/", at most kMaxZoneNameChars). Whether the database knows it is the
// reader's question.
inline constexpr std::size_t kMaxZoneNameChars = 64;
std::string ZoneNameOf(std::string_view field);

}  // namespace corvane::files
