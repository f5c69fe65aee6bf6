/*
 * Implements the day subcommand. It reads one date and the shared day options over the stored
 * settings, computes the day's sun, moon and solunar result, optionally adds the tide program's
 * table, and writes the result as text or JSON. All option reading is delegated to DayOptions, so
 * day accepts the same option spellings and ranges as the other commands that share them.
 */
#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "base/ShortText.h"
#include "cli/InstalledStations.h"
#include "day/DayComputation.h"
#include "format/DayFormat.h"

namespace corvane::cli {

namespace {

// Built during static initialisation from the shared usage line and the place help, so this help
// text follows changes to those options.
const std::string kUsage =
    "usage: corvane-cli day YYYY-MM-DD [--json] " + std::string(kDayOptionsUsage) + "\n"
    "Every field of the Solunar Information window for the day: sun and moon rise, set\n"
    "and transit, twilights, positions at the time of day, moon age, phase and distance;\n"
    "and the day's solunar periods: two major ones around the moon's meridian crossings,\n"
    "two minor ones around moonrise and moonset. --major (8..24) and --minor (4..24) are\n"
    "period lengths in quarter hours, --shift (-10..10) moves every period by half hours.\n"
    "The tidal range to expect from the moon's phase; with --tides also the day's tides\n"
    "from the tide program: at the place's station when it is one, else at the nearest\n"
    "tide station within 30 km of the town.\n"
    "Values not given come from the user's settings; the time of day defaults to the\n"
    "computer clock.\n"
    "Codes: \"****\" always above, \"- - - -\" no rise or set, \"____\" always below\n"
    "(the sun's codes \" ****\", \"----\" and \" ____\").\n" +
    std::string(kPlaceOptionsHelp);

}  // namespace

int RunDayCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, DayOptionsWith({{"--json", false}}), "day");
    // --help is honoured only when the arguments parsed, and before the date is required. So day
    // --help works without a date, but a bad option still reports its error.
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    // Every failure below is reported with this prefix and the usage status.
    const auto fail = [&](const Error& error) {
        err << "corvane-cli day: " << error.message << '\n';
        return kExitUsage;
    };
    if (!parsed) return fail(parsed.error());
    if (auto counted = ExpectPositionals(*parsed, 1, "missing date YYYY-MM-DD"); !counted) {
        return fail(counted.error());
    }
    const Result<LocalDate> date = ReadDate(parsed->positionals[0]);
    if (!date) return fail(date.error());
    const Result<day::DaySettings> options = ReadDaySettings(*parsed, settings);
    if (!options) return fail(options.error());

    day::DayResult day = day::ComputeDayResult(*options, *date);
    if (parsed->Has("--tides")) {
        AddTides(day, *options);
        // The station hint goes to err only when a tide table came back. It never changes the
        // output or the status.
        if (day.Tide) HintAtStationNames(*day.Tide, options->Settings.Place.Name, err);
    }
    if (parsed->Has("--json")) {
        format::WriteDayJson(day, out);
    } else {
        format::WriteDayText(day, out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
