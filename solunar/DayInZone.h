#pragma once

// A day as the clocks of a zone read it: computed with the offset in force at
// its local noon, then, on a day the clocks change, each event on the other
// side of the change moved to the offset in force at its own instant.

#include "core/ZoneInForce.h"
#include "solunar/Day.h"
#include "solunar/TideTable.h"

namespace corvane::solunar {

// The request's place takes the zone's offset on the request's date.
Day ComputeDayInZone(DayRequest request, const ZoneInForce& zone);

// The events of a day computed with `computedWith`, each moved to the offset
// `zone` keeps at its instant.
void ShowInOwnOffsets(Day& day, UtcOffset computedWith, const ZoneInForce& zone);

// The tide program takes one offset a run: rows of a table made with
// `computedWith` on `date`, each moved to the offset in force at its time.
void ShowRowsInOwnOffsets(TideTable& table, const LocalDate& date, UtcOffset computedWith, const ZoneInForce& zone);

}  // namespace corvane::solunar
