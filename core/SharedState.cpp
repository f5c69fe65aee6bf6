#include "core/SharedState.h"

#include <cmath>


namespace corvane {

SharedState DeriveSharedState(const UserSettings& settings, const std::string& installFolder) {
    SharedState state;
    state.InstallDrive = installFolder.empty() ? '/' : installFolder.front();
    state.StartingUp = true;
    state.LastYear = 2100;

    state.TimeZoneHrs = settings.Zone.Hours();
    state.TimeZoneMin = settings.Zone.Minutes();
    state.TimeZoneSgn = settings.Zone.West() ? "-" : "+";
    state.DayLightSaving = settings.Zone.DaylightSaving ? 1 : 0;

    state.Longitude = settings.Longitude;
    state.Latitude = settings.Latitude;
    state.LocationDesc = settings.LocationDesc;
    state.LocationAbbrev = settings.LocationAbbrev;

    DescribeTimeZone(state);
    ComputeZoneOffset(state);

    state.Hemisphere = HemisphereLetter(settings.Hemisphere);
    state.HemisphereName = HemisphereName(settings.Hemisphere);
    DescribeLocation(state);
    state.ShowSetupAtStart = settings.ShowSetupAtStart ? "Y" : "N";
    state.PhaseTimingFlag = PhaseTimingLetter(settings.PhaseTiming);
    return state;
}

SharedState DeriveSharedState(const SettingsStore& store, const std::string& installFolder) {
    return DeriveSharedState(LoadUserSettings(store).settings, installFolder);
}

UtcOffset ZoneOf(const SharedState& state) {
    return UtcOffset::FromFields(state.TimeZoneHrs, state.TimeZoneMin, state.TimeZoneSgn == "-",
                                 state.DayLightSaving != 0);
}

std::string TimeZoneDescOf(UtcOffset zone) { return "[GMT " + BiasText(zone) + "] "; }

std::string TimeZoneStatusOf(UtcOffset zone) {
    return std::string("gmt") + (zone.DaylightSaving ? "d" : "") + BiasText(zone);
}

void ComputeZoneOffset(SharedState& state) {
    state.ZoneOffsetSeconds = static_cast<double>(std::chrono::seconds{ZoneOf(state).Total()}.count());
}

void DescribeTimeZone(SharedState& state) {
    state.TimeZoneDesc = TimeZoneDescOf(ZoneOf(state));
    state.TimeZoneStatus = TimeZoneStatusOf(ZoneOf(state));
}

double ZoneHours(const SharedState& state) { return ZoneOf(state).ZoneHours(); }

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

std::string HemisphereNameOf(const std::string& hemisphere) {
    return std::string(HemisphereName(hemisphere == "N" ? Hemisphere::North : Hemisphere::South));
}

}  // namespace corvane
