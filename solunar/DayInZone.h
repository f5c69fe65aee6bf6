#pragma once

// A day as the clocks of a zone read it: computed with the offset in force at
// its local noon, then, on a day the clocks change, each event on the other
// side of the change moved to the offset in force at its own instant.

#include "core/ZoneInForce.h"
#include "solunar/Day.h"
#include "solunar/TideLevels.h"

namespace corvane::solunar {

// The request's place takes the zone's offset on the request's date; the
// positions, that of the request's time of day.
Day ComputeDayInZone(DayRequest request, const ZoneInForce& zone);

// Where the sun and the moon stand at the request's time of day, read on the
// clocks of the zone: on a day the clocks change, with the offset in force
// at that time rather than at noon.
SkyPositions PositionsInZone(DayRequest request, const ZoneInForce& zone);

// The events of a day computed with `computedWith`, each moved to the offset
// `zone` keeps at its instant.
void ShowInOwnOffsets(Day& day, UtcOffset computedWith, const ZoneInForce& zone);

// The periods of a day computed with `computedWith` (the Solunar Effect
// window works them out again for other lengths), moved the same way.
void ShowPeriodsInOwnOffsets(SolunarPeriods& periods, const LocalDate& date, UtcOffset computedWith,
                             const ZoneInForce& zone);

}  // namespace corvane::solunar
