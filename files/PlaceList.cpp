#include "files/PlaceList.h"

#include <limits>

#include "core/ShortText.h"
#include "files/TextLines.h"

namespace corvane::files {

PlaceList ReadPlaceLines(std::string_view text, std::optional<PlaceEntry> (*readLine)(std::string_view line),
                         std::size_t most) {
    PlaceList places;
    TextLines lines(text);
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
    if (degrees > std::numeric_limits<float>::max() || degrees < -std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(degrees);
}

}  // namespace corvane::files
