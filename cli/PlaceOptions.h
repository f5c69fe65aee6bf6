#pragma once

// The place options of every command that computes for a place: one parser
// and one usage text.

#include <initializer_list>
#include <optional>
#include <vector>

#include "cli/Arguments.h"
#include "core/SettingsModel.h"

namespace corvane::cli {

// The place options and --help followed by a command's own.
std::vector<KnownOption> PlaceOptionsWith(std::initializer_list<KnownOption> own);

inline constexpr const char* kPlaceOptionsUsage =
    "[--location NAME] [--lat DEG] [--lon DEG] [--tz ZONE | --zone +HH:MM [--dst 0|1]]";

// What each place option means, for the commands' --help.
inline constexpr const char* kPlaceOptionsHelp =
    "Place options (values not given are the stored place's; `settings show` shows it):\n"
    "  --location NAME  a town of the place list or a tide station, as typed (\"seattle\",\n"
    "                   \"Bodo\", \"brest france\"): its position, hemisphere, zone and\n"
    "                   nearest tide station; a name that fits several places or none\n"
    "                   is refused with the names meant (`corvane-cli places TEXT`)\n"
    "  --lat, --lon     degrees, north and east positive; without --location the place\n"
    "                   is named by them and the hemisphere follows --lat\n"
    "  --tz ZONE        a zone name (Europe/Paris) and its changes of the clocks\n"
    "  --zone +HH:MM [--dst 0|1]\n"
    "                   a fixed offset from UT instead, with --dst 1 an hour ahead of it\n";

// --near LAT,LON in degrees (north and east positive); nothing when not given.
struct PointDeg {
    double latitude = 0;
    double longitude = 0;
};
Result<std::optional<PointDeg>> ReadNearPoint(const ParsedArguments& parsed);

// Whether any place option is given.
bool GivesPlace(const ParsedArguments& parsed);

// The place options over `settings`: --location first (everything picking
// that place in the Location window stores), then --lat/--lon, then the zone.
Result<void> ApplyPlaceOptions(const ParsedArguments& parsed, UserSettings& settings);

// The same over the settings in force, without storing them.
Result<void> ApplyPlaceOptions(const ParsedArguments& parsed, SettingsModel& settings);

}  // namespace corvane::cli
