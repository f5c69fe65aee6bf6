/*
 * Builds a zone's heading and status-bar texts, and writes a coordinate as its absolute value with
 * a hemisphere letter.
 */
#include "format/PlaceTexts.h"

#include <cmath>

#include "core/SettingsStore.h"

namespace corvane {

TimeZoneTexts DescribeTimeZone(UtcOffset zone) {
    return {"[GMT " + BiasText(zone) + "] ", std::string("gmt") + (zone.DaylightSaving ? "d" : "") + BiasText(zone)};
}

std::string LatitudeTextOf(double latitude) {
    // Zero counts as north (and as east in the longitude form). The sign moves into the letter, so
    // -33.86 becomes RealToSetting(33.86) followed by " S".
    return RealToSetting(std::fabs(latitude)) + (latitude >= 0 ? " N" : " S");
}

std::string LongitudeTextOf(double longitude) {
    return RealToSetting(std::fabs(longitude)) + (longitude >= 0 ? " E" : " W");
}

}  // namespace corvane
