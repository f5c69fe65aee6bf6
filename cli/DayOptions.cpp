/*
 * Reads the options the day, days and report commands share, and resolves where their tides come
 * from. ReadDaySettings starts from the stored settings and applies the place options first. It
 * then applies hemisphere, time of day and the three period lengths, so later steps see the place
 * a command gave. TideStationFor, AddTides and AddSpanTides take the finished settings and ask the
 * tide program for one day or a span.
 */
#include "cli/DayOptions.h"

#include <filesystem>
#include <optional>

#include "base/CalendarDate.h"
#include "base/Numbers.h"
#include "base/ShortText.h"
#include "core/InstallFolders.h"
#include "core/SettingKeys.h"
#include "day/DayTides.h"
#include "files/PlaceByName.h"
#include "format/DayFormat.h"
#include "solunar/DayInZone.h"
#include "solunar/TideRun.h"
#include "solunar/TideRunner.h"

namespace corvane::cli {

namespace {

// Requires exactly two characters, digits only, so "7" and "+7" are refused while "07" gives 7.
// Every date and time field goes through here.
std::optional<int> ParseTwoDigits(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    return ParseIntegerWithin(text, 0, 99, kDigitsOnly);
}

}  // namespace

std::vector<KnownOption> DayOptionsWith(std::initializer_list<KnownOption> own) {
    // The shared options come first and the command's own are appended, so a command adds options
    // without restating the shared ones.
    std::vector<KnownOption> options = PlaceOptionsWith({{"--hemisphere", true}, {"--time", true}, {"--major", true},
                                                         {"--minor", true}, {"--shift", true}, {"--tides", false}});
    options.insert(options.end(), own);
    return options;
}

// "YYYY-MM-DD" within the calendar's years.
Result<LocalDate> ReadDate(std::string_view text) {
    // The day is taken from characters 8 and 9 only when the text is ten characters long with '-'
    // at index 7. The first seven characters go to ParseYearMonth. Example: "2024-02-30" parses as
    // 2024, month 2, day 30, then fails IsValid as no such day. "2024-2-3" fails the length test
    // as bad syntax.
    const std::optional<int> day = text.size() == 10 && text[7] == '-' ? ParseTwoDigits(text.substr(8, 2)) : std::nullopt;
    const Result<LocalDate> month = day ? ParseYearMonth(text.substr(0, 7)) : Fail(ErrorCode::BadSyntax, "");
    // A syntax failure from the month part gets this date-wide message. Any other month error,
    // such as a year outside the calendar, is returned as ParseYearMonth gave it.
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
Result<void> ReadTime(std::string_view text, day::DaySettings& request) {
    // Built up front because three separate checks return it.
    const Error badTime = Fail(ErrorCode::BadSyntax, "--time must be HH:MM or HH:MM:SS, not " + Quoted(text));
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' || (text.size() == 8 && text[5] != ':')) {
        return badTime;
    }
    const std::optional<int> hour = ParseTwoDigits(text.substr(0, 2));
    const std::optional<int> minute = ParseTwoDigits(text.substr(3, 2));
    const std::optional<int> second = text.size() == 8 ? ParseTwoDigits(text.substr(6, 2)) : std::optional<int>(0);
    if (!hour || !minute || !second) return badTime;
    // Hour 24 is allowed only as 24:00 or 24:00:00. "24:30" and "23:60" are out of range, while
    // "7:30" already failed the shape test as bad syntax.
    const bool endOfDay = *hour == 24 && *minute == 0 && *second == 0;
    if ((*hour > 23 && !endOfDay) || *minute > 59 || *second > 59) {
        return Fail(ErrorCode::OutOfRange, "no such time of day " + Quoted(text));
    }
    // request is changed only after every check has passed.
    request.Hour = *hour;
    request.Minute = *minute;
    request.Second = *second;
    return {};
}

// A whole number within `key`'s range given with `option`; else the stored
// value, which the settings hold within that range as the Solunar Effect
// window's controls would.
Result<void> ReadPeriodSetting(const ParsedArguments& parsed, std::string_view option, const settings::Key& key,
                               int& value) {
    const auto text = parsed.Value(option);
    // An absent option leaves value as the caller set it from the stored settings.
    if (!text) return {};
    const int minimum = static_cast<int>(key.rule.min);
    const int maximum = static_cast<int>(key.rule.max);
    // The limits come from the key's rule, so the option and the stored value share one range. A
    // leading sign is accepted, which --shift needs for negative half hours.
    const std::optional<int> given = ParseIntegerWithin(*text, minimum, maximum, {Sign::PlusOrMinus, false});
    if (!given) {
        return Fail(ErrorCode::OutOfRange, std::string(option) + " must be a whole number from " +
                                               std::to_string(minimum) + " to " + std::to_string(maximum) +
                                               ", not " + Quoted(*text));
    }
    value = *given;
    return {};
}

// The time of day now on the clocks of the place's zone.
void ReadClock(const ZoneChoice& zone, day::DaySettings& request) {
    // Read at the moment of the call, so two runs without --time can differ. The zone is the one
    // after any place options, since ReadDaySettings applies those first.
    const DateTime local = ZoneInForce(zone).LocalTime(NowInstant());
    request.Hour = local.Hour;
    request.Minute = local.Minute;
    request.Second = local.Second;
}

// The settings with the station whose tides they show.
day::DaySettings WithTideStation(const day::DaySettings& settings) {
    day::DaySettings withStation = settings;
    withStation.TideStation = TideStationFor(settings);
    return withStation;
}

}  // namespace

Result<day::DaySettings> ReadDaySettings(const ParsedArguments& parsed, const SettingsModel& stored) {
    day::DaySettings options;
    UserSettings settings = stored.Values();
    // Place options go first because the clock read below uses the zone they may set.
    if (auto done = ApplyPlaceOptions(parsed, settings); !done) return done.error();
    if (const auto text = parsed.Value("--hemisphere")) {
        if (*text != "N" && *text != "S") {
            return Fail(ErrorCode::BadSyntax, "--hemisphere must be N or S, not " + Quoted(*text));
        }
        settings.Hemisphere = *text == "N" ? Hemisphere::North : Hemisphere::South;
    }
    if (const auto text = parsed.Value("--time")) {
        if (auto done = ReadTime(*text, options); !done) return done.error();
    } else {
        ReadClock(settings.Place.Zone, options);
    }
    solunar::SolunarLengths& lengths = options.Lengths;
    // The stored lengths fill all three fields first, then each option that was given overrides
    // only its own field.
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
    // options.TideStation is left as constructed here; TideStationFor looks a station up when it
    // is empty.
    options.Settings = std::move(settings);
    return options;
}

std::string TideStationFor(const day::DaySettings& settings) {
    // A station already in the settings is used as is.
    if (!settings.TideStation.empty()) return settings.TideStation;
    const std::string& name = settings.Settings.Place.Name;
    // The place lists are read from the install data folder on every call. A name no list knows is
    // returned unchanged, for the tide program to try.
    const std::filesystem::path data = ResolveInstallFolders(ExecutableFolder(), {}).dataFolder;
    return files::TideStationOfPlace(name, files::ReadPlaceLists(data)).value_or(name);
}

void AddTides(day::DayResult& day, const day::DaySettings& settings) {
    // Only the table of the run's answer is kept. The offset used is the one in force for the
    // place's zone.
    day.Tide = solunar::RunDayTides(day::TideStationOf(WithTideStation(settings)), day.Day.Date,
                                    ZoneInForce(settings.Settings.Place.Zone),
                                    solunar::FindTideProgram())
                   .answer.table;
}

void AddSpanTides(std::vector<day::TableDay>& days, const day::DaySettings& settings, std::ostream& err) {
    // AddTableTides returns the first day it gave up on, and only then is err told, once. The
    // timeout is shown in whole seconds: the milliseconds divided by 1000 and truncated.
    if (const std::optional<LocalDate> stalled = day::AddTableTides(days, WithTideStation(settings))) {
        err << "corvane-cli: the tide program did not answer within " << solunar::kTideTimeoutMs / 1000
            << " s; the days from " << IsoDate(*stalled) << " on have no tides\n";
    }
}

}  // namespace corvane::cli
