/*
 * Reads the fixed-column station list into a PlaceList and fills in each station's kind and zone
 * name from the tab-separated details file. ReadStation parses one line, and ReadPlaceLines
 * applies it over the text with no limit on the count. ReadDetails builds a map keyed by name, in
 * which ParseWxtideStations looks up every station. Names match exactly once both sides are
 * trimmed and converted from Latin-1.
 */
#include "files/WxtideStationList.h"

#include <limits>
#include <optional>
#include <unordered_map>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"
#include "files/TextLines.h"

namespace corvane::files {

namespace {

// Columns counted from 1, as the file's layout gives them.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    // A line ending before the first column gives an empty field, which fails to parse; substr
    // shortens a field that the line ends inside.
    if (line.size() < first) return {};
    return line.substr(first - 1, last - first + 1);
}

char Column(std::string_view line, std::size_t column) {
    // A missing column reads as a blank, so a short line counts as north or east.
    return line.size() >= column ? line[column - 1] : ' ';
}

std::optional<float> Degrees(std::string_view field) {
    // Gives nothing when the field does not parse or CoordinateOf gives no value.
    const auto value = ParseDecimal(field, kHandWritten);
    return value ? CoordinateOf(*value) : std::nullopt;
}

constexpr std::size_t kNameColumn = 29;
// The station list carries no zones; the user sets one after picking.
constexpr std::string_view kStationZone = "0";

std::optional<PlaceEntry> ReadStation(std::string_view line) {
    const auto longitude = Degrees(Columns(line, 1, 8));
    const auto latitude = Degrees(Columns(line, 13, 19));
    // Both coordinates must parse, and the line must reach the name column.
    if (!longitude || !latitude || line.size() < kNameColumn) return std::nullopt;
    return PlaceEntry{Utf8FromLatin1(TrimBlanks(line.substr(kNameColumn - 1))),
                      Column(line, 21) == 'S' ? -*latitude : *latitude,
                      Column(line, 10) == 'W' ? -*longitude : *longitude,
                      std::string(kStationZone),
                      {},
                      PlaceKind::UnknownStation};
}

struct StationDetails {
    PlaceKind kind = PlaceKind::UnknownStation;
    std::string zoneName;
};

// Details by station name; the first line for a name counts.
std::unordered_map<std::string, StationDetails> ReadDetails(std::string_view text) {
    std::unordered_map<std::string, StationDetails> details;
    TextLines lines(text);
    while (const auto line = lines.Next()) {
        const auto firstTab = line->find('\t');
        // A line with fewer than two tabs has no name field and is passed over.
        if (firstTab == std::string_view::npos) continue;
        const auto secondTab = line->find('\t', firstTab + 1);
        if (secondTab == std::string_view::npos) continue;
        const std::string_view kind = line->substr(0, firstTab);
        if (kind != "tide" && kind != "current") continue;
        // try_emplace keeps the first line for a name; later lines for the same name are ignored.
        details.try_emplace(Utf8FromLatin1(TrimBlanks(line->substr(secondTab + 1))),
                            StationDetails{kind == "tide" ? PlaceKind::TideStation : PlaceKind::CurrentStation,
                                           ZoneNameOf(line->substr(firstTab + 1, secondTab - firstTab - 1))});
    }
    return details;
}

}  // namespace

PlaceList ParseWxtideStations(std::string_view text, std::string_view details) {
    PlaceList stations = ReadPlaceLines(text, ReadStation, std::numeric_limits<std::size_t>::max());
    // With no details, every station keeps UnknownStation and no zone name.
    if (details.empty()) return stations;
    const auto byName = ReadDetails(details);
    for (PlaceEntry& station : stations) {
        const auto found = byName.find(station.name);
        if (found == byName.end()) continue;
        station.kind = found->second.kind;
        station.zoneName = found->second.zoneName;
    }
    return stations;
}

PlaceList ReadWxtideStations(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    if (!text) return {};
    // The details file is looked for in the same folder as the list.
    const auto details = ReadTextFile(file.parent_path() / kStationDetailsFile);
    return ParseWxtideStations(*text, details ? std::string_view(*details) : std::string_view{});
}

}  // namespace corvane::files
