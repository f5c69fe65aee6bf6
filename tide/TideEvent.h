#pragma once

#include <string>

namespace corvane::tide {

enum class TideEventType { HighWater, LowWater, MaxFlood, MaxEbb, SlackBeforeFlood, SlackBeforeEbb };

// An event at an instant (seconds since 1970-01-01 00:00 UTC) with the level
// in metres or the current speed in knots there.
struct TideEvent {
    double utcSeconds = 0;
    double level = 0;
    TideEventType type = TideEventType::HighWater;
};

// The short code the tide file carries: "H", "L", "S", "F" (maximum flood)
// or "E" (maximum ebb).
std::string EventCode(TideEventType type);

}  // namespace corvane::tide
