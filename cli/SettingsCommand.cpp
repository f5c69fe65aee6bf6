/*
 * Runs the settings subcommand. RunSettingsCommand parses the words and sends save and open to
 * Save and Open, which move every prediction setting between the SettingsModel and a .prd file. It
 * sends set and show to Set and Show. Set builds the same option map the place options reader
 * takes and applies it to a copy of the stored values. It commits the copy only when that
 * succeeds, so a rejected name or zone leaves the settings as they were. A successful set ends in
 * the same Show report as show. Usage mistakes return kExitUsage, and so do Open's read failures;
 * a failed write in Save returns kExitFailure.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PlaceOptions.h"
#include "core/InstallFolders.h"
#include "core/ZoneInForce.h"
#include "files/LocationEntry.h"
#include "files/PlaceByName.h"
#include "format/NearbyStationText.h"
#include "core/SettingsModel.h"
#include "core/SettingKeys.h"
#include "core/SwatchColors.h"
#include "files/PredictionSettingsFile.h"
#include "files/TextLines.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli settings save FILE\n"
    "       corvane-cli settings open FILE\n"
    "       corvane-cli settings set location NAME\n"
    "       corvane-cli settings set zone ZONE\n"
    "       corvane-cli settings show\n"
    "save writes the user's prediction settings to a prediction setting file (.prd);\n"
    "open stores every value of such a file as the user's settings. A file that is not\n"
    "a prediction setting file in every line changes nothing.\n"
    "set location stores the place NAME is found as (see `corvane-cli places`) as the\n"
    "Location window's OK does: its name, position, hemisphere, zone and so its tide\n"
    "station; every command then computes for it unless told another place. A name\n"
    "that fits several places or none changes nothing (status 2).\n"
    "set zone stores the clock: a zone name (Europe/Paris) with its changes of the\n"
    "clocks, or a fixed offset +HH:MM without daylight saving.\n"
    "show prints the stored place, its zone and its tide station; set prints the same\n"
    "after storing.\n";

int Save(const std::string& file, const SettingsModel& settings, std::ostream& err) {
    const SwatchColorValues colors = LoadSwatchColorValues(settings, settings::kFirstRunColor);
    // The colours and the current instant are collected with the settings, and the whole file text
    // is formatted before anything is written, so the file is written in a single call.
    const std::string text = files::FormatPredictionSettings(files::CollectPredictionSettings(settings, colors, NowInstant()));
    // A failed write reports the file and the writer's message and returns kExitFailure, unlike
    // Open, whose problems all return kExitUsage.
    if (const Result<void> saved = WriteWholeFile(file, text); !saved) {
        err << "corvane-cli settings save: " << Quoted(file) << " could not be written: "
            << Quoted(saved.error().message) << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

int Open(const std::string& file, SettingsModel& settings, std::ostream& err) {
    // Each refusal prints where the problem lies and why, and returns kExitUsage without touching
    // the settings.
    const auto refuse = [&](const std::string& where, std::string_view message) {
        err << "corvane-cli settings open: " << where << ": " << message << '\n';
        return kExitUsage;
    };
    // The name is checked before any read, so a file without the .prd ending is never opened.
    if (!files::HasPredictionSettingsExtension(file)) {
        return refuse(Quoted(file), std::string(files::kNotPredictionSettingsFile) + ": its name must end in .prd");
    }
    // The read is capped at kSettingsFileLimit; a missing, unreadable or oversized file is
    // reported with the reader's own message.
    const Result<std::string> bytes = ReadWholeFile(file, kSettingsFileLimit);
    if (!bytes) {
        err << "corvane-cli settings open: " << bytes.error().message << '\n';
        return kExitUsage;
    }
    // The whole text is parsed before anything is applied, so a file that fails on any line
    // changes no setting.
    const Result<files::PredictionSettings> parsed = files::ParsePredictionSettings(*bytes);
    if (!parsed) {
        const Error& error = parsed.error();
        // When the parser's error carries a subject, it is appended after the quoted file and a
        // comma; an empty subject leaves only the file.
        return refuse(Quoted(file) + (error.subject.empty() ? "" : ", " + error.subject), error.message);
    }
    files::ApplyPredictionSettings(*parsed, settings);
    return kExitOk;
}

int Show(const SettingsModel& settings, std::ostream& out) {
    const UserSettings& place = settings.Values();
    const ZoneInForce zone(place.Place.Zone);
    // On every show, including after set, the place lists are read from the data folder resolved
    // from the executable's folder, to name the tide station.
    const std::filesystem::path data = ResolveInstallFolders(ExecutableFolder(), {}).dataFolder;
    const files::PlaceLists lists = files::ReadPlaceLists(data);
    const std::optional<files::NamedPlace> listed = files::FindNamedPlace(place.Place.Name, lists);
    // A stored name missing from the lists still prints, and its tide station line falls back to
    // the name marked as not in the lists. The zone line shows the offset in force now, so a zone
    // with daylight saving shows its current offset.
    out << "location      " << place.Place.Name << "\n"
        << "short name    " << place.LocationAbbrev << "\n"
        << "latitude      " << files::DegreesText(place.Place.Latitude) << "\n"
        << "longitude     " << files::DegreesText(place.Place.Longitude) << "\n"
        << "hemisphere    " << (place.Hemisphere == Hemisphere::North ? "N" : "S") << "\n"
        << "zone          " << (place.Place.Zone.IsNamed() ? place.Place.Zone.Name : "fixed offset") << ", now "
        << OffsetText(zone.OffsetAt(NowInstant())) << "\n"
        << "tide station  " << (listed ? TideStationText(*listed) : place.Place.Name + " (not in the lists)") << "\n";
    return kExitOk;
}

// The place or zone named, stored as the Location and Time Zone windows store them.
Result<void> Set(std::span<const std::string> words, SettingsModel& settings) {
    constexpr std::string_view kWhat[] = {"location", "zone"};
    if (words.empty()) return Fail(ErrorCode::Missing, "missing location NAME or zone ZONE");
    if (words[0] != "location" && words[0] != "zone") {
        return Fail(ErrorCode::BadSyntax, "set takes location or zone, not " + Quoted(words[0]) +
                                              NearestWordHint(words[0], kWhat));
    }
    // Exactly two words are taken, the kind and its value; the missing-word message names ZONE or
    // NAME to match the kind.
    if (words.size() < 2) return Fail(ErrorCode::Missing, "missing " + std::string(words[0] == "zone" ? "ZONE" : "NAME"));
    if (words.size() > 2) return Fail(ErrorCode::BadSyntax, "unexpected argument " + Quoted(words[2]));
    // The one reader of the place options reads these too.
    ParsedArguments given;
    // The words become the option map ApplyPlaceOptions reads, so set accepts exactly what the
    // place options accept.
    if (words[0] == "location") {
        given.values["--location"] = words[1];
    } else if (words[1].starts_with('+') || words[1].starts_with('-')) {
        given.values["--zone"] = words[1];
        given.values["--dst"] = "0";
    } else {
        given.values["--tz"] = words[1];
    }
    // The options are applied to a copy. The model changes only after they succeed, in one Change
    // call that replaces all values at once.
    UserSettings place = settings.Values();
    if (auto applied = ApplyPlaceOptions(given, place); !applied) return applied.error();
    settings.Change([&](UserSettings& s) { s = place; });
    return {};
}

constexpr std::string_view kActions[] = {"save", "open", "set", "show"};

}  // namespace

int RunSettingsCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                       std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "settings");
    // --help wins over everything else a successful parse gave, even a missing or unknown action;
    // when the parse itself fails, no help is printed.
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const auto fail = [&err](const Error& error) {
        err << "corvane-cli settings: " << error.message << '\n';
        return kExitUsage;
    };
    if (!parsed) return fail(parsed.error());
    const std::vector<std::string>& words = parsed->positionals;
    if (words.empty()) return fail(Fail(ErrorCode::Missing, "missing save, open, set or show"));
    const std::string& action = words[0];
    // show takes no further word; set stores first and, on success, falls through to the same Show
    // report.
    if (action == "show" || action == "set") {
        if (action == "show" && words.size() > 1) {
            return fail(Fail(ErrorCode::BadSyntax, "unexpected argument " + Quoted(words[1])));
        }
        if (action == "set") {
            if (auto stored = Set(std::span(words).subspan(1), settings); !stored) return fail(stored.error());
        }
        return Show(settings, out);
    }
    if (action != "save" && action != "open") {
        return fail(Fail(ErrorCode::BadSyntax,
                         "expected save, open, set or show, not " + Quoted(action) + NearestWordHint(action, kActions)));
    }
    if (words.size() < 2) return fail(Fail(ErrorCode::Missing, "missing FILE"));
    if (words.size() > 2) return fail(Fail(ErrorCode::BadSyntax, "unexpected argument " + Quoted(words[2])));
    return action == "save" ? Save(words[1], settings, err) : Open(words[1], settings, err);
}

}  // namespace corvane::cli
