/*
 * Runs the `month` command: prints a calendar month's principal phases and day categories as text
 * or JSON, optionally followed by each day's tides. RunMonthCommand parses the arguments and
 * applies the place options to the settings model. ReadOptions then lays --timing, --type and the
 * four phase settings over a copy of the model's values and builds the month request. PredictMonth
 * computes the month from that request. WriteMonthTides, when --tides is given, works from the
 * model instead, which carries the place options but not the ReadOptions overrides.
 */
#include <cstdio>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "cli/PlaceOptions.h"
#include "day/DayComputation.h"
#include "format/TideTexts.h"
#include "core/SettingsModel.h"
#include "core/MonthPrediction.h"
#include "core/UserSettings.h"
#include "format/MonthFormat.h"

namespace corvane::cli {

namespace {

// The second member is true for the options that take a value in the usage, and false for the
// flags --json and --tides.
const std::vector<KnownOption> kOptions =
    PlaceOptionsWith({{"--timing", true}, {"--type", true}, {"--full", true}, {"--last", true}, {"--new", true},
                      {"--first", true}, {"--json", false}, {"--tides", false}});

const std::string kUsage =
    "usage: corvane-cli month YYYY-MM " + std::string(kPlaceOptionsUsage) +
    "\n                         [--timing Y|N] [--type TEXT] [--full S] [--last S] [--new S] [--first S]\n"
    "                         [--json | --tides]\n"
    "The month as the calendar shows it, on the place's clock: its principal phases in\n"
    "local time and each day's category (1 best .. 4 poorest), or for the types\n"
    "ILLUMINATION, ASTRONOMY and PHOTOGRAPHY the grey level of each day. A phase marked\n"
    "\"> Month\" is the first one after the month. With --timing Y each phase is marked\n"
    "\"<\" when it falls before 12:00 local time, its seven days then starting the day\n"
    "before, or \">\" after 12:00, starting the day after (none at 12:00 exactly).\n"
    "--tides adds each day's high and low waters (currents at a current station) on the\n"
    "place's clock, at its tide station: its own, or the nearest within 30 km of a town.\n"
    "Values not given come from the user's settings. S is seven digits 1..4.\n" +
    kPlaceOptionsHelp;

// request is built from settings, and settings is kept for the text heading; json chooses the JSON
// writer over the text one.
struct MonthOptions {
    MonthRequest request;
    UserSettings settings;
    bool json = false;
};

// The options from the settings and the arguments.
Result<MonthOptions> ReadOptions(const ParsedArguments& parsed, const SettingsModel& stored) {
    const Result<LocalDate> month = MonthArgument(parsed);
    if (!month) return month.error();

    // A copy: the overrides below go into MonthOptions only, never into the model.
    UserSettings settings = stored.Values();

    if (const auto text = parsed.Value("--timing")) {
        // Only the exact capitals Y and N are accepted, so "y" is refused.
        if (*text != "Y" && *text != "N") return Fail(ErrorCode::BadSyntax, "--timing must be Y or N, not " + Quoted(*text));
        settings.PhaseTiming = *text == "Y" ? PhaseTiming::On : PhaseTiming::Off;
    }
    if (const auto text = parsed.Value("--type")) {
        if (!IsPrintable(*text)) return Fail(ErrorCode::BadSyntax, "--type must be printable text, not " + Quoted(*text));
        settings.CategoryType = *text;
    }

    // Each option is paired with the setting it replaces, so one loop checks all four; the
    // pointers aim into the local copy above.
    const std::pair<const char*, std::string*> settingOptions[] = {{"--full", &settings.Phases.Full},
                                                                   {"--last", &settings.Phases.Last},
                                                                   {"--new", &settings.Phases.New},
                                                                   {"--first", &settings.Phases.First}};
    for (const auto& [option, setting] : settingOptions) {
        if (const auto text = parsed.Value(option)) {
            if (!IsValidPhaseSetting(*text)) {
                return Fail(ErrorCode::BadSyntax,
                            std::string(option) + " must be seven digits 1..4, not " + Quoted(*text));
            }
            *setting = *text;
        }
    }
    // The request is built before settings is moved into options, so it sees every override.
    MonthOptions options;
    options.request = CalendarMonthRequest(settings, month->Year, month->Month);
    options.settings = std::move(settings);
    options.json = parsed.Has("--json");
    return options;
}

// Each day's tides under the month, one day a line.
void WriteMonthTides(const SettingsModel& settings, const MonthPrediction& month, std::ostream& out,
                     std::ostream& err) {
    // Empty arguments, so the day settings come from the model alone.
    const day::DaySettings options = *ReadDaySettings(ParsedArguments{}, settings);
    // One table row per day, from the 1st through DaysInMonth.
    std::vector<day::TableDay> days =
        *day::ComputeTable(options, {month.Year, month.Month, 1}, {month.Year, month.Month, month.DaysInMonth});
    AddSpanTides(days, options, err);
    out << "\nTides at " << TideStationFor(options) << " (" << options.Settings.Place.Name << "):\n";
    for (const day::TableDay& day : days) {
        char date[8];
        // Day 5 gives "   5  ": six characters and the terminator fit the eight-byte buffer.
        std::snprintf(date, sizeof date, "  %2d  ", day.Result.Day.Date.Day);
        // A day without a tide result prints its day number alone.
        out << date << (day.Result.Tide ? format::TideLine(*day.Result.Tide) : "") << '\n';
    }
}

}  // namespace

int RunMonthCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "month");
    // --help is honoured only when the arguments parse; otherwise the parse error is reported.
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    // Every error of this command exits with kExitUsage.
    const auto fail = [&err](const Error& error) {
        err << "corvane-cli month: " << error.message << '\n';
        return kExitUsage;
    };
    if (!parsed) return fail(parsed.error());
    if (auto placed = ApplyPlaceOptions(*parsed, settings); !placed) return fail(placed.error());
    // --tides writes text lines, so it is refused together with --json.
    if (parsed->Has("--json") && parsed->Has("--tides")) {
        return fail(Fail(ErrorCode::BadSyntax, "--tides is for the text; days --format json --tides gives them as JSON"));
    }
    const Result<MonthOptions> read = ReadOptions(*parsed, settings);
    if (!read) return fail(read.error());
    const MonthOptions& options = *read;

    const MonthPrediction month =
        PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(), options.request);
    if (options.json) {
        format::WriteMonthJson(month, out);
    } else {
        format::WriteMonthText(month, format::HeadingOf(options.settings, options.request), out);
    }
    // Tides come after the month text and are read from the model, not from options.settings.
    if (parsed->Has("--tides")) WriteMonthTides(settings, month, out, err);
    return kExitOk;
}

}  // namespace corvane::cli
