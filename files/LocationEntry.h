#pragma once

#include <string>
#include <string_view>

#include "base/CivilTime.h"
#include "base/Result.h"
#include "files/PlaceList.h"

// What the Location window derives from a picked place or from what the user
// typed, kept free of widgets so that it is tested without a display.
namespace corvane::files {

// A zone in hours as the place list gives it ("9.5", "-3.5"), to the minute.
UtcOffset ZoneBiasFromText(std::string_view zoneText);

// The texts shown for a picked place: unsigned degrees with their
// direction, the hemisphere and the zone ("gmt +10:00"). A latitude of 0
// counts as south and a longitude of 0 as west, as the list has always shown.
struct PickedPlace {
    std::string latitudeText;
    std::string latitudeDirection;  // "N" or "S"
    std::string hemisphereText;     // "Northern Hemisphere" or "Southern Hemisphere"
    std::string longitudeText;
    std::string longitudeDirection;  // "E" or "W"
    UtcOffset zone;
    std::string zoneText;
};
PickedPlace DescribePickedPlace(const PlaceEntry& place);

// A list's coordinate as picking it stores it: the shortest decimal of the
// list's float (34.6683, not 34.66830062866211).
double StoredDegrees(float degrees);

// The short name for a place name: the part before the last ",", space or
// "(" within the first 9 characters, or the first 9 characters when that
// part is shorter than 6; one trailing comma dropped.
// "Sydney, Australia" gives "Sydney".
inline constexpr std::size_t kShortNameLength = 9;
std::string ShortLocationName(std::string_view name);

// "d:m" or "d:m:s" as decimal degrees in plain decimal text; other text is
// returned as it is. The degree part's sign does not apply to the minutes
// and seconds ("-33:30" gives "-32.5"). A part that is not a number leaves
// the text as it is, so the check below refuses it.
std::string DegreesFromSexagesimal(std::string_view text);

// The checks run by OK, in their order; a refusal's subject names the field
// that gets the focus.
inline constexpr std::string_view kNameField = "Name";
inline constexpr std::string_view kLongitudeField = "Longitude";
inline constexpr std::string_view kLatitudeField = "Latitude";
struct CheckedEntry {
    std::string latitudeText;  // after the degrees-minutes-seconds conversion
    std::string longitudeText;
    double latitude = 0;  // the fields' values, before the N/S and E/W signs
    double longitude = 0;
};
Result<CheckedEntry> CheckLocationEntry(std::string_view name, std::string_view latitudeText,
                                        std::string_view longitudeText);

// Shortest decimal text of a coordinate as it is shown and stored.
std::string DegreesText(double degrees);

}  // namespace corvane::files
