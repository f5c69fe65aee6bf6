#include "tide/TideProgram.h"

#include "tide/CivilTime.h"
#include "tide/DayLevels.h"
#include "tide/DatabaseLocation.h"
#include "tide/StationName.h"
#include "tide/TideCommandLine.h"
#include "tide/TideDatabase.h"
#include "tide/TideFile.h"
#include "tide/TidePrediction.h"

namespace corvane::tide {

namespace {

int Report(const std::string& textFile, const std::string& message, int status, std::ostream& diagnostics) {
    diagnostics << "corvane-tide: " << message << '\n';
    if (!textFile.empty()) {
        const std::string writeError = WriteWholeFile(textFile, FormatErrorFile(message));
        if (!writeError.empty()) {
            diagnostics << "corvane-tide: " << writeError << '\n';
            return kTideCannotWrite;
        }
    }
    return status;
}

}  // namespace

int RunTideProgram(const std::vector<std::string>& arguments, const std::string& databaseVariable,
                   const std::filesystem::path& systemFolder, std::ostream& diagnostics,
                   const std::filesystem::path& levelsFile) {
    const ParsedTideCommandLine parsed = ParseTideCommandLine(arguments);
    if (!parsed.request) {
        return Report(parsed.textFile, parsed.request.error().message, kTideBadArguments, diagnostics);
    }
    const TideRequest& request = *parsed.request;

    const auto databaseFile = LocateTideDatabase(databaseVariable, systemFolder);
    if (!databaseFile) {
        return Report(request.textFile, "no tide database is installed (install the xtide-data package)",
                      kTideNoDatabase, diagnostics);
    }
    const TideDatabase::Opened opened = TideDatabase::Open(*databaseFile);
    if (!opened.database) {
        return Report(request.textFile, opened.error, kTideNoDatabase, diagnostics);
    }

    const std::string name = Latin1FromArgument(request.location);
    const auto entry = opened.database->FindStation(name);
    if (!entry) {
        return Report(request.textFile, "no tide station is named \"" + Printable(name) + "\"", kTideUnknownStation,
                      diagnostics);
    }
    const TideDatabase::Loaded loaded = opened.database->Load(*entry);
    if (!loaded.station) {
        return Report(request.textFile, loaded.error, kTideCannotPredict, diagnostics);
    }

    const double fromUtc = SecondsFromCivil(request.start) - request.zoneMinutesEast * 60.0;
    const double toUtc = fromUtc + request.days * 86400.0;
    if (!CoversSpan(*loaded.station, fromUtc, toUtc)) {
        return Report(request.textFile, "the tide database has no predictions for that date", kTideCannotPredict,
                      diagnostics);
    }
    const auto events = PredictEvents(*loaded.station, fromUtc, toUtc);
    const std::string text = FormatTideFile(loaded.station->entry, loaded.station->reference.kind, events,
                                            request.zoneMinutesEast, request.heightsInFeet);
    const std::string writeError = WriteWholeFile(request.textFile, text);
    if (!writeError.empty()) {
        diagnostics << "corvane-tide: " << writeError << '\n';
        return kTideCannotWrite;
    }
    if (!levelsFile.empty()) {
        const std::string levelsError = WriteWholeFile(levelsFile, FormatDayLevels(*loaded.station, request));
        if (!levelsError.empty()) diagnostics << "corvane-tide: " << levelsError << '\n';
    }
    return kTideSuccess;
}

}  // namespace corvane::tide
