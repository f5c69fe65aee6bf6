/*
 * Loads, checks and saves the typed user settings. LoadUserSettings reads every key through a
 * Reader. The Reader checks the stored text with CheckSetting. When the check fails, it uses the
 * key's fallback, or for a clamping key the rounded value brought inside the range, and adds a
 * SettingProblem to the report. SaveUserSettings writes every group through the per-group Save
 * functions. SaveChangedSettings calls the same functions only for groups that differ, so a group
 * is written in the same form on either path. DescribeProblem and DescribeReport turn the report
 * into text for a person.
 */
#include "core/UserSettings.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/ShortText.h"

namespace corvane {

namespace {

using settings::Key;
using settings::Rule;

// A number as the store writes it, with blanks and a leading "+" allowed as
// hand edits leave them.
std::optional<double> StoredNumber(std::string_view text) { return ParseDecimal(text, kHandWritten); }

// Gives the range in the form "0..12" that the "is outside" messages end with.
std::string RangeText(const Rule& rule) {
    return RealToSetting(rule.min) + ".." + RealToSetting(rule.max);
}

// Reads each key through its rule and notes what could not be used.
class Reader {
public:
    // Holds references only, so the store and the report must outlive the Reader; LoadUserSettings
    // passes the report of the LoadedSettings it returns.
    Reader(const SettingsStore& store, SettingsLoadReport& report) : store_(store), report_(report) {}

    // The stored text when it keeps the key's rule; else the text used instead.
    std::string Text(const Key& key) {
        const std::string stored = settings::Read(store_, key);
        const Result<void> checked = CheckSetting(key, stored);
        // Text that passes its rule is used exactly as stored, with no reformatting.
        if (checked) return stored;
        std::string used(key.fallback);
        // For a numeric key, OutOfRange means StoredNumber already parsed the text, so it has a
        // value here. Example: a stored 40.6 on a 0..38 slider rounds to 41 and is clamped to 38.
        if (key.rule.clamp && checked.error().code == ErrorCode::OutOfRange) {
            used = RealToSetting(std::clamp(std::round(*StoredNumber(stored)), key.rule.min, key.rule.max));
        }
        // Each failed key adds one entry that holds the stored text, the reason and the text used
        // instead.
        report_.push_back({std::string(key.section), std::string(key.key), stored, checked.error().message, used});
        return used;
    }
    // The text Text returns must parse as a number; keys whose fallback is empty are read through
    // OptionalInteger instead. std::lround rounds halves away from zero.
    int Integer(const Key& key) { return static_cast<int>(std::lround(*StoredNumber(Text(key)))); }
    double Real(const Key& key) { return *StoredNumber(Text(key)); }
    // Only the value 1 is on; any other number in the range reads as off.
    bool Flag(const Key& key) { return Integer(key) == 1; }
    // The match is exact, so "y" reads as no.
    bool Yes(const Key& key) { return Text(key) == "Y"; }
    // Keys with no default: nothing stored reads as nothing.
    std::optional<int> OptionalInteger(const Key& key) {
        // Nothing stored gives nothing and adds no report entry.
        if (settings::Read(store_, key).empty()) return std::nullopt;
        const std::string text = Text(key);
        // A stored text that fails its rule falls back to an empty fallback, and that also gives
        // nothing.
        if (text.empty()) return std::nullopt;
        return static_cast<int>(std::lround(*StoredNumber(text)));
    }

private:
    const SettingsStore& store_;
    SettingsLoadReport& report_;
};

bool IsStored(const SettingsStore& store, const Key& key) {
    // A fallback that no stored text can equal separates "stored" from "missing", whatever the
    // key's own fallback is.
    constexpr std::string_view kNothing = "\n";  // no stored text holds a line feed
    return settings::Read(store, key, kNothing) != kNothing;
}

// The longest name, heading or place a text setting holds: far beyond any
// real one, short enough that every window and page stays usable.
constexpr long kTextSettingLimit = 255;

// "1" and "0" are what Flag reads back, where only 1 is on; "Y" and "N" are what Yes reads back.
std::string_view FlagText(bool on) { return on ? "1" : "0"; }
std::string_view YesNoText(bool yes) { return yes ? "Y" : "N"; }

template <std::size_t N>
void ReadAll(Reader& reader, const std::array<Key, N>& keys, std::array<std::string, N>& values) {
    // Reads keys[i] into values[i] in array order, so any report entries follow that order.
    for (std::size_t i = 0; i < N; ++i) values[i] = reader.Text(keys[i]);
}

}  // namespace

Result<void> CheckSetting(const Key& key, std::string_view text) {
    const Rule& rule = key.rule;
    switch (rule.kind) {
        case Rule::Kind::Text: {
            // Names and headings are shown on one line, and printed by the CLI.
            if (!IsPrintable(text)) return Fail(ErrorCode::BadSyntax, "has a control character");
            // Characters, not the bytes that continue one in UTF-8.
            const auto characters = std::count_if(text.begin(), text.end(),
                                                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
            // The count skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as one
            // character.
            if (characters > kTextSettingLimit) {
                return Fail(ErrorCode::OutOfRange, "is longer than " + std::to_string(kTextSettingLimit) + " characters");
            }
            return {};
        }
        case Rule::Kind::Choice:
            // Only a single character from rule.choices is accepted, so "NN" or "" fails.
            if (text.size() == 1 && rule.choices.find(text.front()) != std::string_view::npos) return {};
            {
                std::string choices;
                // Joins the choices for the message: the choices "NS" give "is not N or S".
                for (char c : rule.choices) choices += std::string(choices.empty() ? "" : " or ") + c;
                return Fail(ErrorCode::BadSyntax, "is not " + choices);
            }
        case Rule::Kind::PhaseSetting:
            // Exactly seven characters, each 1..4, such as "1223344".
            if (text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '4'; })) {
                return {};
            }
            return Fail(ErrorCode::BadSyntax, "is not seven digits 1..4");
        case Rule::Kind::ZoneName:
            // An empty name is accepted; LoadUserSettings uses it for a store that holds only the
            // fixed offset.
            if (text.empty() || ZoneNamed(text)) return {};
            return Fail(ErrorCode::NotFound, "is not a zone name");
        case Rule::Kind::Integer:
        case Rule::Kind::Real: {
            // A colour or position nobody has chosen yet is stored as nothing.
            if (text.empty() && key.fallback.empty()) return {};
            const std::optional<double> value = StoredNumber(text);
            if (!value) return Fail(ErrorCode::BadSyntax, "is not a number");
            // Integer keys are rounded before the range test: with max 12, "12.4" passes, and
            // "12.5" rounds to 13 and fails.
            const double number = rule.kind == Rule::Kind::Integer ? std::round(*value) : *value;
            if (number < rule.min || number > rule.max) return Fail(ErrorCode::OutOfRange, "is outside " + RangeText(rule));
            return {};
        }
    }
    // Reached only for a kind not listed above, which is accepted.
    return {};
}

bool FellBack(const SettingsLoadReport& report, const Key& key) {
    // Matches on the section and key text, not on the Key object.
    return std::any_of(report.begin(), report.end(), [&](const SettingProblem& problem) {
        return problem.section == key.section && problem.key == key.key;
    });
}

LoadedSettings LoadUserSettings(const SettingsStore& store) {
    using namespace settings;
    LoadedSettings loaded;
    UserSettings& s = loaded.settings;
    Reader read(store, loaded.report);

    // The order of the Reader calls here is the order of the problems in the report.
    s.Place.Zone.Fixed = UtcOffset::FromFields(read.Integer(kTimeZoneHrs), read.Integer(kTimeZoneMin),
                                         read.Text(kTimeZoneSgn) == "-", read.Flag(kDayLightSaving));
    // A store from before zone names keeps the offset its user set.
    s.Place.Zone.Name = IsStored(store, kTimeZoneHrs) && !IsStored(store, kTimeZoneName) ? "" : read.Text(kTimeZoneName);
    // After the check, only "N" gives North, and every other value gives South.
    s.Hemisphere = read.Text(kHemisphere) == "N" ? Hemisphere::North : Hemisphere::South;
    s.CategoryType = read.Text(kCategoryType);
    ReadAll(read, kCategoryName, s.CategoryNames);
    // The braces follow PhaseSettings' member order: Full, Last, New, First.
    s.Phases = {read.Text(kFullSetting), read.Text(kLastSetting), read.Text(kNewSetting), read.Text(kFirstSetting)};

    s.Place.Longitude = read.Real(kLongitude);
    s.Place.Latitude = read.Real(kLatitude);
    s.Place.Name = read.Text(kLocationDesc);
    s.LocationAbbrev = read.Text(kLocationAbbrev);
    s.WxtideLocations = read.Flag(kLocationWxtide);

    s.MoonAgeDayLightSaving = read.Flag(kSetupDayLightSaving);
    s.ShowSetupAtStart = read.Yes(kTips);

    // Any text other than "N" turns phase timing on.
    s.PhaseTiming = read.Text(kPhaseTiming) == "N" ? PhaseTiming::Off : PhaseTiming::On;
    // The sensitivity keys may clamp, so a stored value out of range becomes the nearest end and
    // not the default.
    for (std::size_t i = 0; i < s.Sensitivity.size(); ++i) s.Sensitivity[i] = read.Integer(kSensitivity[i]);

    // Colours stay unset until the user picks one.
    for (std::size_t i = 0; i < s.CategoryColors.size(); ++i) s.CategoryColors[i] = read.OptionalInteger(kCategoryColor[i]);
    ReadAll(read, kReportHeading, s.ReportHeadings);

    s.ActivityMajorPeriod = read.Integer(kActivityMajorPeriod);
    s.ActivityMinorPeriod = read.Integer(kActivityMinorPeriod);
    s.ActivityTimeAdjustment = read.Integer(kActivityTimeAdjustment);
    s.LunitidalAdjustment = read.Integer(kLunitidalAdjustment);

    s.RemindWeather = read.Yes(kRemindWeather);
    s.RemindWxtide = read.Yes(kRemindWxtide);
    s.DisplayColor = read.OptionalInteger(kDisplayColor);
    s.MainWindowWidthTwips = read.Integer(kVantorWidth);
    s.ShowCategoryLetters = read.Yes(kCategoryLetters);
    return loaded;
}

void SaveUserSettings(const UserSettings& s, SettingsStore& store) {
    // Each call writes its whole group, the same way SaveChangedSettings does.
    SaveZone(s.Place.Zone, store);
    SaveHemisphere(s.Hemisphere, store);
    SaveCategoryTexts(s.CategoryType, s.CategoryNames, store);
    SavePhaseSettings(s.Phases, store);
    SaveLocation(s.Place, s.LocationAbbrev, store);
    SaveWxtideLocations(s.WxtideLocations, store);
    SaveMoonAgeDayLightSaving(s.MoonAgeDayLightSaving, store);
    SaveShowSetupAtStart(s.ShowSetupAtStart, store);
    SavePhaseTiming(s.PhaseTiming, store);
    SaveSensitivity(s.Sensitivity, store);
    // Unset colours write nothing, so whatever the store holds under those keys stays.
    for (std::size_t i = 0; i < s.CategoryColors.size(); ++i) {
        if (s.CategoryColors[i]) SaveCategoryColor(i, *s.CategoryColors[i], store);
    }
    SaveReportHeadings(s.ReportHeadings, store);
    SaveActivityPeriods(s.ActivityMajorPeriod, s.ActivityMinorPeriod, s.ActivityTimeAdjustment, store);
    SaveLunitidalAdjustment(s.LunitidalAdjustment, store);
    SaveRemindWeather(s.RemindWeather, store);
    SaveRemindWxtide(s.RemindWxtide, store);
    if (s.DisplayColor) SaveDisplayColor(*s.DisplayColor, store);
    SaveMainWindowWidth(s.MainWindowWidthTwips, store);
    SaveShowCategoryLetters(s.ShowCategoryLetters, store);
}

void SaveChangedSettings(const UserSettings& before, const UserSettings& after, SettingsStore& store) {
    const UserSettings& a = after;
    // Any change to the zone rewrites all five zone keys.
    if (before.Place.Zone != a.Place.Zone) SaveZone(a.Place.Zone, store);
    if (before.Hemisphere != a.Hemisphere) SaveHemisphere(a.Hemisphere, store);
    if (before.CategoryType != a.CategoryType || before.CategoryNames != a.CategoryNames) {
        SaveCategoryTexts(a.CategoryType, a.CategoryNames, store);
    }
    // Each phase is compared and written on its own, unlike the grouped values around it.
    for (const auto phase : {&PhaseSettings::Full, &PhaseSettings::Last, &PhaseSettings::New, &PhaseSettings::First}) {
        if (before.Phases.*phase != a.Phases.*phase) SavePhaseSetting(phase, a.Phases.*phase, store);
    }
    // A change to any of the four fields rewrites all four location keys.
    if (before.Place.Longitude != a.Place.Longitude || before.Place.Latitude != a.Place.Latitude ||
        before.Place.Name != a.Place.Name || before.LocationAbbrev != a.LocationAbbrev) {
        SaveLocation(a.Place, a.LocationAbbrev, store);
    }
    if (before.WxtideLocations != a.WxtideLocations) SaveWxtideLocations(a.WxtideLocations, store);
    if (before.MoonAgeDayLightSaving != a.MoonAgeDayLightSaving) {
        SaveMoonAgeDayLightSaving(a.MoonAgeDayLightSaving, store);
    }
    if (before.ShowSetupAtStart != a.ShowSetupAtStart) SaveShowSetupAtStart(a.ShowSetupAtStart, store);
    if (before.PhaseTiming != a.PhaseTiming) SavePhaseTiming(a.PhaseTiming, store);
    if (before.Sensitivity != a.Sensitivity) SaveSensitivity(a.Sensitivity, store);
    for (std::size_t i = 0; i < a.CategoryColors.size(); ++i) {
        // A colour that goes from set to unset writes nothing, so the stored colour remains.
        if (before.CategoryColors[i] != a.CategoryColors[i] && a.CategoryColors[i]) {
            SaveCategoryColor(i, *a.CategoryColors[i], store);
        }
    }
    if (before.ReportHeadings != a.ReportHeadings) SaveReportHeadings(a.ReportHeadings, store);
    if (before.ActivityMajorPeriod != a.ActivityMajorPeriod || before.ActivityMinorPeriod != a.ActivityMinorPeriod ||
        before.ActivityTimeAdjustment != a.ActivityTimeAdjustment) {
        SaveActivityPeriods(a.ActivityMajorPeriod, a.ActivityMinorPeriod, a.ActivityTimeAdjustment, store);
    }
    if (before.LunitidalAdjustment != a.LunitidalAdjustment) SaveLunitidalAdjustment(a.LunitidalAdjustment, store);
    if (before.RemindWeather != a.RemindWeather) SaveRemindWeather(a.RemindWeather, store);
    if (before.RemindWxtide != a.RemindWxtide) SaveRemindWxtide(a.RemindWxtide, store);
    // As with the category colours, an unset display colour writes nothing.
    if (before.DisplayColor != a.DisplayColor && a.DisplayColor) SaveDisplayColor(*a.DisplayColor, store);
    if (before.MainWindowWidthTwips != a.MainWindowWidthTwips) SaveMainWindowWidth(a.MainWindowWidthTwips, store);
    if (before.ShowCategoryLetters != a.ShowCategoryLetters) SaveShowCategoryLetters(a.ShowCategoryLetters, store);
}

void SaveZone(const ZoneChoice& zone, SettingsStore& store) {
    using namespace settings;
    // The name and the fixed offset are written together, so the loader's test for a store without
    // a name does not apply to a store written here.
    Write(store, kTimeZoneName, zone.Name);
    Write(store, kTimeZoneHrs, IntToSetting(zone.Fixed.Hours()));
    Write(store, kTimeZoneMin, IntToSetting(zone.Fixed.Minutes()));
    // "-" marks an offset west of UTC; every other offset gets "+".
    Write(store, kTimeZoneSgn, zone.Fixed.West() ? "-" : "+");
    Write(store, kDayLightSaving, FlagText(zone.Fixed.DaylightSaving));
}

void SaveHemisphere(Hemisphere hemisphere, SettingsStore& store) {
    settings::Write(store, settings::kHemisphere, HemisphereLetter(hemisphere));
}

void SaveCategoryTexts(std::string_view type, const std::array<std::string, 4>& names, SettingsStore& store) {
    using namespace settings;
    Write(store, kCategoryType, type);
    for (std::size_t i = 0; i < names.size(); ++i) Write(store, kCategoryName[i], names[i]);
}

void SavePhaseSettings(const PhaseSettings& phases, SettingsStore& store) {
    for (const auto phase : {&PhaseSettings::Full, &PhaseSettings::Last, &PhaseSettings::New, &PhaseSettings::First}) {
        SavePhaseSetting(phase, phases.*phase, store);
    }
}

void SavePhaseSetting(std::string PhaseSettings::*phase, std::string_view setting, SettingsStore& store) {
    using namespace settings;
    // Full, Last and New each pick their own key, and any other member pointer picks the First
    // key.
    const Key& key = phase == &PhaseSettings::Full   ? kFullSetting
                     : phase == &PhaseSettings::Last ? kLastSetting
                     : phase == &PhaseSettings::New  ? kNewSetting
                                                     : kFirstSetting;
    Write(store, key, setting);
}

void SaveLocation(const Site& place, std::string_view abbrev, SettingsStore& store) {
    using namespace settings;
    Write(store, kLongitude, RealToSetting(place.Longitude));
    Write(store, kLatitude, RealToSetting(place.Latitude));
    Write(store, kLocationDesc, place.Name);
    Write(store, kLocationAbbrev, abbrev);
}

void SaveWxtideLocations(bool on, SettingsStore& store) {
    settings::Write(store, settings::kLocationWxtide, FlagText(on));
}

void SaveMoonAgeDayLightSaving(bool on, SettingsStore& store) {
    settings::Write(store, settings::kSetupDayLightSaving, FlagText(on));
}

void SaveShowSetupAtStart(bool show, SettingsStore& store) { settings::Write(store, settings::kTips, YesNoText(show)); }

void SavePhaseTiming(PhaseTiming timing, SettingsStore& store) {
    settings::Write(store, settings::kPhaseTiming, PhaseTimingLetter(timing));
}

void SaveSensitivity(const std::array<int, 3>& sensitivity, SettingsStore& store) {
    for (std::size_t i = 0; i < sensitivity.size(); ++i) {
        settings::Write(store, settings::kSensitivity[i], IntToSetting(sensitivity[i]));
    }
}

void SaveCategoryColor(std::size_t category, int color, SettingsStore& store) {
    // at() throws std::out_of_range for a category beyond the colour keys, where [] would read
    // past the array.
    settings::Write(store, settings::kCategoryColor.at(category), IntToSetting(color));
}

void SaveReportHeadings(const std::array<std::string, 6>& headings, SettingsStore& store) {
    for (std::size_t i = 0; i < headings.size(); ++i) settings::Write(store, settings::kReportHeading[i], headings[i]);
}

void SaveActivityPeriods(int major, int minor, int timeAdjustment, SettingsStore& store) {
    using namespace settings;
    Write(store, kActivityMajorPeriod, IntToSetting(major));
    Write(store, kActivityMinorPeriod, IntToSetting(minor));
    Write(store, kActivityTimeAdjustment, IntToSetting(timeAdjustment));
}

void SaveLunitidalAdjustment(int adjustment, SettingsStore& store) {
    settings::Write(store, settings::kLunitidalAdjustment, IntToSetting(adjustment));
}

void SaveRemindWeather(bool remind, SettingsStore& store) {
    settings::Write(store, settings::kRemindWeather, YesNoText(remind));
}

void SaveRemindWxtide(bool remind, SettingsStore& store) {
    settings::Write(store, settings::kRemindWxtide, YesNoText(remind));
}

void SaveDisplayColor(int color, SettingsStore& store) {
    settings::Write(store, settings::kDisplayColor, IntToSetting(color));
}

void SaveMainWindowWidth(int twips, SettingsStore& store) {
    settings::Write(store, settings::kVantorWidth, IntToSetting(twips));
}

void SaveShowCategoryLetters(bool show, SettingsStore& store) {
    settings::Write(store, settings::kCategoryLetters, YesNoText(show));
}

// Anything other than North gives "S", and in HemisphereName "Southern"; PhaseTimingLetter gives
// "Y" only for On.
std::string_view HemisphereLetter(Hemisphere hemisphere) { return hemisphere == Hemisphere::North ? "N" : "S"; }
std::string_view PhaseTimingLetter(PhaseTiming timing) { return timing == PhaseTiming::On ? "Y" : "N"; }
std::string_view HemisphereName(Hemisphere hemisphere) {
    return hemisphere == Hemisphere::North ? "Northern" : "Southern";
}

std::string DescribeProblem(const SettingProblem& problem) {
    // Both texts are passed through Quoted, so an empty stored value still shows up in the line.
    return problem.section + "/" + problem.key + ": " + Quoted(problem.stored) + " " + problem.why + "; using " +
           Quoted(problem.used);
}

std::string DescribeReport(const SettingsLoadReport& report) {
    std::string text;
    for (const SettingProblem& problem : report) {
        // The separator goes between problems only, so an empty report gives an empty string and
        // there is no trailing "; ".
        text += (text.empty() ? "" : "; ") + DescribeProblem(problem);
    }
    return text;
}

}  // namespace corvane
