/*
 * Reads the desktop's current time and converts it to local time in the place's chosen zone.
 */
#include "ui/PlaceClock.h"

#include <chrono>

namespace corvane::ui {

DateTime PlaceNow(const Desktop& desktop, const ZoneChoice& zone) {
    const Instant now{std::chrono::seconds{desktop.Now().toSecsSinceEpoch()}};
    return ZoneInForce(zone).LocalTime(now);
}

}  // namespace corvane::ui
