/*
 * Turns picked places and typed coordinates into the texts and values the Location window shows
 * and stores. FloatText and DegreesText give the shortest decimal that reads back to the same
 * number. DescribePickedPlace builds on ZoneBiasFromText for its zone. CheckLocationEntry first
 * runs each coordinate through DegreesFromSexagesimal, then parses and range-checks it.
 */
#include "files/LocationEntry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"

namespace corvane::files {

namespace {

// std::to_chars on a float gives the shortest text that reads back to that same float; if the
// conversion fails, the text is "0".
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace

UtcOffset ZoneBiasFromText(std::string_view zoneText) {
    const double hours = LeadingDecimal(zoneText);
    // 9.999 is 10:00, not 9:60.
    const auto minutes = static_cast<int>(std::lround(std::min(std::fabs(hours), 24.0) * 60));
    return {hours < 0 ? -minutes : minutes, false};
}

double StoredDegrees(float degrees) {
    // Reading the float's shortest text as a double keeps the decimal the list shows; widening the
    // float directly would carry its binary error into the double.
    const std::string text = FloatText(degrees);
    double stored = 0;
    std::from_chars(text.data(), text.data() + text.size(), stored);
    return stored;
}

PickedPlace DescribePickedPlace(const PlaceEntry& place) {
    PickedPlace picked;
    const bool north = place.latitude > 0;
    picked.latitudeText = FloatText(std::fabs(place.latitude));
    picked.latitudeDirection = north ? "N" : "S";
    picked.hemisphereText = north ? "Northern Hemisphere" : "Southern Hemisphere";
    const bool east = place.longitude > 0;
    picked.longitudeText = FloatText(std::fabs(place.longitude));
    picked.longitudeDirection = east ? "E" : "W";
    picked.zone = ZoneBiasFromText(place.zone);
    picked.zoneText = "gmt " + BiasText(picked.zone);
    return picked;
}

std::string ShortLocationName(std::string_view name) {
    // The first kShortNameLength characters; the breaks are ASCII, so no
    // byte of a longer character is taken for one.
    const std::size_t padding = kShortNameLength - std::min(kShortNameLength, CharacterCount(name));
    const std::string_view head = name.substr(0, FitToWidth(name, kShortNameLength).size() - padding);
    std::string_view shortName;
    // For "Sydney, Australia", head is "Sydney, A": the last break is the space, so the cut gives
    // "Sydney,", which is 7 characters and keeps its place; the trailing comma then goes.
    const auto cut = head.find_last_of(", (");
    if (cut != std::string_view::npos) shortName = head.substr(0, cut);
    // When head has no break, shortName stays empty, counts 0 and falls back to head.
    if (CharacterCount(shortName) < 6) shortName = head;
    if (shortName.ends_with(',')) shortName.remove_suffix(1);
    return std::string(shortName);
}

std::string DegreesFromSexagesimal(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    const auto firstColon = trimmed.find(':');
    // With no colon, the text is returned untrimmed, exactly as it was given.
    if (firstColon == std::string_view::npos) return std::string(text);
    const auto secondColon = trimmed.find(':', firstColon + 1);
    const std::string_view minutesPart =
        trimmed.substr(firstColon + 1, secondColon == std::string_view::npos
                                           ? std::string_view::npos
                                           : secondColon - firstColon - 1);
    const std::string_view secondsPart =
        secondColon == std::string_view::npos ? std::string_view{} : trimmed.substr(secondColon + 1);

    const auto degrees = ParseDecimal(trimmed.substr(0, firstColon), kHandWritten);
    // An empty minutes or seconds part counts as none: "33:" is 33.
    const auto part = [](std::string_view digits) {
        return TrimBlanks(digits).empty() ? std::optional<double>(0) : ParseDecimal(digits, kHandWritten);
    };
    const auto minutes = part(minutesPart);
    const auto seconds = part(secondsPart);
    if (!degrees || !minutes || !seconds) return std::string(text);

    // Only positive minutes and seconds are added. "33:30:36" gives 33 + 0.5 + 0.01 = 33.51.
    double value = *degrees;
    if (*minutes > 0) value += *minutes / 60;
    if (*seconds > 0) value += *seconds / 3600;
    return DegreesText(value);
}

Result<CheckedEntry> CheckLocationEntry(std::string_view name, std::string_view latitudeText,
                                        std::string_view longitudeText) {
    const auto refuse = [](ErrorCode code, std::string_view field, const char* message) {
        return Fail(code, message, std::string(field));
    };
    // The name is checked first, then longitude before latitude, so when several fields are bad,
    // the earliest in this order gets the focus. Both range limits are inclusive.
    if (TrimBlanks(name).empty()) return refuse(ErrorCode::Missing, kNameField, " Select or Enter a location");
    CheckedEntry entry;
    entry.latitudeText = DegreesFromSexagesimal(latitudeText);
    entry.longitudeText = DegreesFromSexagesimal(longitudeText);

    const auto longitude = ParseDecimal(entry.longitudeText, kHandWritten);
    if (!longitude) return refuse(ErrorCode::BadSyntax, kLongitudeField, "Longitude must be numeric");
    if (*longitude < -180 || *longitude > 180) {
        return refuse(ErrorCode::OutOfRange, kLongitudeField, "Not a valid Longitude");
    }
    const auto latitude = ParseDecimal(entry.latitudeText, kHandWritten);
    if (!latitude) return refuse(ErrorCode::BadSyntax, kLatitudeField, "Latitude must be numeric");
    if (*latitude < -90 || *latitude > 90) return refuse(ErrorCode::OutOfRange, kLatitudeField, "Not a valid Latitude");

    entry.latitude = *latitude;
    entry.longitude = *longitude;
    return entry;
}

std::string DegreesText(double degrees) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, degrees);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace corvane::files
