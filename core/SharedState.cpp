#include "core/SharedState.h"

#include <cmath>

#include "core/SettingKeys.h"
#include "core/ShortText.h"

namespace corvane {

SharedState DeriveSharedState(const SettingsStore& store, const std::string& installFolder) {
    using namespace settings;
    SharedState state;
    state.InstallDrive = installFolder.empty() ? '/' : installFolder.front();
    state.StartingUp = true;
    state.LastYear = 2100;

    state.TimeZoneHrs = SettingToInt(Read(store, kTimeZoneHrs));
    state.TimeZoneMin = SettingToInt(Read(store, kTimeZoneMin));
    state.TimeZoneSgn = Read(store, kTimeZoneSgn);
    state.DayLightSaving = SettingToInt(Read(store, kDayLightSaving));

    state.Longitude = SettingToReal(Read(store, kLongitude));
    state.Latitude = SettingToReal(Read(store, kLatitude));
    state.LocationDesc = Read(store, kLocationDesc);
    state.LocationAbbrev = Read(store, kLocationAbbrev);

    DescribeTimeZone(state);
    ComputeZoneOffset(state);

    state.Hemisphere = Read(store, kHemisphere);
    state.HemisphereName = HemisphereNameOf(state.Hemisphere);
    DescribeLocation(state);
    state.ShowSetupAtStart = Read(store, kTips);
    // Any stored text other than "N" counts as on.
    state.PhaseTimingFlag = Read(store, kPhaseTiming) == "N" ? "N" : "Y";
    return state;
}

void ComputeZoneOffset(SharedState& state) {
    const double sign = state.TimeZoneSgn == "-" ? -1.0 : 1.0;
    state.ZoneOffsetSeconds = sign * (3600.0 * state.TimeZoneHrs + 60.0 * state.TimeZoneMin) +
                              3600.0 * state.DayLightSaving;
}

void DescribeTimeZone(SharedState& state) {
    const std::string hhmm = TwoDigits(state.TimeZoneHrs) + ":" + TwoDigits(state.TimeZoneMin);
    state.TimeZoneDesc = "[GMT " + state.TimeZoneSgn + hhmm + "] ";
    state.TimeZoneStatus =
        std::string("gmt") + (state.DayLightSaving != 0 ? "d" : "") + state.TimeZoneSgn + hhmm;
}

double ZoneHours(const SharedState& state) {
    const double hours = state.TimeZoneHrs + state.TimeZoneMin / 60.0;
    return state.TimeZoneSgn == "-" ? -hours : hours;
}

void DescribeLocation(SharedState& state) {
    state.LatitudeText = RealToSetting(std::fabs(state.Latitude)) + (state.Latitude >= 0 ? " N" : " S");
    state.LongitudeText =
        RealToSetting(std::fabs(state.Longitude)) + (state.Longitude >= 0 ? " E" : " W");
}

std::string HemisphereNameOf(const std::string& hemisphere) {
    return hemisphere == "N" ? "Northern" : "Southern";
}

}  // namespace corvane
