#include "files/WxtideStationList.h"

#include <limits>
#include <optional>

#include "core/Numbers.h"
#include "core/ShortText.h"
#include "files/TextLines.h"

namespace corvane::files {

namespace {

// Columns counted from 1, as the file's layout gives them.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    if (line.size() < first) return {};
    return line.substr(first - 1, last - first + 1);
}

char Column(std::string_view line, std::size_t column) {
    return line.size() >= column ? line[column - 1] : ' ';
}

std::optional<float> Degrees(std::string_view field) {
    const auto value = ParseDecimal(field, kHandWritten);
    return value ? CoordinateOf(*value) : std::nullopt;
}

constexpr std::size_t kNameColumn = 29;
// The station list carries no zones; the user sets one after picking.
constexpr std::string_view kStationZone = "0";

std::optional<PlaceEntry> ReadStation(std::string_view line) {
    const auto longitude = Degrees(Columns(line, 1, 8));
    const auto latitude = Degrees(Columns(line, 13, 19));
    if (!longitude || !latitude || line.size() < kNameColumn) return std::nullopt;
    return PlaceEntry{std::string(TrimBlanks(line.substr(kNameColumn - 1))),
                      Column(line, 21) == 'S' ? -*latitude : *latitude,
                      Column(line, 10) == 'W' ? -*longitude : *longitude, std::string(kStationZone)};
}

}  // namespace

PlaceList ParseWxtideStations(std::string_view text) {
    return ReadPlaceLines(text, ReadStation, std::numeric_limits<std::size_t>::max());
}

PlaceList ReadWxtideStations(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    return text ? ParseWxtideStations(*text) : PlaceList{};
}

}  // namespace corvane::files
