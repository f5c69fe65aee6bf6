#pragma once

#include <string>
#include <vector>

#include "core/ZoneInForce.h"

// What the Time Zone window says of the zone in force over a month: the
// offset on the month's first day and each change of the clocks.

namespace corvane {

// A change of the clocks within the month.
struct MonthClockChange {
    DateTime From, To;  // the clocks' readings just before the change and at it
    bool Forward = false;
    UtcOffset After;    // the offset from the change on
    bool DaylightSavingAfter = false;
};

struct MonthZone {
    bool Fixed = false;  // a fixed offset: the clocks never change by themselves
    std::string Name;    // the zone's name; empty for the fixed offset
    UtcOffset Offset;    // in force at noon on the month's first day
    bool DaylightSaving = false;
    std::vector<MonthClockChange> Changes;  // in order
};

// The zone over a month as values, for the window to say in its language.
MonthZone MonthZoneOf(const ZoneInForce& zone, int year, int month);

}  // namespace corvane
