#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CivilTime.h"
#include "base/Result.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/Site.h"
#include "core/ZoneInForce.h"

// Everything the settings store holds, as typed values: loaded from any
// SettingsStore in one place, checked against each key's rule (core/
// SettingKeys.h), and saved back in one place. Window positions are the
// windows' own (ui/WindowPlacement).

namespace corvane {

enum class Hemisphere { North, South };

// The four seven-digit ratings, as stored under "Moon Phase".
struct PhaseSettings {
    std::string Full, Last, New, First;
    friend bool operator==(const PhaseSettings&, const PhaseSettings&) = default;
};
enum class PhaseTiming { Off, On };

struct UserSettings {
    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    std::string CategoryType = "Fishing";
    std::array<std::string, 4> CategoryNames{"Highest", "Good", "Poor", "Lowest"};
    PhaseSettings Phases{"1223344", "4433221", "1223344", "4433221"};

    // "Location Setting": the name and position; the zone under "Moon Phase"
    // (its name, or its bias with "Location Setting"/"DayLightSaving").
    Site Place{"Sydney, Australia", -33.8667, 151.2167};
    std::string LocationAbbrev = "Sydney";
    bool WxtideLocations = false;

    // "Setup"
    bool MoonAgeDayLightSaving = false;
    bool ShowSetupAtStart = true;

    // "Tidal Attributes"
    corvane::PhaseTiming PhaseTiming = corvane::PhaseTiming::Off;
    std::array<int, 3> Sensitivity{15, 29, 38};

    // "Phase Category": none until the user picks one (readers then use the swatch colour).
    std::array<std::optional<int>, 4> CategoryColors{};

    // "Report"
    std::array<std::string, 6> ReportHeadings{"", "Location", "Specific Conditions", "Start", "Finish",
                                              "Results / Comments"};

    // "SolunarEffect": period lengths in quarter hours, the shift in half hours.
    int ActivityMajorPeriod = 8;
    int ActivityMinorPeriod = 4;
    int ActivityTimeAdjustment = 0;
    int LunitidalAdjustment = 0;

    // "Install Reminder"
    bool RemindWeather = true;
    bool RemindWxtide = true;

    // "Display"
    std::optional<int> DisplayColor;
    int MainWindowWidthTwips = 4590;
    bool ShowCategoryLetters = false;

    friend bool operator==(const UserSettings&, const UserSettings&) = default;
};

// A stored value that could not be used as it stands.
struct SettingProblem {
    std::string section;
    std::string key;
    std::string stored;  // the text as found
    std::string why;     // for example "outside 0..12"
    std::string used;    // the text used instead: the default, or the nearest end of the range
};
using SettingsLoadReport = std::vector<SettingProblem>;

struct LoadedSettings {
    UserSettings settings;
    SettingsLoadReport report;  // empty when every stored value was usable
};

// Whether the report holds `key`.
bool FellBack(const SettingsLoadReport& report, const settings::Key& key);

// Whether `text` is a usable value of `key` (why not, when not).
Result<void> CheckSetting(const settings::Key& key, std::string_view text);

// The settings as stored; a missing key gives its default, and a stored text
// that breaks its key's rule gives the default (or, for a slider's value, the
// nearest end of its range) and an entry in the report.
LoadedSettings LoadUserSettings(const SettingsStore& store);

// Writes every value (a category colour or display colour only when set)
// through the functions below.
void SaveUserSettings(const UserSettings& settings, SettingsStore& store);

// Stores each group of values that differs between the two, through the
// functions below: the settings model's one write path.
void SaveChangedSettings(const UserSettings& before, const UserSettings& after, SettingsStore& store);

// Each stores one value of the settings, or the values a window confirms
// together, in the form SaveUserSettings stores it and nothing else: the
// windows store what the user changes when it changes.
void SaveZone(const ZoneChoice& zone, SettingsStore& store);
void SaveHemisphere(Hemisphere hemisphere, SettingsStore& store);
void SaveCategoryTexts(std::string_view type, const std::array<std::string, 4>& names, SettingsStore& store);
void SavePhaseSettings(const PhaseSettings& phases, SettingsStore& store);
// One phase's setting (&PhaseSettings::Full ..), written as given.
void SavePhaseSetting(std::string PhaseSettings::*phase, std::string_view setting, SettingsStore& store);
// The place's name and position (its zone is SaveZone's), and its short name.
void SaveLocation(const Site& place, std::string_view abbrev, SettingsStore& store);
void SaveWxtideLocations(bool on, SettingsStore& store);
void SaveMoonAgeDayLightSaving(bool on, SettingsStore& store);
void SaveShowSetupAtStart(bool show, SettingsStore& store);
void SavePhaseTiming(PhaseTiming timing, SettingsStore& store);
void SaveSensitivity(const std::array<int, 3>& sensitivity, SettingsStore& store);
void SaveCategoryColor(std::size_t category, int color, SettingsStore& store);
void SaveReportHeadings(const std::array<std::string, 6>& headings, SettingsStore& store);
// Major and minor period and activity time adjustment, as the Solunar Effect window sets them.
void SaveActivityPeriods(int major, int minor, int timeAdjustment, SettingsStore& store);
void SaveLunitidalAdjustment(int adjustment, SettingsStore& store);
void SaveRemindWeather(bool remind, SettingsStore& store);
void SaveRemindWxtide(bool remind, SettingsStore& store);
void SaveDisplayColor(int color, SettingsStore& store);
void SaveMainWindowWidth(int twips, SettingsStore& store);
void SaveShowCategoryLetters(bool show, SettingsStore& store);

// "N" or "S"; "Y" or "N".
std::string_view HemisphereLetter(Hemisphere hemisphere);
std::string_view PhaseTimingLetter(PhaseTiming timing);
// "Northern" or "Southern".
std::string_view HemisphereName(Hemisphere hemisphere);

// The report as lines for a person, one per problem:
// "Moon Phase/TimeZoneHrs: "99" is outside 0..12; using "10"".
std::string DescribeProblem(const SettingProblem& problem);

// The whole report on one line, the problems apart by "; ".
std::string DescribeReport(const SettingsLoadReport& report);

}  // namespace corvane
