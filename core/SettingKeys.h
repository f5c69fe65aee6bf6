#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/SettingsStore.h"

// Every section and key of the settings store, with the value the main
// reader falls back to when the key is missing and the rule a stored text
// must follow (core/UserSettings applies both). Readers that use another
// fallback say so where they read.
namespace corvane::settings {

// What a stored text must be for its key.
struct Rule {
    enum class Kind { Text, Integer, Real, Choice, PhaseSetting, ZoneName };
    Kind kind = Kind::Text;
    double min = 0;
    double max = 0;
    std::string_view choices;  // Choice: each allowed value is one of these characters
    bool clamp = false;        // a number out of range is held at the nearest end, as a slider holds it
};
constexpr Rule Integer(double min, double max, bool clamp = false) { return {Rule::Kind::Integer, min, max, {}, clamp}; }
constexpr Rule Real(double min, double max) { return {Rule::Kind::Real, min, max, {}, false}; }
constexpr Rule OneOf(std::string_view choices) { return {Rule::Kind::Choice, 0, 0, choices, false}; }
inline constexpr Rule kSevenDigits{Rule::Kind::PhaseSetting, 0, 0, {}, false};
inline constexpr Rule kFlag = Integer(0, 1);
inline constexpr Rule kColor = Integer(0, 16777215);
// A name of the zone database, or nothing for the fixed offset.
inline constexpr Rule kZoneName{Rule::Kind::ZoneName, 0, 0, {}, false};

struct Key {
    std::string_view section;
    std::string_view key;
    std::string_view fallback;
    Rule rule{};
};

inline std::string Read(const SettingsStore& store, const Key& k) {
    return store.ReadSetting(k.section, k.key, k.fallback);
}
inline std::string Read(const SettingsStore& store, const Key& k, std::string_view fallback) {
    return store.ReadSetting(k.section, k.key, fallback);
}
inline void Write(SettingsStore& store, const Key& k, std::string_view text) {
    store.WriteSetting(k.section, k.key, text);
}

inline constexpr std::string_view kApplication = "Corvane 2006";

inline constexpr std::string_view kMoonPhase = "Moon Phase";
inline constexpr std::string_view kLocationSetting = "Location Setting";
inline constexpr std::string_view kSetup = "Setup";
inline constexpr std::string_view kTidalAttributes = "Tidal Attributes";
inline constexpr std::string_view kPhaseCategory = "Phase Category";
inline constexpr std::string_view kPhaseCategories = "Phase Categories";
inline constexpr std::string_view kReport = "Report";
inline constexpr std::string_view kSolunarEffect = "SolunarEffect";
inline constexpr std::string_view kInstallReminder = "Install Reminder";
inline constexpr std::string_view kDisplay = "Display";
inline constexpr std::string_view kWindowPositions = "Window Positions";

inline constexpr Key kTimeZoneHrs{kMoonPhase, "TimeZoneHrs", "10", Integer(0, 12)};
inline constexpr Key kTimeZoneMin{kMoonPhase, "TimeZoneMin", "0", Integer(0, 59)};
inline constexpr Key kTimeZoneSgn{kMoonPhase, "TimeZoneSgn", "+", OneOf("+-")};
// The zone the clocks keep; empty for the fixed offset of the three keys above.
inline constexpr Key kTimeZoneName{kMoonPhase, "TimeZoneName", "Australia/Sydney", kZoneName};
inline constexpr Key kHemisphere{kMoonPhase, "Hemisphere", "S", OneOf("NS")};
inline constexpr Key kCategoryType{kMoonPhase, "CategoryType", "Fishing"};

// Category names, "Category 0".."Category 3", with the main window's defaults.
inline constexpr std::array<Key, 4> kCategoryName{{
    {kMoonPhase, "Category 0", "Highest"},
    {kMoonPhase, "Category 1", "Good"},
    {kMoonPhase, "Category 2", "Poor"},
    {kMoonPhase, "Category 3", "Lowest"},
}};
// The names offered by the Phase categories window and the phase settings opener.
inline constexpr std::array<std::string_view, 4> kCategoryEditorNames{"Best", "Good", "Fair", "Poor"};

inline constexpr Key kFullSetting{kMoonPhase, "Full", "1223344", kSevenDigits};
inline constexpr Key kLastSetting{kMoonPhase, "Last", "4433221", kSevenDigits};
inline constexpr Key kNewSetting{kMoonPhase, "New", "1223344", kSevenDigits};
inline constexpr Key kFirstSetting{kMoonPhase, "First", "4433221", kSevenDigits};

inline constexpr Key kLongitude{kLocationSetting, "Longitude", "151.2167", Real(-180, 180)};
inline constexpr Key kLatitude{kLocationSetting, "Latitude", "-33.8667", Real(-90, 90)};
inline constexpr Key kLocationDesc{kLocationSetting, "Location Desc", "Sydney, Australia"};
inline constexpr Key kLocationAbbrev{kLocationSetting, "Location Abbrev", "Sydney"};
inline constexpr Key kDayLightSaving{kLocationSetting, "DayLightSaving", "0", kFlag};
inline constexpr Key kLocationWxtide{kLocationSetting, "WXTIDE", "0", kFlag};

// The Sun and Moon window writes "0" here when it closes; the moon age of a
// month's first day reads it.
inline constexpr Key kSetupDayLightSaving{kSetup, "DayLightSaving", "0", kFlag};
inline constexpr Key kTips{kSetup, "Tips", "Y", OneOf("YN")};

inline constexpr Key kPhaseTiming{kTidalAttributes, "Phase Timing", "N"};
inline constexpr std::array<Key, 3> kSensitivity{{
    {kTidalAttributes, "Sensitivity 1", "15", Integer(10, 19, true)},
    {kTidalAttributes, "Sensitivity 2", "29", Integer(20, 29, true)},
    {kTidalAttributes, "Sensitivity 3", "38", Integer(30, 39, true)},
}};

// Category colours; their fallback is the current swatch colour, so it is
// passed by the reader. The first-run colours are kFirstRunColor.
inline constexpr std::array<Key, 4> kCategoryColor{{
    {kPhaseCategory, "Best Color", "", kColor},
    {kPhaseCategory, "Good Color", "", kColor},
    {kPhaseCategory, "Fair Color", "", kColor},
    {kPhaseCategory, "Poor Color", "", kColor},
}};
// Never written by the program; readers always get the current swatch colours.
inline constexpr std::array<Key, 4> kCategoriesColor{{
    {kPhaseCategories, "Best Color", "", kColor},
    {kPhaseCategories, "Good Color", "", kColor},
    {kPhaseCategories, "Fair Color", "", kColor},
    {kPhaseCategories, "Poor Color", "", kColor},
}};
// 24-bit RGB with red in the low byte: black, dark grey, light grey, white.
inline constexpr std::array<int, 4> kFirstRunColor{0, 6250335, 13619151, 16777215};

// Report headings with the Report headings window's fallbacks; the printed
// predictions use the same except kPrintedHeading5Fallback.
inline constexpr std::array<Key, 6> kReportHeading{{
    {kReport, "Heading 0", ""},
    {kReport, "Heading 1", "Location"},
    {kReport, "Heading 2", "Specific Conditions"},
    {kReport, "Heading 3", "Start"},
    {kReport, "Heading 4", "Finish"},
    {kReport, "Heading 5", "Results / Comments"},
}};
inline constexpr std::string_view kPrintedHeading5Fallback = "Results / Other";
// The printed predictions' title line for a place nothing was stored for,
// without and with a report title.
inline constexpr std::string_view kPrintedPlaceFallback = "Sydney";
inline constexpr std::string_view kPrintedTitledPlaceFallback = "NO TITLE SETUP";

inline constexpr Key kActivityMajorPeriod{kSolunarEffect, "ActivityMajorPeriod", "8", Integer(8, 24, true)};
inline constexpr Key kActivityMinorPeriod{kSolunarEffect, "ActivityMinorPeriod", "4", Integer(4, 24, true)};
inline constexpr Key kActivityTimeAdjustment{kSolunarEffect, "ActivityTimeAdjustment", "0", Integer(-10, 10, true)};
inline constexpr Key kLunitidalAdjustment{kSolunarEffect, "LunitidalAdjustment", "0", Integer(-1e9, 1e9)};

inline constexpr Key kRemindWeather{kInstallReminder, "WEATHER", "Y", OneOf("YN")};
inline constexpr Key kRemindWxtide{kInstallReminder, "WXTIDE", "Y", OneOf("YN")};

inline constexpr Key kDisplayColor{kDisplay, "Color", "", kColor};
// "Y": each category's letter on its bars and swatch, to tell them apart without colour.
inline constexpr Key kCategoryLetters{kDisplay, "Category Letters", "N", OneOf("YN")};
inline constexpr Key kVantorWidth{kWindowPositions, "Vantor Width", "4590", Integer(0, 1e9)};

}  // namespace corvane::settings
