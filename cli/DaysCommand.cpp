#include <chrono>

#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "base/ShortText.h"

namespace corvane::cli {

namespace {

const std::string kUsage =
    "usage: corvane-cli days FROM TO [--format text|csv|json|ics] " + std::string(kDayOptionsUsage) +
    "\n"
    "One row per day from FROM to TO (YYYY-MM-DD, inclusive, at most five years within\n"
    "2001..2100): the day's category from the month's rating, sun and moon times, twilights,\n"
    "moon phase and age, and the four solunar periods. json gives the day command's object\n"
    "for each date plus its category; csv has a header row; ics is a calendar with an\n"
    "all-day event per day and a timed event (UT) per period. The options are the day\n"
    "command's; the time of day sets the positions in json and csv, and --tides adds\n"
    "each day's tides from the tide program to them.\n";

}  // namespace

int RunDaysCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, DayOptionsWith({{"--format", true}}), "days");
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
    if (const Result<int> count = format::TableDayCount(*from, *to); !count) return fail(count.error());
    const std::string formatName = parsed->Value("--format").value_or("text");
    const std::optional<format::TableFormat> tableFormat = format::TableFormatNamed(formatName);
    if (!tableFormat) {
        return fail(Fail(ErrorCode::BadSyntax, "--format must be text, csv, json or ics, not " + Quoted(formatName)));
    }
    // The text and calendar layouts have no place for tides.
    if (parsed->Has("--tides") && (*tableFormat == format::TableFormat::Text || *tableFormat == format::TableFormat::Ics)) {
        return fail(Fail(ErrorCode::BadSyntax, "--tides needs --format csv or json"));
    }
    const Result<format::DaySettings> options = ReadDaySettings(*parsed, settings, err);
    if (!options) return fail(options.error());

    std::vector<format::TableDay> days = *format::ComputeTable(*options, *from, *to);
    const bool withPlaceAndZone = !GivesFixedOffset(*parsed);
    for (format::TableDay& day : days) day.Result.WithPlaceAndZone = withPlaceAndZone;
    if (parsed->Has("--tides")) AddSpanTides(days, *options, err);
    const Instant now = NowInstant();
    format::WriteTable(*tableFormat, days, *options, now, out);
    return kExitOk;
}

}  // namespace corvane::cli
