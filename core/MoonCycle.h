#pragma once

// The moon's cycle as the calendar and the Sun and Moon window show it: the
// age on a month's first day and the distance from the earth.

#include <string>

#include "core/PhaseTable.h"

namespace corvane {

// Whole days since the previous month's last New Moon, in local time, on the
// 1st of the month (the New Moon day itself is age 0). zoneHours is hours east
// of Greenwich without daylight saving; dayLightSaving is the
// "Setup"/"DayLightSaving" flag. 0 when that month has no New Moon or lies
// outside the table.
int MoonAgeAtMonthStart(const PhaseTable& table, int year, int month, double zoneHours,
                        int dayLightSaving);

struct MoonDistanceRadii {
    double distanceEarthRadii = 0;
};

// At 12:00 UT of the date, from a short periodic formula.
MoonDistanceRadii MoonDistance(int year, int month, int day);

}  // namespace corvane
