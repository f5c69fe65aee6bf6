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
        if (const Result<void> written = WriteWholeFile(textFile, FormatErrorFile(message)); !written) {
            diagnostics << "corvane-tide: " << written.error().message << '\n';
            return kTideCannotWrite;
        }
    }
    return status;
}

struct Search {
    std::optional<PredictionStation> station;
    std::string error;
    int status = kTideSuccess;
};

// Station names in every database first, then place names. libtcd holds one
// open database at a time, so each is closed before the next is opened.
Search SearchDatabases(const std::vector<std::filesystem::path>& databases, const std::string& name) {
    std::string openError;
    for (const bool byPlace : {false, true}) {
        for (const std::filesystem::path& file : databases) {
            const TideDatabase::Opened database = TideDatabase::Open(file);
            if (!database.database) {
                openError = database.error;
                continue;
            }
            const auto entry = byPlace ? database.database->FindByPlace(name) : database.database->FindStation(name);
            if (!entry) {
                continue;
            }
            TideDatabase::Loaded loaded = database.database->Load(*entry);
            if (!loaded.station) {
                return {std::nullopt, loaded.error, kTideCannotPredict};
            }
            return {std::move(loaded.station), "", kTideSuccess};
        }
    }
    // The station may be in the database that could not be read.
    if (!openError.empty()) {
        return {std::nullopt, openError, kTideNoDatabase};
    }
    return {std::nullopt, "no tide station is named \"" + Printable(name) + "\"", kTideUnknownStation};
}

}  // namespace

int RunTideProgram(const std::vector<std::string>& arguments, const std::string& databaseVariable,
                   const std::filesystem::path& systemFolder, std::ostream& diagnostics,
                   const TideProgramExtras& extras) {
    const ParsedTideCommandLine parsed = ParseTideCommandLine(arguments);
    if (!parsed.request) {
        return Report(parsed.textFile, parsed.request.error().message, kTideBadArguments, diagnostics);
    }
    const TideRequest& request = *parsed.request;

    std::vector<std::filesystem::path> databases;
    if (const auto databaseFile = LocateTideDatabase(databaseVariable, systemFolder)) {
        databases.push_back(*databaseFile);
    }
    std::error_code error;
    if (!extras.worldDatabase.empty() && std::filesystem::is_regular_file(extras.worldDatabase, error)) {
        databases.push_back(extras.worldDatabase);
    }
    if (databases.empty()) {
        return Report(request.textFile, "no tide database is installed (install the xtide-data package)",
                      kTideNoDatabase, diagnostics);
    }
    const Search search = SearchDatabases(databases, Latin1FromArgument(request.location));
    if (!search.station) {
        return Report(request.textFile, search.error, search.status, diagnostics);
    }
    const PredictionStation& station = *search.station;

    const double fromUtc = SecondsFromCivil(request.start) - SecondsEast(request.zone);
    const double toUtc = fromUtc + request.days * 86400.0;
    if (!CoversSpan(station, fromUtc, toUtc)) {
        return Report(request.textFile, "the tide database has no predictions for that date", kTideCannotPredict,
                      diagnostics);
    }
    const auto events = PredictEvents(station, fromUtc, toUtc);
    const std::string text = FormatTideFile(station.entry, station.reference.kind, events,
                                            request.zone, request.heightsInFeet);
    if (const Result<void> written = WriteWholeFile(request.textFile, text); !written) {
        diagnostics << "corvane-tide: " << written.error().message << '\n';
        return kTideCannotWrite;
    }
    if (!extras.levelsFile.empty()) {
        const Result<void> levels = WriteWholeFile(extras.levelsFile, FormatDayLevels(station, request));
        if (!levels) diagnostics << "corvane-tide: " << levels.error().message << '\n';
    }
    return kTideSuccess;
}

}  // namespace corvane::tide
