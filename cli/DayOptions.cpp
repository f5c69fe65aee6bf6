#include "cli/DayOptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "cli/DayTides.h"
#include "core/CalendarDate.h"
#include "core/SettingKeys.h"
#include "core/ShortText.h"
#include "format/DayFormat.h"
#include "solunar/TideRun.h"

namespace corvane::cli {

namespace {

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

}  // namespace

std::vector<KnownOption> DayOptionsWith(std::initializer_list<KnownOption> own) {
    std::vector<KnownOption> options{
        {"--lat", true},   {"--lon", true},   {"--zone", true},  {"--dst", true},      {"--hemisphere", true},
        {"--time", true},  {"--major", true}, {"--minor", true}, {"--shift", true},    {"--location", true},
        {"--tides", false}, {"--help", false},
    };
    options.insert(options.end(), own);
    return options;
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

namespace {

// "HH:MM" or "HH:MM:SS" on the 24-hour clock; "24:00" is the end of the day.
Result<void> ReadTime(std::string_view text, format::DaySettings& request) {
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

void ReadClock(format::DaySettings& request) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    request.Hour = local.tm_hour;
    request.Minute = local.tm_min;
    request.Second = local.tm_sec;
}

}  // namespace

Result<format::DaySettings> ReadDaySettings(const ParsedArguments& parsed, const SettingsModel& stored) {
    format::DaySettings options;
    UserSettings settings = stored.Values();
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
        if (auto done = ReadTime(*text, options); !done) return done.error();
    } else {
        ReadClock(options);
    }
    solunar::SolunarLengths& lengths = options.Lengths;
    lengths = {settings.ActivityMajorPeriod, settings.ActivityMinorPeriod, settings.ActivityTimeAdjustment};
    if (auto done = ReadPeriodSetting(parsed, "--major", settings::kActivityMajorPeriod, lengths.MajorQuarterHours);
        !done) {
        return done.error();
    }
    if (auto done = ReadPeriodSetting(parsed, "--minor", settings::kActivityMinorPeriod, lengths.MinorQuarterHours);
        !done) {
        return done.error();
    }
    if (auto done = ReadPeriodSetting(parsed, "--shift", settings::kActivityTimeAdjustment, lengths.ShiftHalfHours);
        !done) {
        return done.error();
    }
    if (const auto location = parsed.Value("--location")) {
        if (TrimBlanks(*location).empty()) return Fail(ErrorCode::Missing, "--location must name a place");
        settings.LocationDesc = *location;
    }
    options.Settings = std::move(settings);
    return options;
}

void AddTides(format::DayResult& day, const UserSettings& settings) {
    day.Tide = RunDayTides({settings.LocationDesc, day.Day.Date, settings.Zone}, FindTideProgram()).table;
}

void AddSpanTides(std::vector<format::TableDay>& days, const UserSettings& settings, std::ostream& err) {
    const std::string program = FindTideProgram();
    bool stalled = false;
    for (format::TableDay& day : days) {
        // One stall is enough: asking again would wait as long for every day.
        if (stalled) {
            day.Result.Tide = solunar::NoTideInformation();
            continue;
        }
        DayTidesRun run = RunDayTides({settings.LocationDesc, day.Result.Day.Date, settings.Zone}, program);
        day.Result.Tide = std::move(run.table);
        if (run.timedOut) {
            stalled = true;
            err << "corvane-cli: the tide program did not answer within " << solunar::kTideTimeoutMs / 1000
                << " s; the days from " << format::IsoDate(day.Result.Day.Date) << " on have no tides\n";
        }
    }
}

}  // namespace corvane::cli
