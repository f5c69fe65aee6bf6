/*
 * Turns text into a list of places and checks the single values a line reader needs: a coordinate
 * that must fit a float, and a field that must look like a zone database name. ReadPlaceLines
 * takes the reader of one line as a function pointer, so the same loop serves any list whose
 * entries sit one to a line.
 */
#include "files/PlaceList.h"

#include <limits>

#include "core/ShortText.h"
#include "files/TextLines.h"

namespace corvane::files {

PlaceList ReadPlaceLines(std::string_view text, std::optional<PlaceEntry> (*readLine)(std::string_view line),
                         std::size_t most) {
    PlaceList places;
    TextLines lines(text);
    // The limit is checked before each read, so with `most` equal to 0 nothing is read and the
    // list comes back empty.
    while (places.size() < most) {
        const auto line = lines.Next();
        if (!line) break;
        if (TrimBlanks(*line).empty()) continue;
        std::optional<PlaceEntry> place = readLine(*line);
        if (!place) break;
        places.push_back(std::move(*place));
    }
    return places;
}

std::optional<float> CoordinateOf(double degrees) {
    // The comparison is made in double against the float's largest finite value, so 1e39 gives
    // nothing while 1e38 fits and is cast.
    if (degrees > std::numeric_limits<float>::max() || degrees < -std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(degrees);
}

std::string ZoneNameOf(std::string_view field) {
    const std::string_view name = TrimBlanks(field);
    // A leading, trailing or doubled slash would make an empty part, so "/UTC", "Europe/" and
    // "Europe//Paris" all give an empty name.
    if (name.empty() || name.size() > kMaxZoneNameChars || name.front() == '/' || name.back() == '/' ||
        name.find("//") != std::string_view::npos) {
        return {};
    }
    for (const char c : name) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '_' && c != '+' && c != '-' && c != '/') return {};
    }
    return std::string(name);
}

}  // namespace corvane::files
