/*
 * Reads the place options the commands share and applies them over user settings.
 * ApplyPlaceOptions takes --location from the install's place lists, then lets --lat and --lon
 * replace the position, then applies the zone options, so each step can replace what an earlier
 * one set. The SettingsModel overload works on a copy and replaces the model's values only when
 * every step succeeds.
 */
#include "cli/PlaceOptions.h"

#include <cmath>
#include <cstdio>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "base/ZoneRules.h"
#include "cli/PlaceNotFound.h"
#include "core/InstallFolders.h"
#include "files/LocationEntry.h"
#include "files/PlaceFinder.h"
#include "files/PlaceSettings.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kPlaceOptions[] = {{"--location", true}, {"--lat", true}, {"--lon", true},
                                         {"--tz", true},       {"--zone", true}, {"--dst", true}};

// --tz cannot be combined with --zone or --dst, and it must name a known zone. --zone and --dst
// each clear the zone name so that the fixed offset takes effect. --dst alone keeps the stored
// offset minutes and changes only daylight saving.
Result<void> ApplyZoneOptions(const ParsedArguments& parsed, ZoneChoice& zone) {
    if (const auto name = parsed.Value("--tz")) {
        if (parsed.Has("--zone") || parsed.Has("--dst")) {
            return Fail(ErrorCode::BadSyntax, "--tz names a zone and --zone/--dst set a fixed offset: give one or the other");
        }
        if (!ZoneNamed(*name)) return Fail(ErrorCode::NotFound, "--tz: no zone named " + Quoted(*name));
        zone.Name = *name;
        return {};
    }
    if (const auto text = parsed.Value("--zone")) {
        const Result<UtcOffset> bias = ParseZone(*text, kCalendarZone);
        if (!bias) return bias.error();
        zone.Fixed.MinutesEast = bias->MinutesEast;
        zone.Name.clear();
    }
    if (const auto text = parsed.Value("--dst")) {
        if (*text != "0" && *text != "1") return Fail(ErrorCode::BadSyntax, "--dst must be 0 or 1, not " + Quoted(*text));
        zone.Fixed.DaylightSaving = *text == "1";
        zone.Name.clear();
    }
    return {};
}

// Leaves value untouched when the option is absent. Text that is not a number, or lies outside
// -limit..limit, is OutOfRange; with limit 90 the message reads "must be degrees from -90 to 90,
// not" followed by the text.
Result<void> ReadDegrees(const ParsedArguments& parsed, std::string_view option, double limit, double& value) {
    const auto text = parsed.Value(option);
    if (!text) return {};
    const std::optional<double> degrees = ParseDecimal(*text);
    if (!degrees || *degrees < -limit || *degrees > limit) {
        char range[80];
        std::snprintf(range, sizeof range, " must be degrees from %g to %g, not ", -limit, limit);
        return Fail(ErrorCode::OutOfRange, std::string(option) + range + Quoted(*text));
    }
    value = *degrees;
    return {};
}

// The one place the name is found as, or why none is.
Result<files::NamedPlace> PlaceNamed(std::string_view name) {
    // Blank or all-blank names are refused before the lists are read.
    if (TrimBlanks(name).empty()) return Fail(ErrorCode::Missing, "--location must name a place");
    const std::filesystem::path data = ResolveInstallFolders(ExecutableFolder(), {}).dataFolder;
    files::PlaceSearch search = files::FindPlace(name, files::ReadPlaceLists(data));
    // A search that fits several places or none becomes the PlaceNotFound error.
    if (!search.found) return PlaceNotFound(name, search);
    return std::move(*search.found);
}

}  // namespace

std::vector<KnownOption> PlaceOptionsWith(std::initializer_list<KnownOption> own) {
    // The list order is the place options, then --help, then the command's own.
    std::vector<KnownOption> options(std::begin(kPlaceOptions), std::end(kPlaceOptions));
    options.push_back({"--help", false});
    options.insert(options.end(), own);
    return options;
}

Result<std::optional<PointDeg>> ReadNearPoint(const ParsedArguments& parsed) {
    const auto text = parsed.Value("--near");
    if (!text) return std::optional<PointDeg>();
    // Split at the first comma: "48.4,-4.5" gives latitude 48.4 and longitude -4.5, and text with
    // no comma fails.
    const std::size_t comma = text->find(',');
    const std::string_view near(*text);
    const std::optional<double> latitude = comma == std::string::npos ? std::nullopt : ParseDecimal(near.substr(0, comma));
    const std::optional<double> longitude =
        comma == std::string::npos ? std::nullopt : ParseDecimal(near.substr(comma + 1));
    if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) {
        return Fail(ErrorCode::BadSyntax, "--near must be LAT,LON in degrees (-90..90, -180..180), not " + Quoted(*text));
    }
    return std::optional<PointDeg>(PointDeg{*latitude, *longitude});
}

bool GivesPlace(const ParsedArguments& parsed) {
    // --help is not in the table, so it never counts as a place option.
    for (const KnownOption& option : kPlaceOptions) {
        if (parsed.Has(option.name)) return true;
    }
    return false;
}


Result<void> ApplyPlaceOptions(const ParsedArguments& parsed, UserSettings& settings) {
    if (const auto name = parsed.Value("--location")) {
        const Result<files::NamedPlace> found = PlaceNamed(*name);
        if (!found) return found.error();
        files::TakeNamedPlace(*found, settings);
    }
    if (auto done = ReadDegrees(parsed, "--lat", 90, settings.Place.Latitude); !done) return done.error();
    if (auto done = ReadDegrees(parsed, "--lon", 180, settings.Place.Longitude); !done) return done.error();
    // A position typed without a name is named by itself, never by the
    // stored place it no longer is.
    if (!parsed.Has("--location") && (parsed.Has("--lat") || parsed.Has("--lon"))) {
        // The name is the two DegreesText values joined by ", ", and the short name is derived
        // from that name.
        settings.Place.Name = files::DegreesText(settings.Place.Latitude) + ", " + files::DegreesText(settings.Place.Longitude);
        settings.LocationAbbrev = files::ShortLocationName(settings.Place.Name);
        // A latitude of exactly 0 counts as South; with only --lon given, the stored hemisphere
        // stays.
        if (parsed.Has("--lat")) settings.Hemisphere = settings.Place.Latitude > 0 ? Hemisphere::North : Hemisphere::South;
    }
    // The zone options come last, so they override the zone that --location set.
    return ApplyZoneOptions(parsed, settings.Place.Zone);
}

Result<void> ApplyPlaceOptions(const ParsedArguments& parsed, SettingsModel& settings) {
    UserSettings place = settings.Values();
    if (auto done = ApplyPlaceOptions(parsed, place); !done) return done.error();
    settings.Apply([&](UserSettings& s) { s = place; });
    return {};
}

}  // namespace corvane::cli
