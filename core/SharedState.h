#pragma once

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

    int TimeZoneHrs = 10;
    int TimeZoneMin = 0;
    std::string TimeZoneSgn = "+";
    int DayLightSaving = 0;
    double ZoneOffsetSeconds = 0;
    std::string TimeZoneDesc;
    std::string TimeZoneStatus;

    double Longitude = 0;
    double Latitude = 0;
    std::string LocationDesc;
    std::string LocationAbbrev;
    std::string LatitudeText;
    std::string LongitudeText;

    std::string Hemisphere = "S";
    std::string HemisphereName = "Southern";
    std::string PhaseTimingFlag = "N";
    bool SpecialCategoryType = false;
    std::string ShowSetupAtStart = "Y";
    std::string WxtideExecutable;

    std::string SelectedDateText;
    int SelectedMoonAge = 0;
};

// The start-up derivation of the shared state from the settings. The install
// folder gives InstallDrive; the companion programs are looked up elsewhere.
SharedState DeriveSharedState(const UserSettings& settings, const std::string& installFolder);
SharedState DeriveSharedState(const SettingsStore& store, const std::string& installFolder);

// The zone the four zone fields hold.
UtcOffset ZoneOf(const SharedState& state);

// "[GMT +10:00] " and "gmt+10:00" ("gmtd+10:00" with daylight saving).
std::string TimeZoneDescOf(UtcOffset zone);
std::string TimeZoneStatusOf(UtcOffset zone);

// Both run after any change of the four zone fields.
void ComputeZoneOffset(SharedState& state);
void DescribeTimeZone(SharedState& state);

// The zone bias in hours east of Greenwich, without daylight saving.
double ZoneHours(const SharedState& state);

// The location's texts: absolute degrees in shortest form with N/S or E/W.
void DescribeLocation(SharedState& state);
std::string LatitudeTextOf(double latitude);
std::string LongitudeTextOf(double longitude);

// "Northern" for "N", otherwise "Southern".
std::string HemisphereNameOf(const std::string& hemisphere);

}  // namespace corvane
