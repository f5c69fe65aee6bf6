#include "tide/TideProgram.h"

#include <memory>
#include <optional>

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

// A station found by name, in its database, which is still open.
struct FoundStation {
    std::unique_ptr<TideDatabase> database;
    StationEntry entry;
};

// Station names in every database first, then place names. libtcd holds one
// open database at a time, so each is closed before the next is opened.
// NotFound when no database names it; a database's own error when the
// station may be in that database, which could not be used.
Result<FoundStation> FindInDatabases(const std::vector<std::filesystem::path>& databases, const std::string& name) {
    std::optional<Error> openError;
    for (const bool byPlace : {false, true}) {
        for (const std::filesystem::path& file : databases) {
            Result<std::unique_ptr<TideDatabase>> database = TideDatabase::Open(file);
            if (!database) {
                openError = database.error();
                continue;
            }
            const auto entry = byPlace ? (*database)->FindByPlace(name) : (*database)->FindStation(name);
            if (entry) return FoundStation{std::move(*database), *entry};
        }
    }
    if (openError) return *openError;
    return Fail(ErrorCode::NotFound, "no tide station is named \"" + Printable(name) + "\"");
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
    const Result<FoundStation> found = FindInDatabases(databases, Latin1FromArgument(request.location));
    if (!found) {
        const int status = found.error().code == ErrorCode::NotFound ? kTideUnknownStation : kTideNoDatabase;
        return Report(request.textFile, found.error().message, status, diagnostics);
    }
    const Result<PredictionStation> loaded = found->database->Load(found->entry);
    if (!loaded) return Report(request.textFile, loaded.error().message, kTideCannotPredict, diagnostics);
    const PredictionStation& station = *loaded;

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
