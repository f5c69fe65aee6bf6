#include "core/SharedState.h"

#include <cmath>

#include "core/CalendarDate.h"


namespace corvane {

SharedState DeriveSharedState(const UserSettings& settings, const std::string& installFolder) {
    SharedState state;
    state.InstallDrive = installFolder.empty() ? '/' : installFolder.front();
    state.StartingUp = true;
    state.LastYear = 2100;

    state.Zone = settings.Zone;

    state.Longitude = settings.Longitude;
    state.Latitude = settings.Latitude;
    state.LocationDesc = settings.LocationDesc;
    state.LocationAbbrev = settings.LocationAbbrev;

    state.Hemisphere = settings.Hemisphere;
    DescribeLocation(state);
    state.ShowSetupAtStart = settings.ShowSetupAtStart;
    state.PhaseTiming = settings.PhaseTiming;
    return state;
}

SharedState DeriveSharedState(const SettingsStore& store, const std::string& installFolder) {
    return DeriveSharedState(LoadUserSettings(store).settings, installFolder);
}

TimeZoneTexts DescribeTimeZone(UtcOffset zone) {
    return {"[GMT " + BiasText(zone) + "] ", std::string("gmt") + (zone.DaylightSaving ? "d" : "") + BiasText(zone)};
}

double ComputeZoneOffset(UtcOffset zone) {
    return static_cast<double>(std::chrono::seconds{zone.Total()}.count());
}

std::string SelectedDateText(const SharedState& state) {
    if (!state.SelectedDate) return {};
    const LocalDate& date = *state.SelectedDate;
    return std::string(kMonthNames[static_cast<std::size_t>(date.Month - 1)]) + " " + std::to_string(date.Day) + " " +
           std::to_string(date.Year);
}

std::string LatitudeTextOf(double latitude) {
    return RealToSetting(std::fabs(latitude)) + (latitude >= 0 ? " N" : " S");
}

std::string LongitudeTextOf(double longitude) {
    return RealToSetting(std::fabs(longitude)) + (longitude >= 0 ? " E" : " W");
}

void DescribeLocation(SharedState& state) {
    state.LatitudeText = LatitudeTextOf(state.Latitude);
    state.LongitudeText = LongitudeTextOf(state.Longitude);
}


}  // namespace corvane
