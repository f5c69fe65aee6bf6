#pragma once

#include <optional>
#include <string>

#include "base/CivilTime.h"
#include "core/UserSettings.h"

namespace corvane {

// What a run holds beside the settings (core/SettingsModel): the month on
// show, the day picked and the companion program found. Owned by the main
// window; every window reads it.
struct SharedState {
    int DisplayYear = 0;
    int DisplayMonth = 0;  // 1..12 once a month is drawn
    bool StartingUp = true;
    std::string WxtideExecutable;

    std::optional<LocalDate> SelectedDate;  // the day picked in the calendar
    int SelectedMoonAge = 0;
};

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
std::string LatitudeTextOf(double latitude);
std::string LongitudeTextOf(double longitude);


}  // namespace corvane
