#pragma once

// A day as the clocks of a zone read it: computed with the offset in force at
// its local noon; on a day the clocks change, each event found as an instant
// within the day's real span and shown in the offset in force at that instant.

#include "core/ZoneInForce.h"
#include "solunar/Day.h"
#include "solunar/TideLevels.h"

namespace corvane::solunar {

// The day read with the zone's offset on the request's date; the positions,
// with that of the request's time of day.
Day ComputeDayInZone(const DayRequest& request, const ZoneInForce& zone);

// Where the sun and the moon stand at the request's time of day, read on the
// clocks of the zone: on a day the clocks change, with the offset in force
// at that time rather than at noon.
SkyPositions PositionsInZone(const DayRequest& request, const ZoneInForce& zone);

// The day's periods on the zone's clocks from the moon alone, as
// ComputeDayInZone places them.
SolunarPeriods PeriodsInZone(const LocalDate& date, const astro::Observer& observer, const ZoneInForce& zone,
                             const SolunarLengths& lengths);

}  // namespace corvane::solunar
