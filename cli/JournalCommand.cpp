/*
 * Runs the journal command. The first positional names an action, which is looked up in a table
 * that also lists the options that action accepts. Each action gets the parsed arguments, the
 * settings and both streams in a JournalRun, opens the journal to read or to change it, and
 * returns an exit status or an error that RunJournalCommand writes as one line. Places are looked
 * up in the journal's logged places before the installed lists, so add and import settle the place
 * before a new journal file is made. The moon searches are shared with later runs through a cache
 * file.
 */
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <sstream>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PlaceNotFound.h"
#include "cli/PlaceOptions.h"
#include "files/NearestStation.h"
#include "journal/JournalDays.h"
#include "journal/JournalPlaces.h"
#include "core/InstallFolders.h"
#include "base/Numbers.h"
#include "base/ShortText.h"
#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "format/JournalFormat.h"
#include "format/PhaseSettingsFormat.h"
#include "journal/JournalStore.h"
#include "journal/OutingCsv.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;
using journal::JournalStore;
using journal::Outing;

// Every action's options in one set, plus --journal; CheckOptions then narrows them per action.
// --json and --apply take no value.
const std::vector<KnownOption> kOptions =
    PlaceOptionsWith({{"--journal", true}, {"--start", true}, {"--hours", true}, {"--catch", true},
                      {"--species", true}, {"--notes", true}, {"--format", true}, {"--json", false},
                      {"--apply", false}});

const std::string kUsage =
    "usage: corvane-cli journal add YYYY-MM-DD --start HH:MM --hours H --catch N\n"
    "                           [--species TEXT] [--notes TEXT] [PLACE OPTIONS]\n"
    "       corvane-cli journal remove ID\n"
    "       corvane-cli journal list [FROM TO] [--format text|csv|json]\n"
    "       corvane-cli journal import FILE.csv\n"
    "       corvane-cli journal export FILE.csv\n"
    "       corvane-cli journal stats [FROM TO] [--json] [--location NAME] [--lat DEG] [--lon DEG]\n"
    "       corvane-cli journal calibrate [--json] [--apply]\n"
    "   each with [--journal FILE]\n"
    "The catch journal: fishing outings kept in journal.sqlite in ~/.local/share/Corvane\n"
    "(or FILE). list, stats, export and calibrate only read it and never change a\n"
    "file; add, remove, import and calibrate --apply refuse a file that is not a journal\n"
    "of this program. add prints the new outing's id; the place is --location (a place\n"
    "logged before, or one the place or station lists find; another name is refused) or\n"
    "else the place in the settings, --lat/--lon/--tz/--zone/--dst over it, and a trip is\n"
    "rated on its place's own clock. CSV files\n"
    "have the header date,start,hours,catch,species,location,notes,latitude,longitude,zone\n"
    "(the last three may be left out or empty: the place is then found by its name; the\n"
    "zone is a zone name or +HH:MM); an import stores all of a file or nothing. stats gives the catch per hour by category of day and by\n"
    "solunar period (major or minor when at least half of an outing lies inside one)\n"
    "with 95 % intervals, and a verdict; with --location or --lat/--lon only of the outings\n"
    "within 1 km of that place (each trip keeps its own clock, so stats takes no zone).\n"
    "calibrate proposes phase settings from the\n"
    "catch rate on each day after each phase (at least 40 outings; a day with fewer than\n"
    "5 keeps its digit); --apply stores them.\n"
    "The moon's times of each day asked about are kept in ~/.cache/Corvane for the next run.\n" +
    std::string(kPlaceOptionsHelp);

// Holds references only, so it is valid just for the single action call made from
// RunJournalCommand.
struct JournalRun {
    const ParsedArguments& parsed;
    SettingsModel& settings;
    std::ostream& out;
    std::ostream& err;
};

// Truncated to whole seconds before it is stored with outings.
Instant Now() { return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()); }

// Where the desktop program keeps its own files.
InstallFolders ProgramFolders() {
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ResolveInstallFolders(ExecutableFolder(), fs::path(userData.toStdString()) / "Corvane");
}

// The moon's searches kept between runs (the desktop program keeps them there too).
fs::path PeriodCentresFile() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return journal::PeriodCentreCacheIn(fs::path(cache.toStdString()) / "Corvane");
}

fs::path JournalFile(const JournalRun& run) {
    // A --journal value is used exactly as given; otherwise the journal file lives in the
    // program's writable folder.
    return run.parsed.Value("--journal").value_or(journal::JournalFileIn(ProgramFolders().writableFolder).string());
}

// Reading the journal writes nothing; a change makes the program's own
// folder when the journal is its own, never a folder the user named.
Result<JournalStore> OpenJournal(const JournalRun& run, journal::JournalUse use) {
    const fs::path file = JournalFile(run);
    // Folders are made only for a change to the default journal. A failure here is ignored and
    // left for Open to report when it cannot make the file.
    if (use == journal::JournalUse::Change && !run.parsed.Has("--journal")) {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
    }
    Result<JournalStore> journal = JournalStore::Open(
        file, Now(), use, journal::ZoneOfNearestTown(run.settings.Values(), ProgramFolders().dataFolder));
    // Open may have moved a damaged file aside and begun a new journal. The user is told on err,
    // and the action goes on with the new journal.
    if (journal && journal->SetAside()) {
        run.err << "corvane-cli journal: " << Quoted(file.string())
                << " was a damaged journal; it was set aside as " << Quoted(journal->SetAside()->string())
                << " and a new journal begun\n";
    }
    return journal;
}

// What reading the journal met (damage shows only when its pages are read),
// named with the file and what to do.
Error JournalReadError(const JournalRun& run, const Error& error) {
    // Keeps the original error's subject and adds the file name and what to do, with the
    // Unreadable code so that ExitStatusOf gives the usage status.
    return Fail(ErrorCode::Unreadable,
                Quoted(JournalFile(run).string()) + ": " + error.message +
                    "; it was left as it is: restore it from a copy, or log a trip to set it aside and begin a new "
                    "journal",
                error.subject);
}

// Whether writing `target` would overwrite a file the command reads.
bool IsReadByTheCommand(const fs::path& target, const JournalRun& run) {
    std::error_code error;
    // The error_code form of fs::equivalent returns false when either path does not exist, so a
    // new export target is never refused here.
    return journal::IsJournalFile(target, JournalFile(run)) || fs::equivalent(target, PeriodCentresFile(), error);
}

Result<std::optional<LocalDate>> OptionalDate(const ParsedArguments& parsed, std::size_t index) {
    // An absent positional gives no date rather than an error, so callers can tell a missing bound
    // from a bad one.
    if (parsed.positionals.size() <= index) return std::optional<LocalDate>();
    const Result<LocalDate> date = journal::ParseOutingDate(parsed.positionals[index]);
    if (!date) return date.error();
    return std::optional<LocalDate>(*date);
}

// [FROM TO] after the action.
Result<std::pair<std::optional<LocalDate>, std::optional<LocalDate>>> DateSpan(const ParsedArguments& parsed) {
    // Index 0 is the action, so 1 positional means no span and 3 means FROM and TO. Two
    // positionals, "list FROM" alone, are refused.
    if (parsed.positionals.size() != 1 && parsed.positionals.size() != 3) {
        return Fail(ErrorCode::BadSyntax, "give both FROM and TO, or neither");
    }
    const auto from = OptionalDate(parsed, 1);
    if (!from) return from.error();
    const auto to = OptionalDate(parsed, 2);
    if (!to) return to.error();
    // The count check above means both dates are set or neither, so testing *from is enough before
    // **to is read.
    if (*from && **to < **from) return Fail(ErrorCode::OutOfRange, "the span ends before it starts");
    return std::pair{*from, *to};
}

// Never another place's position under the name asked for.
Error UnknownPlace(const std::string& name) {
    return PlaceNotFound(name, files::FindPlace(name, files::ReadPlaceLists(ProgramFolders().dataFolder)));
}

// The place the place options give: --location as the journal knows it (a
// place logged before, else as the lists find it), else the settings'
// place; then --lat, --lon and the zone options over it.
Result<Site> PlaceOfOptions(const JournalRun& run, const JournalStore* journal) {
    const UserSettings settings = run.settings.Values();
    Site place = settings.Place;
    // A copy, so --location can be erased and the later option steps see only position and zone
    // options.
    ParsedArguments overrides = run.parsed;
    if (const auto name = run.parsed.Value("--location")) {
        // KnownPlaces gives a lookup that takes a name. With a null journal, as when none exists
        // yet, only the settings and installed lists can answer.
        const std::optional<Site> found = journal::KnownPlaces(journal, settings, ProgramFolders().dataFolder)(*name);
        if (!found) return UnknownPlace(*name);
        place = *found;
        overrides.values.erase("--location");
    }
    // With no position or zone options left, the found place or the settings' place is returned
    // unchanged.
    if (!GivesPlace(overrides)) return place;
    UserSettings moved = settings;
    moved.Place = place;
    if (auto applied = ApplyPlaceOptions(overrides, moved); !applied) return applied.error();
    // A place found by its name keeps it, whatever position is given with it.
    if (run.parsed.Has("--location")) moved.Place.Name = place.Name;
    return moved.Place;
}

// The outings within this distance of a place count as at it.
constexpr double kSamePlaceKm = 1;

Result<int> Add(const JournalRun& run) {
    // Two positionals: the action and the date.
    if (auto counted = ExpectPositionals(run.parsed, 2, "missing date YYYY-MM-DD"); !counted) return counted.error();
    Outing outing;
    const Result<LocalDate> date = journal::ParseOutingDate(run.parsed.positionals[1]);
    if (!date) return date.error();
    outing.Date = *date;
    // All three are checked for presence before any is parsed, so a missing option is reported
    // ahead of a malformed one.
    for (const char* required : {"--start", "--hours", "--catch"}) {
        if (!run.parsed.Has(required)) return Fail(ErrorCode::Missing, "missing " + std::string(required));
    }
    const Result<int> start = journal::ParseStartTime(*run.parsed.Value("--start"));
    if (!start) return start.error();
    outing.StartMinute = *start;
    const Result<double> hours = journal::ParseHours(*run.parsed.Value("--hours"));
    if (!hours) return hours.error();
    outing.Hours = *hours;
    const Result<int> caught = journal::ParseCatch(*run.parsed.Value("--catch"));
    if (!caught) return caught.error();
    outing.Catch = *caught;
    outing.Species = run.parsed.Value("--species").value_or("");
    outing.Notes = run.parsed.Value("--notes").value_or("");

    // The place is found before a journal is begun, so that a place refused
    // begins none; a journal there already may know it.
    std::optional<JournalStore> journal;
    const auto open = [&run, &journal]() -> Result<void> {
        Result<JournalStore> opened = OpenJournal(run, journal::JournalUse::Change);
        if (!opened) return opened.error();
        journal = std::move(*opened);
        return {};
    };
    std::error_code error;
    // An existing journal is opened first so its logged places can name the place. On any error,
    // fs::exists returns false and opening waits until the place is accepted.
    if (fs::exists(JournalFile(run), error)) {
        if (auto opened = open(); !opened) return opened.error();
    }
    const Result<Site> place = PlaceOfOptions(run, journal ? &*journal : nullptr);
    if (!place) return place.error();
    outing.Place = *place;
    // A new journal is made only after the place has been accepted, so a refused place leaves no
    // file behind.
    if (!journal) {
        if (auto opened = open(); !opened) return opened.error();
    }
    // journal is engaged on every path here: either it was opened above, or the open just before
    // succeeded.
    const Result<std::int64_t> id = journal->Add(outing, Now());
    if (!id) return id.error();
    run.out << *id << '\n';
    // Runs after the id is printed, and its result is not checked, so the outing stays stored
    // whatever the search does.
    journal::SearchDaysAhead({&outing, 1}, PeriodCentresFile());
    return kExitOk;
}

Result<int> Remove(const JournalRun& run) {
    if (auto counted = ExpectPositionals(run.parsed, 2, "missing ID"); !counted) return counted.error();
    const std::string& text = run.parsed.positionals[1];
    const std::optional<long long> id = ParseInteger(text);
    // Zero, negative and non-numeric ids are refused before the journal is opened, so a bad id
    // changes no file.
    if (!id || *id <= 0) return Fail(ErrorCode::BadSyntax, "ID must be an outing's number, not " + Quoted(text));
    Result<JournalStore> journal = OpenJournal(run, journal::JournalUse::Change);
    if (!journal) return journal.error();
    if (auto removed = journal->Remove(*id); !removed) return removed.error();
    return kExitOk;
}

Result<int> List(const JournalRun& run) {
    const auto span = DateSpan(run.parsed);
    if (!span) return span.error();
    const std::string format = run.parsed.Value("--format").value_or("text");
    // The format is checked before the journal is opened, so a bad format never touches the file.
    if (format != "text" && format != "csv" && format != "json") {
        return Fail(ErrorCode::BadSyntax, "--format must be text, csv or json, not " + Quoted(format));
    }
    Result<JournalStore> journal = OpenJournal(run, journal::JournalUse::Read);
    if (!journal) return journal.error();
    const Result<std::vector<Outing>> outings = journal->List(span->first, span->second);
    // Damage shows only when pages are read, so a failed List is reported as a read error that
    // leaves the file as it is.
    if (!outings) return JournalReadError(run, outings.error());
    if (format == "csv") {
        journal::WriteOutingCsv(*outings, run.out);
    } else if (format == "json") {
        format::WriteOutingsJson(*outings, run.out);
    } else {
        format::WriteOutingsText(*outings, run.out);
    }
    return kExitOk;
}

// For example, 14 problems are shown as the first 10 followed by "and 4 more".
constexpr std::size_t kProblemsShown = 10;

// Why an import naming places no list knows stores nothing.
Error UnknownPlacesRefused(const std::string& path, const std::vector<std::string>& names) {
    std::string list;
    // Names are joined with ", "; only the first kProblemsShown are quoted and the rest are
    // counted.
    for (std::size_t i = 0; i < names.size() && i < kProblemsShown; ++i) list += (i ? ", " : "") + Quoted(names[i]);
    if (names.size() > kProblemsShown) list += " and " + std::to_string(names.size() - kProblemsShown) + " more";
    return Fail(ErrorCode::NotFound, "nothing was imported from " + Quoted(path) + ": no place is known as " + list +
                                         "; give their trips latitude and longitude columns, or a name that "
                                         "`corvane-cli places` finds");
}

Result<int> Import(const JournalRun& run) {
    if (auto counted = ExpectPositionals(run.parsed, 2, "missing FILE.csv"); !counted) return counted.error();
    const std::string& path = run.parsed.positionals[1];
    // Capped at kMaxCsvBytes, so an oversized file fails here before any parsing.
    const Result<std::string> bytes = ReadWholeFile(path, journal::kMaxCsvBytes);
    if (!bytes) return bytes.error();

    const journal::OutingCsv read = journal::ParseOutingCsv(*bytes);
    // A single problem refuses the whole file, which keeps an import all or nothing.
    if (!read.Problems.empty()) {
        // One line, as every refusal is: the first few problems and how many more.
        std::string problems;
        for (std::size_t i = 0; i < read.Problems.size() && i < kProblemsShown; ++i) {
            problems += (i ? "; " : "") + journal::DescribeProblem(read.Problems[i]);
        }
        if (read.Problems.size() > kProblemsShown) {
            problems += "; and " + std::to_string(read.Problems.size() - kProblemsShown) + " more";
        }
        return Fail(ErrorCode::BadSyntax, "nothing was imported from " + Quoted(path) + ": " + problems);
    }
    const UserSettings settings = run.settings.Values();
    const auto placeOutings = [&](const JournalStore* logged) {
        return journal::PlaceOutings(read.Outings, journal::KnownPlaces(logged, settings, ProgramFolders().dataFolder),
                                     settings.Place);
    };
    // A journal not begun yet knows no places of its own, and an import that
    // would be refused begins none.
    std::optional<journal::PlacedOutings> placed;
    std::error_code error;
    // With no journal file yet, outings are placed against the settings and lists alone, so a
    // refused import never creates the file.
    if (!fs::exists(JournalFile(run), error)) {
        placed = placeOutings(nullptr);
        if (!placed->UnknownPlaces.empty()) return UnknownPlacesRefused(path, placed->UnknownPlaces);
    }
    Result<JournalStore> journal = OpenJournal(run, journal::JournalUse::Change);
    if (!journal) return journal.error();
    // When the journal already existed, its logged places can also name the outings' places.
    if (!placed) {
        placed = placeOutings(&*journal);
        if (!placed->UnknownPlaces.empty()) return UnknownPlacesRefused(path, placed->UnknownPlaces);
    }
    // The count reported is what Import returns, not the number of rows read.
    const Result<std::size_t> stored = journal->Import(placed->Outings, Now());
    if (!stored) return stored.error();
    run.out << *stored << " outings imported\n";
    journal::SearchDaysAhead(placed->Outings, PeriodCentresFile());
    return kExitOk;
}

Result<int> Export(const JournalRun& run) {
    if (auto counted = ExpectPositionals(run.parsed, 2, "missing FILE.csv"); !counted) return counted.error();
    const fs::path target = run.parsed.positionals[1];
    // Refused before the journal is opened, so neither the journal nor the moon cache can be
    // overwritten by the export.
    if (IsReadByTheCommand(target, run)) {
        return Fail(ErrorCode::BadSyntax,
                    "will not export onto " + Quoted(target.string()) + ", a file the journal is read from");
    }
    Result<JournalStore> journal = OpenJournal(run, journal::JournalUse::Read);
    if (!journal) return journal.error();
    const Result<std::vector<Outing>> outings = journal->List();
    if (!outings) return JournalReadError(run, outings.error());
    std::ostringstream text;
    journal::WriteOutingCsv(*outings, text);
    // Written to the same path checked above. A write failure is reported here with kExitFailure,
    // the status ExitStatusOf gives a WriteFailed error.
    if (auto saved = WriteWholeFile(run.parsed.positionals[1], text.str()); !saved) {
        run.err << "corvane-cli journal: " << saved.error().message << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

Result<int> Stats(const JournalRun& run) {
    const auto span = DateSpan(run.parsed);
    if (!span) return span.error();
    Result<JournalStore> journal = OpenJournal(run, journal::JournalUse::Read);
    if (!journal) return journal.error();
    Result<std::vector<Outing>> outings = journal->ListForEvidence(span->first, span->second);
    if (!outings) return JournalReadError(run, outings.error());
    // Outings are filtered by distance only when place options were given; otherwise every outing
    // in the span counts.
    if (GivesPlace(run.parsed)) {
        const Result<Site> place = PlaceOfOptions(run, &*journal);
        if (!place) return place.error();
        // Removes each outing farther than kSamePlaceKm from the place, measured from each
        // outing's own stored position.
        std::erase_if(*outings, [&](const Outing& outing) {
            return files::GreatCircleKm(place->Latitude, place->Longitude, outing.Place.Latitude,
                                        outing.Place.Longitude) > kSamePlaceKm;
        });
    }
    const UserSettings settings = run.settings.Values();
    const journal::JournalStatistics statistics = journal::SummariseOutings(
        journal::RateJournal(*outings, settings, PeriodCentresFile(), journal::SearchesKept::ReadOnly));
    if (run.parsed.Has("--json")) {
        format::WriteStatisticsJson(statistics, settings.CategoryNames, run.out);
    } else {
        format::WriteStatisticsText(statistics, settings.CategoryNames, run.out);
    }
    return kExitOk;
}

Result<int> Calibrate(const JournalRun& run) {
    // Only the action itself; calibrate takes no span.
    if (auto counted = ExpectPositionals(run.parsed, 1, ""); !counted) return counted.error();
    Result<JournalStore> journal = OpenJournal(run, journal::JournalUse::Read);
    if (!journal) return journal.error();
    const Result<std::vector<Outing>> outings = journal->ListForEvidence();
    if (!outings) return JournalReadError(run, outings.error());
    const UserSettings settings = run.settings.Values();
    // Searches are added to the cache only with --apply, so a plain calibrate writes nothing.
    const journal::SearchesKept kept =
        run.parsed.Has("--apply") ? journal::SearchesKept::Added : journal::SearchesKept::ReadOnly;
    const std::vector<journal::RatedOuting> rated =
        journal::RateJournal(*outings, settings, PeriodCentresFile(), kept);
    // Fits new digits starting from the current ones. An error from the fit ends the run before
    // anything is printed or stored.
    const Result<journal::SettingDigits> fitted =
        journal::CalibrateSettings(rated, journal::DigitsOfSettings(settings.Phases));
    if (!fitted) return fitted.error();
    const PhaseSettings proposed = journal::SettingsOfDigits(*fitted);
    if (run.parsed.Has("--json")) {
        format::WriteCalibrationJson(proposed, journal::RateSlots(rated), run.out);
    } else {
        format::WritePhaseSettingsText(proposed, run.out);
    }
    // The settings change only after the proposal has been written, and only with --apply.
    if (run.parsed.Has("--apply")) run.settings.Change([&](UserSettings& s) { s.Phases = proposed; });
    return kExitOk;
}

struct Action {
    std::string_view name;
    Result<int> (*run)(const JournalRun&);
    std::string_view options;  // besides --journal, each followed by a blank
};
// Each option name ends in a blank, so CheckOptions searches for "name " and a shorter option name
// cannot match a longer one as a prefix.
constexpr Action kActions[] = {
    {"add", Add, "--start --hours --catch --species --notes --location --lat --lon --tz --zone --dst "},
    {"remove", Remove, ""},
    {"list", List, "--format "},
    {"import", Import, ""},
    {"export", Export, ""},
    {"stats", Stats, "--json --location --lat --lon "},
    {"calibrate", Calibrate, "--json --apply "},
};

Result<void> CheckOptions(const ParsedArguments& parsed, const Action& action) {
    for (const auto& [option, value] : parsed.values) {
        // --journal is accepted by every action. Any other option that is not in the action's list
        // refuses the whole command.
        if (option == "--journal" || action.options.find(option + " ") != std::string_view::npos) continue;
        return Fail(ErrorCode::BadSyntax, std::string(action.name) + " takes no option " + option);
    }
    return {};
}

// A file that could not be written is a failure; anything else, a journal
// or a file to import that cannot be read included, the user can mend.
int ExitStatusOf(const Error& error) { return error.code == ErrorCode::WriteFailed ? kExitFailure : kExitUsage; }

}  // namespace

int RunJournalCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    // Parsed against every action's options; the per-action check comes after the action is known.
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "journal");
    // --help is answered only when parsing succeeded; it is not checked against the action.
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const auto fail = [&err](const Error& error) {
        err << "corvane-cli journal: " << error.message << '\n';
        return ExitStatusOf(error);
    };
    if (!parsed) return fail(parsed.error());
    if (parsed->positionals.empty()) {
        return fail(Fail(ErrorCode::Missing, "missing add|remove|list|import|export|stats|calibrate"));
    }
    // Options are checked before the action runs, so a stray option never opens or changes the
    // journal.
    for (const Action& action : kActions) {
        if (parsed->positionals[0] != action.name) continue;
        if (auto checked = CheckOptions(*parsed, action); !checked) return fail(checked.error());
        const Result<int> status = action.run(JournalRun{*parsed, settings, out, err});
        // An action's error goes through fail, so its exit status comes from ExitStatusOf.
        return status ? *status : fail(status.error());
    }
    // The action names are gathered so NearestWordHint can suggest the closest one to an unknown
    // word.
    std::array<std::string_view, std::size(kActions)> names;
    std::transform(std::begin(kActions), std::end(kActions), names.begin(), [](const Action& a) { return a.name; });
    return fail(Fail(ErrorCode::BadSyntax, "unknown action " + Quoted(parsed->positionals[0]) +
                                               NearestWordHint(parsed->positionals[0], names)));
}

}  // namespace corvane::cli
