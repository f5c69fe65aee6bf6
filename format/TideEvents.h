#pragma once

// A tide table's rows as events with numbers: the minute of the local day,
// the kind in words and the height or the current's speed. The table keeps
// the window's captions; exports and calendars need these.

#include <optional>
#include <string>
#include <vector>

#include "solunar/TideTable.h"

namespace corvane::format {

struct TideEvent {
    int Minute = 0;     // of the local day, 0..1439
    std::string Kind;   // "high", "low", "slack", "max flood", "max ebb", or the program's own letter
    std::optional<double> HeightMetres;  // high and low water
    std::optional<double> SpeedKnots;    // a current event
};

// The rows in order; none for a status table.
std::vector<TideEvent> TideEventsOf(const solunar::TideTable& table);

// "06:12 high 1.52 m  12:30 low 0.31 m", or the table's status when it has no events.
std::string TideLine(const solunar::TideTable& table);

}  // namespace corvane::format
