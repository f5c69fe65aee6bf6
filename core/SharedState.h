#pragma once

#include <optional>
#include <string>

#include "core/CivilTime.h"
#include "core/SettingsStore.h"
#include "core/UserSettings.h"

namespace corvane {

// The one in-memory record of a run, derived from the settings store at
// start-up and owned by the main window. Every window reads it; editing
// windows update it together with the store.
struct SharedState {
    char InstallDrive = '/';
    int LastYear = 2100;
    int DisplayYear = 0;
    bool StartingUp = true;

    // The zone in force; the Time zone window's Apply changes it without
    // storing it. Its texts and offset are computed from it when asked for.
    UtcOffset Zone{600, false};

    double Longitude = 0;
    double Latitude = 0;
    std::string LocationDesc;
    std::string LocationAbbrev;
    std::string LatitudeText;
    std::string LongitudeText;

    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    corvane::PhaseTiming PhaseTiming = corvane::PhaseTiming::Off;
    bool SpecialCategoryType = false;
    bool ShowSetupAtStart = true;
    std::string WxtideExecutable;

    std::optional<LocalDate> SelectedDate;  // the day picked in the calendar
    int SelectedMoonAge = 0;
};

// The start-up derivation of the shared state from the settings. The install
// folder gives InstallDrive; the companion programs are looked up elsewhere.
SharedState DeriveSharedState(const UserSettings& settings, const std::string& installFolder);
SharedState DeriveSharedState(const SettingsStore& store, const std::string& installFolder);


// The zone's texts: "[GMT +10:00] " for report headings and "gmt+10:00"
// ("gmtd+10:00" with daylight saving) for the status bar.
struct TimeZoneTexts {
    std::string TimeZoneDesc;
    std::string TimeZoneStatus;
};
TimeZoneTexts DescribeTimeZone(UtcOffset zone);

// The seconds to add to a UT instant to read local clocks.
double ComputeZoneOffset(UtcOffset zone);

// The picked day as the calendar names it, "March 15 2006"; empty before a pick.
std::string SelectedDateText(const SharedState& state);

// The location's texts: absolute degrees in shortest form with N/S or E/W.
void DescribeLocation(SharedState& state);
std::string LatitudeTextOf(double latitude);
std::string LongitudeTextOf(double longitude);


}  // namespace corvane
