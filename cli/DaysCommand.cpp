/*
 * Runs the days command: it parses the arguments, checks both dates, the span between them and the
 * output format, reads the day settings, then computes one row per day and writes the table in
 * that format. Every check runs before any computing, and each failure writes one line to err and
 * returns the usage status. With --tides, each row gets its tides after the table is computed and
 * before it is written.
 */
#include <chrono>

#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "base/CalendarDate.h"
#include "base/ShortText.h"
#include "day/DayComputation.h"
#include "format/NumberTexts.h"

namespace corvane::cli {

namespace {

// The help text is built once, when the program starts, from the day options' usage, the supported
// years and the place options' help.
const std::string kUsage =
    "usage: corvane-cli days FROM TO [--format text|csv|json|ics] " + std::string(kDayOptionsUsage) +
    "\n"
    "One row per day from FROM to TO (YYYY-MM-DD, inclusive, at most five years within\n" +
    format::YearRangeText(kSupportedYears) +
    "): the day's category from the month's rating, sun and moon times, twilights,\n"
    "moon phase and age, and the four solunar periods. The options are the day command's.\n"
    "json gives the day command's object for each date plus its category; the time of day\n"
    "sets its positions.\n"
    "csv is for spreadsheets: a header row, then numbers and times in cells of their own.\n"
    "Times are HH:MM on the local clock (utc_offset: the offset at noon); an event that does\n"
    "not happen has an empty time and its _status cell says why (rises, no rise, always up,\n"
    "always down; sets, no set; transits, no transit). moon_age_days and moon_distance_km\n"
    "are numbers; each period has _start, _end and _status (empty, none, starts the day\n"
    "before, ends the next day). csv gives no sun or moon positions: they change by the\n"
    "minute, and the day command gives them at any time.\n"
    "ics is a calendar with an all-day event per day and a timed event (UT) per period.\n"
    "--tides adds each day's tides from the tide program to every format: in csv as\n"
    "tide_station and tideN_time, tideN_type (high, low, slack, max flood, max ebb),\n"
    "tideN_height_m and tideN_speed_knots; in json as the day command's tide object; in\n"
    "text as a last column; in ics as an event (UT) at each high and low water.\n" +
    std::string(kPlaceOptionsHelp);

}  // namespace

int RunDaysCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    // The day command's options plus --format, which takes a value.
    const Result<ParsedArguments> parsed = ParseArguments(args, DayOptionsWith({{"--format", true}}), "days");
    // --help is answered only when parsing succeeded; a parse error goes to fail below.
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const auto fail = [&](const Error& error) {
        err << "corvane-cli days: " << error.message << '\n';
        return kExitUsage;
    };
    if (!parsed) return fail(parsed.error());
    if (auto counted = ExpectPositionals(*parsed, 2, "missing dates FROM TO (YYYY-MM-DD)"); !counted) {
        return fail(counted.error());
    }
    const Result<LocalDate> from = ReadDate(parsed->positionals[0]);
    if (!from) return fail(from.error());
    const Result<LocalDate> to = ReadDate(parsed->positionals[1]);
    if (!to) return fail(to.error());
    // Only the check matters here: ComputeTable's result is dereferenced below without a test, so
    // a span it would refuse has to be turned away first.
    if (const Result<int> count = day::TableDayCount(*from, *to); !count) return fail(count.error());
    // Without --format the table is written as text.
    const std::string formatName = parsed->Value("--format").value_or("text");
    const std::optional<format::TableFormat> tableFormat = format::TableFormatNamed(formatName);
    if (!tableFormat) {
        return fail(Fail(ErrorCode::BadSyntax, "--format must be text, csv, json or ics, not " + Quoted(formatName)));
    }
    const Result<day::DaySettings> options = ReadDaySettings(*parsed, settings);
    if (!options) return fail(options.error());

    std::vector<day::TableDay> days = *day::ComputeTable(*options, *from, *to);
    if (parsed->Has("--tides")) AddSpanTides(days, *options, err);
    // Read once, so the whole table is written against a single instant.
    const Instant now = NowInstant();
    format::WriteTable(*tableFormat, days, *options, now, out);
    return kExitOk;
}

}  // namespace corvane::cli
