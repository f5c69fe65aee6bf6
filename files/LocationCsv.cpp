#include "files/LocationCsv.h"

#include <array>
#include <optional>

#include "core/ShortText.h"
#include "files/TextLines.h"

namespace corvane::files {

namespace {

// Four fields every record has; the zone name may follow as a fifth.
constexpr std::size_t kRequiredFields = 4;
constexpr std::size_t kFields = 5;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the fields of one record. A quoted field ends at the next quote;
// whatever follows it up to the comma is ignored, and so is whatever follows
// the fifth field.
std::optional<std::array<std::string, kFields>> SplitRecord(std::string_view line) {
    std::array<std::string, kFields> fields;
    std::size_t at = 0;
    for (std::size_t index = 0; index < kFields; ++index) {
        if (index > 0) {
            const bool comma = at < line.size() && line[at] == ',';
            if (!comma && index < kRequiredFields) return std::nullopt;
            if (!comma) break;
            ++at;
        }
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at < line.size() && line[at] == '"') {
            const auto close = line.find('"', at + 1);
            fields[index] = std::string(line.substr(at + 1, close - (at + 1)));
            at = close == std::string_view::npos ? line.size() : line.find(',', close + 1);
            if (at == std::string_view::npos) at = line.size();
        } else {
            const auto comma = line.find(',', at);
            const auto end = comma == std::string_view::npos ? line.size() : comma;
            fields[index] = std::string(TrimBlanks(line.substr(at, end - at)));
            at = end;
        }
    }
    return fields;
}

std::optional<float> TenThousandths(std::string_view field) {
    const auto value = ParseNumber(field);
    if (!value) return std::nullopt;
    return CoordinateOf(*value / 10000.0);
}

std::optional<PlaceEntry> ReadRecord(std::string_view line) {
    const auto fields = SplitRecord(line);
    if (!fields) return std::nullopt;
    const auto latitude = TenThousandths((*fields)[1]);
    const auto longitude = TenThousandths((*fields)[2]);
    if (!latitude || !longitude) return std::nullopt;
    return PlaceEntry{(*fields)[0], *latitude, *longitude, (*fields)[3].substr(0, kMaxZoneChars),
                      ZoneNameOf((*fields)[4]), PlaceKind::Town};
}

}  // namespace

PlaceList ParseLocationCsv(std::string_view text) { return ReadPlaceLines(text, ReadRecord, kMaxPlaces); }

PlaceList ReadLocationCsv(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    return text ? ParseLocationCsv(*text) : PlaceList{};
}

}  // namespace corvane::files
