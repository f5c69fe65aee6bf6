#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/CalendarDate.h"
#include "core/MonthPrediction.h"
#include "core/SettingKeys.h"
#include "core/SharedState.h"
#include "solunar/SolunarPeriods.h"
#include "solunar/SunMoonInformation.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {
    {"--lat", true},        {"--lon", true},  {"--zone", true}, {"--dst", true},
    {"--hemisphere", true}, {"--time", true}, {"--json", false}, {"--help", false},
    {"--major", true},      {"--minor", true}, {"--shift", true},
};

constexpr const char* kUsage =
    "usage: corvane-cli day YYYY-MM-DD [--lat DEG] [--lon DEG] [--zone +HH:MM] [--dst 0|1]\n"
    "                       [--hemisphere N|S] [--time HH:MM[:SS]] [--major N] [--minor N]\n"
    "                       [--shift N] [--json]\n"
    "Every field of the Solunar Information window for the day: sun and moon rise, set\n"
    "and transit, twilights, positions at the time of day, moon age, phase and distance;\n"
    "and the day's solunar periods: two major ones around the moon's meridian crossings,\n"
    "two minor ones around moonrise and moonset. --major (8..24) and --minor (4..24) are\n"
    "period lengths in quarter hours, --shift (-10..10) moves every period by half hours.\n"
    "Latitude is north positive, longitude east positive. Values not given come from the\n"
    "user's settings; the time of day defaults to the computer clock.\n"
    "Codes: \"****\" always above, \"- - - -\" no rise or set, \"____\" always below\n"
    "(the sun's codes \" ****\", \"----\" and \" ____\").\n";

struct DayOptions {
    solunar::SunMoonRequest request;
    SharedState zone;
    solunar::SolunarLengths lengths;
    bool json = false;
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
std::string ReadDate(std::string_view text, solunar::SunMoonRequest& request) {
    const std::optional<int> day = text.size() == 10 && text[7] == '-' ? ParseTwoDigits(text.substr(8, 2)) : std::nullopt;
    std::string error;
    const std::optional<YearMonth> month = day ? ParseYearMonth(text.substr(0, 7), error) : std::nullopt;
    if (!day || (!month && error.starts_with("month must be YYYY-MM"))) {
        return "date must be YYYY-MM-DD, not " + Quoted(text);
    }
    if (!month) return error;
    if (*day < 1 || *day > DaysInGregorianMonth(month->year, month->month)) return "no such day " + Quoted(text);
    request.Year = month->year;
    request.Month = month->month;
    request.Day = *day;
    return {};
}

// "HH:MM" or "HH:MM:SS" on the 24-hour clock; "24:00" is the end of the day.
std::string ReadTime(std::string_view text, solunar::SunMoonRequest& request) {
    const std::string badTime = "--time must be HH:MM or HH:MM:SS, not " + Quoted(text);
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' || (text.size() == 8 && text[5] != ':')) {
        return badTime;
    }
    const std::optional<int> hour = ParseTwoDigits(text.substr(0, 2));
    const std::optional<int> minute = ParseTwoDigits(text.substr(3, 2));
    const std::optional<int> second = text.size() == 8 ? ParseTwoDigits(text.substr(6, 2)) : std::optional<int>(0);
    if (!hour || !minute || !second) return badTime;
    const bool endOfDay = *hour == 24 && *minute == 0 && *second == 0;
    if ((*hour > 23 && !endOfDay) || *minute > 59 || *second > 59) return "no such time of day " + Quoted(text);
    request.Hour = *hour;
    request.Minute = *minute;
    request.Second = *second;
    return {};
}

std::string ReadDegrees(const ParsedArguments& parsed, std::string_view option, double limit, double& value) {
    const auto text = parsed.Value(option);
    if (!text) return {};
    const std::optional<double> degrees = ParseReal(*text);
    // "nan" parses as a number but compares false with both limits.
    if (!degrees || !std::isfinite(*degrees) || *degrees < -limit || *degrees > limit) {
        char range[80];
        std::snprintf(range, sizeof range, " must be degrees from %g to %g, not ", -limit, limit);
        return std::string(option) + range + Quoted(*text);
    }
    value = *degrees;
    return {};
}

// A whole number from `minimum` to `maximum` given with `option`; else the
// stored value, brought into that range as the Solunar Effect window's
// controls would hold it.
std::string ReadPeriodSetting(const ParsedArguments& parsed, const SettingsStore& store, std::string_view option,
                              const settings::Key& key, int minimum, int maximum, int& value) {
    const auto text = parsed.Value(option);
    if (!text) {
        value = std::clamp(SettingToInt(settings::Read(store, key)), minimum, maximum);
        return {};
    }
    const char* end = text->data() + text->size();
    // One sign at most: from_chars takes the '-' of "+-1".
    const char* first = text->data() + (text->starts_with('+') && !text->starts_with("+-") ? 1 : 0);
    const auto [last, failure] = std::from_chars(first, end, value);
    if (failure != std::errc() || last != end || first == end || value < minimum || value > maximum) {
        return std::string(option) + " must be a whole number from " + std::to_string(minimum) + " to " +
               std::to_string(maximum) + ", not " + Quoted(*text);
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

// Fills `options` from the store and the arguments; an empty result means success.
std::string ReadOptions(const ParsedArguments& parsed, const SettingsStore& store, DayOptions& options) {
    if (parsed.positionals.size() != 1) {
        return parsed.positionals.empty() ? "missing date YYYY-MM-DD"
                                          : "unexpected argument " + Quoted(parsed.positionals[1]);
    }
    solunar::SunMoonRequest& request = options.request;
    if (std::string error = ReadDate(parsed.positionals[0], request); !error.empty()) return error;

    SharedState& zone = options.zone;
    zone = DeriveSharedState(store, "");
    std::string error;
    if (error = ApplyZoneOptions(parsed, zone); !error.empty()) return error;

    if (error = ReadDegrees(parsed, "--lat", 90, zone.Latitude); !error.empty()) return error;
    if (error = ReadDegrees(parsed, "--lon", 180, zone.Longitude); !error.empty()) return error;
    if (const auto text = parsed.Value("--hemisphere")) {
        if (*text != "N" && *text != "S") return "--hemisphere must be N or S, not " + Quoted(*text);
        zone.Hemisphere = *text;
    }
    if (const auto text = parsed.Value("--time")) {
        if (error = ReadTime(*text, request); !error.empty()) return error;
    } else {
        ReadClock(request);
    }

    request.Place = astro::Place{zone.Latitude, zone.Longitude, ZoneHours(zone), zone.DayLightSaving};
    request.Hemisphere = zone.Hemisphere;
    solunar::SolunarLengths& lengths = options.lengths;
    if (error = ReadPeriodSetting(parsed, store, "--major", settings::kActivityMajorPeriod, solunar::kMajorScrollMin,
                                  solunar::kMajorScrollMax, lengths.MajorScroll);
        !error.empty()) {
        return error;
    }
    if (error = ReadPeriodSetting(parsed, store, "--minor", settings::kActivityMinorPeriod, solunar::kMinorScrollMin,
                                  solunar::kMinorScrollMax, lengths.MinorScroll);
        !error.empty()) {
        return error;
    }
    if (error = ReadPeriodSetting(parsed, store, "--shift", settings::kActivityTimeAdjustment,
                                  solunar::kActivitySliderMin, solunar::kActivitySliderMax, lengths.ActivitySlider);
        !error.empty()) {
        return error;
    }
    options.json = parsed.Has("--json");
    return {};
}

// The moon age of the day and the month's phases, as the calendar that the
// day was picked from computes them.
void TakeFromCalendar(const SettingsStore& store, DayOptions& options) {
    solunar::SunMoonRequest& request = options.request;
    const MonthRequest month = CalendarMonthRequest(options.zone, store, request.Year, request.Month);
    const MonthPrediction prediction = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(), month);
    request.SelectedMoonAge = MoonAgeOfDay(prediction, request.Day);
    request.Slots = prediction.Slots;
}

// The periods the Solunar Effect window forms from the window's captions and
// the transit search it left behind.
solunar::SolunarPeriods PeriodsOf(const solunar::SunMoonInformation& info, const DayOptions& options) {
    const solunar::SunMoonRequest& r = options.request;
    astro::TransitState transit = info.Transit;
    return solunar::CalculateSolunarPeriods(
        {r.Year, r.Month, r.Day, r.Place, options.lengths, info.MoonRiseTxt, info.MoonSetTxt, info.MoonTransitTxt},
        transit);
}

void WriteJson(const solunar::SunMoonInformation& info, const solunar::SolunarPeriods& periods,
               const std::string& date, std::ostream& out) {
    const nlohmann::ordered_json document{
        {"date", date},
        {"sun",
         {{"rise", info.SunRiseTxt},
          {"set", info.SunSetTxt},
          {"transit", info.SunTransitTxt},
          {"civil_rise", info.SunRiseCivilTxt},
          {"civil_set", info.SunSetCivilTxt},
          {"nautical_rise", info.SunRiseNautTxt},
          {"nautical_set", info.SunSetNautTxt},
          {"astro_rise", info.SunRiseAstroTxt},
          {"astro_set", info.SunSetAstroTxt},
          {"altitude", info.Live.AltitudTxt},
          {"azimuth", info.Live.AzimthTxt},
          {"direction", info.Live.SunAziDirTxt}}},
        {"moon",
         {{"rise", info.MoonRiseTxt},
          {"set", info.MoonSetTxt},
          {"transit", info.MoonTransitTxt},
          {"altitude", info.Live.MoonAltTxt},
          {"azimuth", info.Live.MoonAziTxt},
          {"direction", info.Live.MoonAziDirTxt},
          {"age", info.MoonAgeTxt},
          {"phase", info.MoonDescTxt},
          {"distance", info.MoonDistTxt},
          {"picture", info.MoonPhasePicture}}},
        {"solunar",
         {{"major1", periods.MajorTime1},
          {"major2", periods.MajorTime2},
          {"minor1", periods.MinorTime1},
          {"minor2", periods.MinorTime2}}},
    };
    out << document.dump() << '\n';
}

void WriteReadable(const solunar::SunMoonInformation& info, const solunar::SolunarPeriods& periods,
                   const DayOptions& options, std::ostream& out) {
    const SharedState& zone = options.zone;
    char line[160];
    std::snprintf(line, sizeof line, "Solunar Information  %s  %s  (%s %s, %s, hemisphere %s)\n\n",
                  info.SelectTxt.c_str(), info.Live.TimeTxt.c_str(), zone.LatitudeText.c_str(),
                  zone.LongitudeText.c_str(), zone.TimeZoneStatus.c_str(), zone.Hemisphere.c_str());
    out << line;
    const auto row = [&](const char* label, const std::string& a, const std::string& b, const std::string& c) {
        std::snprintf(line, sizeof line, "  %-10s %-9s %-9s %s", label, a.c_str(), b.c_str(), c.c_str());
        std::string text = line;
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    out << "Sun\n";
    row("", "Rise", "Set", "Transit");
    row("", info.SunRiseTxt, info.SunSetTxt, info.SunTransitTxt);
    row("Civil", info.SunRiseCivilTxt, info.SunSetCivilTxt, "");
    row("Nautical", info.SunRiseNautTxt, info.SunSetNautTxt, "");
    row("Astro", info.SunRiseAstroTxt, info.SunSetAstroTxt, "");
    row("Altitude", info.Live.AltitudTxt, "Azimuth", info.Live.AzimthTxt + "  " + info.Live.SunAziDirTxt);
    out << "\nMoon\n";
    row("", "Rise", "Set", "Transit");
    row("", info.MoonRiseTxt, info.MoonSetTxt, info.MoonTransitTxt);
    row("Altitude", info.Live.MoonAltTxt, "Azimuth", info.Live.MoonAziTxt + "  " + info.Live.MoonAziDirTxt);
    out << "  " << info.MoonAgeTxt << ", " << info.MoonDescTxt << ", " << info.MoonDistTxt << ", picture "
        << info.MoonPhasePicture << "\n\n";
    const solunar::SolunarLengths& lengths = options.lengths;
    std::snprintf(line, sizeof line, "Solunar periods  (major %d min, minor %d min, shift %+d min)\n",
                  15 * lengths.MajorScroll, 15 * lengths.MinorScroll, 30 * lengths.ActivitySlider);
    out << line;
    const auto periodRow = [&](const char* label, const std::string& first, const std::string& second) {
        std::snprintf(line, sizeof line, "  %-10s %-15s %s", label, first.c_str(), second.c_str());
        std::string text = line;
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    periodRow("Major", periods.MajorTime1, periods.MajorTime2);
    periodRow("Minor", periods.MinorTime1, periods.MinorTime2);
    out << "\n**** Always above  - - - -  No Rise or Set  ____  Always below\n";
}

}  // namespace

int RunDayCommand(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseArguments(args, kOptions);
    if (parsed.error.empty() && parsed.Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    DayOptions options;
    const std::string error = parsed.error.empty() ? ReadOptions(parsed, store, options) : parsed.error;
    if (!error.empty()) {
        err << "corvane-cli day: " << error << '\n';
        return kExitUsage;
    }
    DescribeLocation(options.zone);
    TakeFromCalendar(store, options);

    const solunar::SunMoonInformation info = solunar::ShowSunMoonInformation(options.request);
    const solunar::SolunarPeriods periods = PeriodsOf(info, options);
    if (options.json) {
        WriteJson(info, periods, parsed.positionals[0], out);
    } else {
        WriteReadable(info, periods, options, out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
