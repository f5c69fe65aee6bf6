#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "cli/Arguments.h"
#include "cli/DayTides.h"
#include "cli/Commands.h"
#include "core/CalendarDate.h"
#include "core/MonthPrediction.h"
#include "core/SharedState.h"
#include "core/ShortText.h"
#include "core/UserSettings.h"
#include "format/DayFormat.h"
#include "solunar/SolunarPeriods.h"
#include "solunar/SunMoonInformation.h"
#include "solunar/TideRange.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {
    {"--lat", true},        {"--lon", true},  {"--zone", true}, {"--dst", true},
    {"--hemisphere", true}, {"--time", true}, {"--json", false}, {"--help", false},
    {"--major", true},      {"--minor", true}, {"--shift", true},
    {"--location", true},   {"--tides", false},
};

constexpr const char* kUsage =
    "usage: corvane-cli day YYYY-MM-DD [--lat DEG] [--lon DEG] [--zone +HH:MM] [--dst 0|1]\n"
    "                       [--hemisphere N|S] [--time HH:MM[:SS]] [--major N] [--minor N]\n"
    "                       [--shift N] [--location NAME] [--tides] [--json]\n"
    "Every field of the Solunar Information window for the day: sun and moon rise, set\n"
    "and transit, twilights, positions at the time of day, moon age, phase and distance;\n"
    "and the day's solunar periods: two major ones around the moon's meridian crossings,\n"
    "two minor ones around moonrise and moonset. --major (8..24) and --minor (4..24) are\n"
    "period lengths in quarter hours, --shift (-10..10) moves every period by half hours.\n"
    "The tidal range to expect from the moon's phase; with --tides also the day's tides\n"
    "from the tide program at the place named by --location (a tide station name).\n"
    "Latitude is north positive, longitude east positive. Values not given come from the\n"
    "user's settings; the time of day defaults to the computer clock.\n"
    "Codes: \"****\" always above, \"- - - -\" no rise or set, \"____\" always below\n"
    "(the sun's codes \" ****\", \"----\" and \" ____\").\n";

struct DayOptions {
    solunar::SunMoonRequest request;
    UserSettings settings;
    solunar::SolunarLengths lengths;
    bool json = false;
    bool tides = false;
};

std::optional<double> ParseReal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseTwoDigits(std::string_view text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// "YYYY-MM-DD" within the calendar's years.
Result<LocalDate> ReadDate(std::string_view text) {
    const std::optional<int> day = text.size() == 10 && text[7] == '-' ? ParseTwoDigits(text.substr(8, 2)) : std::nullopt;
    const Result<LocalDate> month = day ? ParseYearMonth(text.substr(0, 7)) : Fail(ErrorCode::BadSyntax, "");
    if (!day || (!month && month.error().code == ErrorCode::BadSyntax)) {
        return Fail(ErrorCode::BadSyntax, "date must be YYYY-MM-DD, not " + Quoted(text));
    }
    if (!month) return month.error();
    const LocalDate date{month->Year, month->Month, *day};
    if (!date.IsValid()) return Fail(ErrorCode::OutOfRange, "no such day " + Quoted(text));
    return date;
}

// "HH:MM" or "HH:MM:SS" on the 24-hour clock; "24:00" is the end of the day.
Result<void> ReadTime(std::string_view text, solunar::SunMoonRequest& request) {
    const Error badTime = Fail(ErrorCode::BadSyntax, "--time must be HH:MM or HH:MM:SS, not " + Quoted(text));
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' || (text.size() == 8 && text[5] != ':')) {
        return badTime;
    }
    const std::optional<int> hour = ParseTwoDigits(text.substr(0, 2));
    const std::optional<int> minute = ParseTwoDigits(text.substr(3, 2));
    const std::optional<int> second = text.size() == 8 ? ParseTwoDigits(text.substr(6, 2)) : std::optional<int>(0);
    if (!hour || !minute || !second) return badTime;
    const bool endOfDay = *hour == 24 && *minute == 0 && *second == 0;
    if ((*hour > 23 && !endOfDay) || *minute > 59 || *second > 59) {
        return Fail(ErrorCode::OutOfRange, "no such time of day " + Quoted(text));
    }
    request.Hour = *hour;
    request.Minute = *minute;
    request.Second = *second;
    return {};
}

Result<void> ReadDegrees(const ParsedArguments& parsed, std::string_view option, double limit, double& value) {
    const auto text = parsed.Value(option);
    if (!text) return {};
    const std::optional<double> degrees = ParseReal(*text);
    // "nan" parses as a number but compares false with both limits.
    if (!degrees || !std::isfinite(*degrees) || *degrees < -limit || *degrees > limit) {
        char range[80];
        std::snprintf(range, sizeof range, " must be degrees from %g to %g, not ", -limit, limit);
        return Fail(ErrorCode::OutOfRange, std::string(option) + range + Quoted(*text));
    }
    value = *degrees;
    return {};
}

// A whole number within `key`'s range given with `option`; else the stored
// value, which the settings hold within that range as the Solunar Effect
// window's controls would.
Result<void> ReadPeriodSetting(const ParsedArguments& parsed, std::string_view option, const settings::Key& key,
                               int& value) {
    const auto text = parsed.Value(option);
    if (!text) return {};
    const int minimum = static_cast<int>(key.rule.min);
    const int maximum = static_cast<int>(key.rule.max);
    const char* end = text->data() + text->size();
    // One sign at most: from_chars takes the '-' of "+-1".
    const char* first = text->data() + (text->starts_with('+') && !text->starts_with("+-") ? 1 : 0);
    const auto [last, failure] = std::from_chars(first, end, value);
    if (failure != std::errc() || last != end || first == end || value < minimum || value > maximum) {
        return Fail(ErrorCode::OutOfRange, std::string(option) + " must be a whole number from " +
                                               std::to_string(minimum) + " to " + std::to_string(maximum) +
                                               ", not " + Quoted(*text));
    }
    return {};
}

void ReadClock(solunar::SunMoonRequest& request) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    request.Hour = local.tm_hour;
    request.Minute = local.tm_min;
    request.Second = local.tm_sec;
}

// The options from the store and the arguments.
Result<DayOptions> ReadOptions(const ParsedArguments& parsed, const SettingsStore& store) {
    if (parsed.positionals.size() != 1) {
        return Fail(ErrorCode::Missing, parsed.positionals.empty()
                                            ? "missing date YYYY-MM-DD"
                                            : "unexpected argument " + Quoted(parsed.positionals[1]));
    }
    DayOptions options;
    solunar::SunMoonRequest& request = options.request;
    const Result<LocalDate> date = ReadDate(parsed.positionals[0]);
    if (!date) return date.error();
    request.Date = *date;

    UserSettings settings = LoadUserSettings(store).settings;
    if (auto done = ApplyZoneOptions(parsed, settings.Zone); !done) return done.error();
    if (auto done = ReadDegrees(parsed, "--lat", 90, settings.Latitude); !done) return done.error();
    if (auto done = ReadDegrees(parsed, "--lon", 180, settings.Longitude); !done) return done.error();
    if (const auto text = parsed.Value("--hemisphere")) {
        if (*text != "N" && *text != "S") {
            return Fail(ErrorCode::BadSyntax, "--hemisphere must be N or S, not " + Quoted(*text));
        }
        settings.Hemisphere = *text == "N" ? Hemisphere::North : Hemisphere::South;
    }
    if (const auto text = parsed.Value("--time")) {
        if (auto done = ReadTime(*text, request); !done) return done.error();
    } else {
        ReadClock(request);
    }

    request.Place = astro::Place{settings.Latitude, settings.Longitude, settings.Zone};
    request.Hemisphere = settings.Hemisphere;
    solunar::SolunarLengths& lengths = options.lengths;
    lengths = {settings.ActivityMajorPeriod, settings.ActivityMinorPeriod, settings.ActivityTimeAdjustment};
    if (auto done = ReadPeriodSetting(parsed, "--major", settings::kActivityMajorPeriod, lengths.MajorScroll); !done) {
        return done.error();
    }
    if (auto done = ReadPeriodSetting(parsed, "--minor", settings::kActivityMinorPeriod, lengths.MinorScroll); !done) {
        return done.error();
    }
    if (auto done = ReadPeriodSetting(parsed, "--shift", settings::kActivityTimeAdjustment, lengths.ActivitySlider);
        !done) {
        return done.error();
    }
    if (const auto location = parsed.Value("--location")) {
        if (TrimBlanks(*location).empty()) return Fail(ErrorCode::Missing, "--location must name a place");
        settings.LocationDesc = *location;
    }
    options.settings = std::move(settings);
    options.tides = parsed.Has("--tides");
    options.json = parsed.Has("--json");
    return options;
}

// The moon age of the day and the month's phases, as the calendar that the
// day was picked from computes them.
void TakeFromCalendar(DayOptions& options) {
    solunar::SunMoonRequest& request = options.request;
    const MonthRequest month = CalendarMonthRequest(options.settings, request.Date.Year, request.Date.Month);
    const MonthPrediction prediction = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(), month);
    request.SelectedMoonAge = MoonAgeOfDay(prediction, request.Date.Day);
    request.Slots = prediction.Slots;
}

// The periods the Solunar Effect window forms from the window's captions and
// the transit search it left behind.
solunar::SolunarPeriods PeriodsOf(const solunar::SunMoonInformation& info, const DayOptions& options) {
    const solunar::SunMoonRequest& r = options.request;
    astro::TransitState transit = info.Transit;
    return solunar::CalculateSolunarPeriods(
        {r.Date, r.Place, options.lengths, info.MoonRiseTxt, info.MoonSetTxt, info.MoonTransitTxt},
        transit);
}

}  // namespace

int RunDayCommand(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions);
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const Result<DayOptions> read = parsed ? ReadOptions(*parsed, store) : Result<DayOptions>(parsed.error());
    if (!read) {
        err << "corvane-cli day: " << read.error().message << '\n';
        return kExitUsage;
    }
    DayOptions options = *read;
    TakeFromCalendar(options);

    const solunar::SunMoonRequest& r = options.request;
    const UserSettings& settings = options.settings;
    format::DayResult day{r.Date, settings.Latitude, settings.Longitude, settings.Zone,
                          settings.Hemisphere, options.lengths, solunar::ShowSunMoonInformation(r), {}, {}, {},
                          settings.LocationDesc};
    day.Periods = PeriodsOf(day.Info, options);
    day.TidalRange = solunar::TidalRangeByPhase(day.Info.MoonDescTxt, r.SelectedMoonAge).value_or(solunar::TideRange{});
    if (options.tides) day.Tide = RunDayTides({settings.LocationDesc, day.Date, settings.Zone}, FindTideProgram());
    if (options.json) {
        format::WriteDayJson(day, out);
    } else {
        format::WriteDayText(day, out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
