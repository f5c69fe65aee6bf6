/*
 * Derives the texts the windows show from the zone, the picked date and the location.
 */
#include "core/SharedState.h"

#include <cmath>

#include "core/CalendarDate.h"


namespace corvane {

TimeZoneTexts DescribeTimeZone(UtcOffset zone) {
    return {"[GMT " + BiasText(zone) + "] ", std::string("gmt") + (zone.DaylightSaving ? "d" : "") + BiasText(zone)};
}

double ComputeZoneOffset(UtcOffset zone) {
    return static_cast<double>(std::chrono::seconds{zone.Total()}.count());
}

std::string SelectedDateText(const SharedState& state) {
    if (!state.SelectedDate) return {};
    const LocalDate& date = *state.SelectedDate;
    // Month must be 1..12 to index the names from 0.
    return std::string(kMonthNames[static_cast<std::size_t>(date.Month - 1)]) + " " + std::to_string(date.Day) + " " +
           std::to_string(date.Year);
}

std::string LatitudeTextOf(double latitude) {
    // -33.8667 prints as "33.8667 S"; zero counts as north, as zero longitude counts as east.
    return RealToSetting(std::fabs(latitude)) + (latitude >= 0 ? " N" : " S");
}

std::string LongitudeTextOf(double longitude) {
    return RealToSetting(std::fabs(longitude)) + (longitude >= 0 ? " E" : " W");
}



}  // namespace corvane
