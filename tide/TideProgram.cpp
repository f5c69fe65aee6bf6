#include "tide/TideProgram.h"

#include <sys/stat.h>

#include <optional>

#include "core/FileWriter.h"
#include "tide/EpochSeconds.h"
#include "tide/DayLevels.h"
#include "tide/DatabaseLocation.h"
#include "tide/FoundStations.h"
#include "tide/StationName.h"
#include "tide/TideCommandLine.h"
#include "tide/TideDatabase.h"
#include "tide/TideFile.h"
#include "tide/TidePrediction.h"

namespace corvane::tide {

namespace {

// The answer files are read by the program that started this one as soon as
// it ends, like a shell's redirected output: whole, but not waited for on disk.
constexpr Durability kAnswerDurability = Durability::HandedOver;

int Report(const std::string& textFile, const std::string& message, int status, std::ostream& diagnostics) {
    diagnostics << "corvane-tide: " << message << '\n';
    if (!textFile.empty()) {
        const Result<void> written = WriteWholeFile(textFile, FormatErrorFile(message), kAnswerDurability);
        if (!written) {
            diagnostics << "corvane-tide: " << written.error().message << '\n';
            return kTideCannotWrite;
        }
    }
    return status;
}

// The station that answers a name, loaded, or why it cannot be used.
struct StationLookup {
    // Found: its constants, or why they cannot be used.
    std::optional<Result<PredictionStation>> station;
    // Where it was found, to be remembered.
    std::optional<StationAnswer> answer;
    // A database that could not be used, when no station was found.
    std::optional<Error> openError;
};

// A station's name in any database comes before a place name; among place
// names, the first database's comes first. libtcd holds one open database at
// a time, so each is opened once and searched for both while it is open.
StationLookup FindInDatabases(const std::vector<std::filesystem::path>& databases, const std::string& name,
                              const std::filesystem::path& checkedDatabases) {
    StationLookup lookup;
    StationLookup byPlace;
    for (std::size_t index = 0; index < databases.size(); ++index) {
        const Result<std::unique_ptr<TideDatabase>> database = TideDatabase::Open(databases[index], checkedDatabases);
        if (!database) {
            lookup.openError = database.error();
            continue;
        }
        if (const auto entry = (*database)->FindStation(name)) {
            lookup.station = (*database)->Load(*entry);
            lookup.answer = StationAnswer{index, entry->record};
            return lookup;
        }
        if (!byPlace.station) {
            if (const auto entry = (*database)->FindByPlace(name)) {
                byPlace.station = (*database)->Load(*entry);
                byPlace.answer = StationAnswer{index, entry->record};
            }
        }
    }
    lookup.station = std::move(byPlace.station);
    lookup.answer = byPlace.answer;
    return lookup;
}

// The question as the memory keys it; nothing when a database's identity
// cannot be told.
std::optional<StationQuestion> QuestionOf(const std::vector<std::filesystem::path>& databases,
                                          const std::string& name, const FileIdentity& program) {
    StationQuestion question{program, {}, name};
    for (const std::filesystem::path& file : databases) {
        struct stat status {};
        if (::stat(file.c_str(), &status) != 0) return std::nullopt;
        question.databases.push_back(IdentityOf(status));
    }
    return question;
}

// The remembered answer's station, loaded; nothing when it cannot be had or
// its record does not answer to the name (a damaged memory), and the search
// then runs as if nothing were remembered.
std::optional<PredictionStation> LoadRemembered(const std::vector<std::filesystem::path>& databases,
                                                const std::string& name, const StationAnswer& answer,
                                                const std::filesystem::path& checkedDatabases) {
    if (answer.database >= databases.size()) return std::nullopt;
    const Result<std::unique_ptr<TideDatabase>> database =
        TideDatabase::Open(databases[answer.database], checkedDatabases);
    if (!database) return std::nullopt;
    const std::optional<StationEntry> entry = (*database)->Entry(answer.record);
    if (!entry || !(*database)->Answers(*entry, name)) return std::nullopt;
    Result<PredictionStation> loaded = (*database)->Load(*entry);
    if (!loaded) return std::nullopt;
    return std::move(*loaded);
}

// FindInDatabases, with the memory of earlier answers when there is one.
StationLookup LookUpStation(const std::vector<std::filesystem::path>& databases, const std::string& name,
                            const TideProgramExtras& extras) {
    const std::optional<StationQuestion> question =
        extras.foundStations.empty() ? std::nullopt : QuestionOf(databases, name, extras.program);
    if (question) {
        if (const std::optional<StationAnswer> answer = RememberedStation(extras.foundStations, *question)) {
            if (std::optional<PredictionStation> station = LoadRemembered(databases, name, *answer, extras.checkedDatabases)) {
                return {Result<PredictionStation>(std::move(*station)), answer, std::nullopt};
            }
        }
    }
    StationLookup lookup = FindInDatabases(databases, name, extras.checkedDatabases);
    if (question && lookup.answer && lookup.station && *lookup.station) {
        RememberStation(extras.foundStations, {*question, *lookup.answer});
    }
    return lookup;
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
    const std::string name = Latin1FromArgument(request.location);
    const StationLookup found = LookUpStation(databases, name, extras);
    if (!found.station) {
        if (found.openError) return Report(request.textFile, found.openError->message, kTideNoDatabase, diagnostics);
        return Report(request.textFile, "no tide station is named \"" + Printable(name) + "\"",
                      kTideUnknownStation, diagnostics);
    }
    const Result<PredictionStation>& loaded = *found.station;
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
    if (const Result<void> written = WriteWholeFile(request.textFile, text, kAnswerDurability); !written) {
        diagnostics << "corvane-tide: " << written.error().message << '\n';
        return kTideCannotWrite;
    }
    if (!extras.levelsFile.empty()) {
        const Result<void> levels =
            WriteWholeFile(extras.levelsFile, FormatDayLevels(station, request), kAnswerDurability);
        if (!levels) diagnostics << "corvane-tide: " << levels.error().message << '\n';
    }
    return kTideSuccess;
}

}  // namespace corvane::tide
