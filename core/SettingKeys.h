#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/SettingsStore.h"

// Every section and key of the settings store, with the value the main
// reader falls back to when the key is missing. Readers that use another
// fallback say so where they read.
namespace corvane::settings {

struct Key {
    std::string_view section;
    std::string_view key;
    std::string_view fallback;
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

inline constexpr Key kTimeZoneHrs{kMoonPhase, "TimeZoneHrs", "10"};
inline constexpr Key kTimeZoneMin{kMoonPhase, "TimeZoneMin", "0"};
inline constexpr Key kTimeZoneSgn{kMoonPhase, "TimeZoneSgn", "+"};
inline constexpr Key kHemisphere{kMoonPhase, "Hemisphere", "S"};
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

inline constexpr Key kFullSetting{kMoonPhase, "Full", "1223344"};
inline constexpr Key kLastSetting{kMoonPhase, "Last", "4433221"};
inline constexpr Key kNewSetting{kMoonPhase, "New", "1223344"};
inline constexpr Key kFirstSetting{kMoonPhase, "First", "4433221"};

inline constexpr Key kLongitude{kLocationSetting, "Longitude", "151.2167"};
inline constexpr Key kLatitude{kLocationSetting, "Latitude", "-33.8667"};
inline constexpr Key kLocationDesc{kLocationSetting, "Location Desc", "Sydney, Australia"};
inline constexpr Key kLocationAbbrev{kLocationSetting, "Location Abbrev", "Sydney"};
inline constexpr Key kDayLightSaving{kLocationSetting, "DayLightSaving", "0"};
inline constexpr Key kLocationWxtide{kLocationSetting, "WXTIDE", "0"};

// The Sun and Moon window writes "0" here when it closes; the moon age of a
// month's first day reads it.
inline constexpr Key kSetupDayLightSaving{kSetup, "DayLightSaving", "0"};
inline constexpr Key kTips{kSetup, "Tips", "Y"};

inline constexpr Key kPhaseTiming{kTidalAttributes, "Phase Timing", "N"};
inline constexpr std::array<Key, 3> kSensitivity{{
    {kTidalAttributes, "Sensitivity 1", "15"},
    {kTidalAttributes, "Sensitivity 2", "29"},
    {kTidalAttributes, "Sensitivity 3", "38"},
}};

// Category colours; their fallback is the current swatch colour, so it is
// passed by the reader. The first-run colours are kFirstRunColor.
inline constexpr std::array<Key, 4> kCategoryColor{{
    {kPhaseCategory, "Best Color", ""},
    {kPhaseCategory, "Good Color", ""},
    {kPhaseCategory, "Fair Color", ""},
    {kPhaseCategory, "Poor Color", ""},
}};
// Never written by the program; readers always get the current swatch colours.
inline constexpr std::array<Key, 4> kCategoriesColor{{
    {kPhaseCategories, "Best Color", ""},
    {kPhaseCategories, "Good Color", ""},
    {kPhaseCategories, "Fair Color", ""},
    {kPhaseCategories, "Poor Color", ""},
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

inline constexpr Key kActivityMajorPeriod{kSolunarEffect, "ActivityMajorPeriod", "8"};
inline constexpr Key kActivityMinorPeriod{kSolunarEffect, "ActivityMinorPeriod", "4"};
inline constexpr Key kActivityTimeAdjustment{kSolunarEffect, "ActivityTimeAdjustment", "0"};
inline constexpr Key kLunitidalAdjustment{kSolunarEffect, "LunitidalAdjustment", "0"};

inline constexpr Key kRemindWeather{kInstallReminder, "WEATHER", "Y"};
inline constexpr Key kRemindWxtide{kInstallReminder, "WXTIDE", "Y"};

inline constexpr Key kDisplayColor{kDisplay, "Color", ""};
inline constexpr Key kVantorWidth{kWindowPositions, "Vantor Width", "4590"};

// A window's top-left corner in twips: "<Name> Top" and "<Name> Left".
struct WindowPosition {
    std::string top;
    std::string left;
    std::string_view fallback;
};
inline WindowPosition WindowPositionKeys(std::string_view windowName) {
    const std::string name(windowName);
    // The setup guide alone falls back to 0.
    return {name + " Top", name + " Left", windowName == "Tips" ? "0" : "50"};
}

}  // namespace corvane::settings
