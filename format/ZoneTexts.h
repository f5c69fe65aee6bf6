#pragma once

#include <string>
#include <vector>

#include "core/ZoneInForce.h"

// What the Time Zone window says of the zone in force over a month.

namespace corvane {

struct MonthZoneTexts {
    // On the month's first day: "Australia/Sydney, +11:00, daylight saving",
    // "Asia/Kathmandu, +05:45", or "Fixed offset, +10:00".
    std::string InForce;
    // What the clocks do within the month: each change in order ("On 5
    // April at 03:00 the clocks go back to 02:00 (+10:00)"), or one line
    // saying that they keep the offset.
    std::vector<std::string> Clocks;
};

MonthZoneTexts DescribeMonthZone(const ZoneInForce& zone, int year, int month);

}  // namespace corvane
