#include "core/UserSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ShortText.h"

namespace corvane {

namespace {

using settings::Key;
using settings::Rule;

// A number as the store writes it, with blanks and a leading "+" allowed as
// hand edits leave them.
std::optional<double> StoredNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string RangeText(const Rule& rule) {
    return RealToSetting(rule.min) + ".." + RealToSetting(rule.max);
}

// Reads each key through its rule and notes what could not be used.
class Reader {
public:
    Reader(const SettingsStore& store, SettingsLoadReport& report) : store_(store), report_(report) {}

    // The stored text when it keeps the key's rule; else the text used instead.
    std::string Text(const Key& key) {
        const std::string stored = settings::Read(store_, key);
        const Result<void> checked = CheckSetting(key, stored);
        if (checked) return stored;
        std::string used(key.fallback);
        if (key.rule.clamp && checked.error().code == ErrorCode::OutOfRange) {
            used = RealToSetting(std::clamp(std::round(*StoredNumber(stored)), key.rule.min, key.rule.max));
        }
        report_.push_back({std::string(key.section), std::string(key.key), stored, checked.error().message, used});
        return used;
    }
    int Integer(const Key& key) { return static_cast<int>(std::lround(*StoredNumber(Text(key)))); }
    double Real(const Key& key) { return *StoredNumber(Text(key)); }
    bool Flag(const Key& key) { return Integer(key) == 1; }
    bool Yes(const Key& key) { return Text(key) == "Y"; }
    // Keys with no default: nothing stored reads as nothing.
    std::optional<int> OptionalInteger(const Key& key) {
        if (settings::Read(store_, key).empty()) return std::nullopt;
        const std::string text = Text(key);
        if (text.empty()) return std::nullopt;
        return static_cast<int>(std::lround(*StoredNumber(text)));
    }

private:
    const SettingsStore& store_;
    SettingsLoadReport& report_;
};

template <std::size_t N>
void ReadAll(Reader& reader, const std::array<Key, N>& keys, std::array<std::string, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = reader.Text(keys[i]);
}

}  // namespace

Result<void> CheckSetting(const Key& key, std::string_view text) {
    const Rule& rule = key.rule;
    switch (rule.kind) {
        case Rule::Kind::Text:
            // Names and headings are shown on one line, and printed by the CLI.
            if (IsPrintable(text)) return {};
            return Fail(ErrorCode::BadSyntax, "has a control character");
        case Rule::Kind::Choice:
            if (text.size() == 1 && rule.choices.find(text.front()) != std::string_view::npos) return {};
            {
                std::string choices;
                for (char c : rule.choices) choices += std::string(choices.empty() ? "" : " or ") + c;
                return Fail(ErrorCode::BadSyntax, "is not " + choices);
            }
        case Rule::Kind::PhaseSetting:
            if (text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '4'; })) {
                return {};
            }
            return Fail(ErrorCode::BadSyntax, "is not seven digits 1..4");
        case Rule::Kind::Integer:
        case Rule::Kind::Real: {
            // A colour or position nobody has chosen yet is stored as nothing.
            if (text.empty() && key.fallback.empty()) return {};
            const std::optional<double> value = StoredNumber(text);
            if (!value) return Fail(ErrorCode::BadSyntax, "is not a number");
            const double number = rule.kind == Rule::Kind::Integer ? std::round(*value) : *value;
            if (number < rule.min || number > rule.max) return Fail(ErrorCode::OutOfRange, "is outside " + RangeText(rule));
            return {};
        }
    }
    return {};
}

bool FellBack(const SettingsLoadReport& report, const Key& key) {
    return std::any_of(report.begin(), report.end(), [&](const SettingProblem& problem) {
        return problem.section == key.section && problem.key == key.key;
    });
}

LoadedSettings LoadUserSettings(const SettingsStore& store) {
    using namespace settings;
    LoadedSettings loaded;
    UserSettings& s = loaded.settings;
    Reader read(store, loaded.report);

    s.Zone = UtcOffset::FromFields(read.Integer(kTimeZoneHrs), read.Integer(kTimeZoneMin),
                                   read.Text(kTimeZoneSgn) == "-", read.Flag(kDayLightSaving));
    s.Hemisphere = read.Text(kHemisphere) == "N" ? Hemisphere::North : Hemisphere::South;
    s.CategoryType = read.Text(kCategoryType);
    ReadAll(read, kCategoryName, s.CategoryNames);
    s.Phases = {read.Text(kFullSetting), read.Text(kLastSetting), read.Text(kNewSetting), read.Text(kFirstSetting)};

    s.Longitude = read.Real(kLongitude);
    s.Latitude = read.Real(kLatitude);
    s.LocationDesc = read.Text(kLocationDesc);
    s.LocationAbbrev = read.Text(kLocationAbbrev);
    s.WxtideLocations = read.Flag(kLocationWxtide);

    s.MoonAgeDayLightSaving = read.Flag(kSetupDayLightSaving);
    s.ShowSetupAtStart = read.Yes(kTips);

    // Any text other than "N" turns phase timing on.
    s.PhaseTiming = read.Text(kPhaseTiming) == "N" ? PhaseTiming::Off : PhaseTiming::On;
    for (std::size_t i = 0; i < s.Sensitivity.size(); ++i) s.Sensitivity[i] = read.Integer(kSensitivity[i]);

    for (std::size_t i = 0; i < s.CategoryColors.size(); ++i) s.CategoryColors[i] = read.OptionalInteger(kCategoryColor[i]);
    ReadAll(read, kReportHeading, s.ReportHeadings);

    s.ActivityMajorPeriod = read.Integer(kActivityMajorPeriod);
    s.ActivityMinorPeriod = read.Integer(kActivityMinorPeriod);
    s.ActivityTimeAdjustment = read.Integer(kActivityTimeAdjustment);
    s.LunitidalAdjustment = read.Integer(kLunitidalAdjustment);

    s.RemindWeather = read.Yes(kRemindWeather);
    s.RemindWxtide = read.Yes(kRemindWxtide);
    s.DisplayColor = read.OptionalInteger(kDisplayColor);
    s.VantorWidth = read.Integer(kVantorWidth);
    return loaded;
}

void SaveZone(const UtcOffset& zone, SettingsStore& store) {
    using namespace settings;
    Write(store, kTimeZoneHrs, IntToSetting(zone.Hours()));
    Write(store, kTimeZoneMin, IntToSetting(zone.Minutes()));
    Write(store, kTimeZoneSgn, zone.West() ? "-" : "+");
    Write(store, kDayLightSaving, zone.DaylightSaving ? "1" : "0");
}

void SaveUserSettings(const UserSettings& s, SettingsStore& store) {
    using namespace settings;
    const auto yesNo = [](bool yes) { return yes ? "Y" : "N"; };
    const auto flag = [](bool on) { return on ? "1" : "0"; };

    SaveZone(s.Zone, store);
    Write(store, kHemisphere, HemisphereLetter(s.Hemisphere));
    Write(store, kCategoryType, s.CategoryType);
    for (std::size_t i = 0; i < s.CategoryNames.size(); ++i) Write(store, kCategoryName[i], s.CategoryNames[i]);
    Write(store, kFullSetting, s.Phases.Full);
    Write(store, kLastSetting, s.Phases.Last);
    Write(store, kNewSetting, s.Phases.New);
    Write(store, kFirstSetting, s.Phases.First);

    Write(store, kLongitude, RealToSetting(s.Longitude));
    Write(store, kLatitude, RealToSetting(s.Latitude));
    Write(store, kLocationDesc, s.LocationDesc);
    Write(store, kLocationAbbrev, s.LocationAbbrev);
    Write(store, kLocationWxtide, flag(s.WxtideLocations));

    Write(store, kSetupDayLightSaving, flag(s.MoonAgeDayLightSaving));
    Write(store, kTips, yesNo(s.ShowSetupAtStart));
    Write(store, kPhaseTiming, PhaseTimingLetter(s.PhaseTiming));
    for (std::size_t i = 0; i < s.Sensitivity.size(); ++i) Write(store, kSensitivity[i], IntToSetting(s.Sensitivity[i]));
    for (std::size_t i = 0; i < s.CategoryColors.size(); ++i) {
        if (s.CategoryColors[i]) Write(store, kCategoryColor[i], IntToSetting(*s.CategoryColors[i]));
    }
    for (std::size_t i = 0; i < s.ReportHeadings.size(); ++i) Write(store, kReportHeading[i], s.ReportHeadings[i]);

    Write(store, kActivityMajorPeriod, IntToSetting(s.ActivityMajorPeriod));
    Write(store, kActivityMinorPeriod, IntToSetting(s.ActivityMinorPeriod));
    Write(store, kActivityTimeAdjustment, IntToSetting(s.ActivityTimeAdjustment));
    Write(store, kLunitidalAdjustment, IntToSetting(s.LunitidalAdjustment));

    Write(store, kRemindWeather, yesNo(s.RemindWeather));
    Write(store, kRemindWxtide, yesNo(s.RemindWxtide));
    if (s.DisplayColor) Write(store, kDisplayColor, IntToSetting(*s.DisplayColor));
    Write(store, kVantorWidth, IntToSetting(s.VantorWidth));
}

std::string_view HemisphereLetter(Hemisphere hemisphere) { return hemisphere == Hemisphere::North ? "N" : "S"; }
std::string_view PhaseTimingLetter(PhaseTiming timing) { return timing == PhaseTiming::On ? "Y" : "N"; }
std::string_view HemisphereName(Hemisphere hemisphere) {
    return hemisphere == Hemisphere::North ? "Northern" : "Southern";
}

std::string DescribeProblem(const SettingProblem& problem) {
    return problem.section + "/" + problem.key + ": " + Quoted(problem.stored) + " " + problem.why + "; using " +
           Quoted(problem.used);
}

std::string DescribeReport(const SettingsLoadReport& report) {
    std::string text;
    for (const SettingProblem& problem : report) {
        text += (text.empty() ? "" : "; ") + DescribeProblem(problem);
    }
    return text;
}

}  // namespace corvane
