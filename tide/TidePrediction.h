#pragma once

#include <vector>

#include "tide/TideDatabase.h"
#include "tide/TideEvent.h"

namespace corvane::tide {

// The station's events in [fromUtc, toUtc), in time order. A subordinate
// station's events are its reference station's, moved and scaled by its
// offsets.
std::vector<TideEvent> PredictEvents(const PredictionStation& station, double fromUtc, double toUtc);

// The reference station's own events in [fromUtc, toUtc), in time order.
std::vector<TideEvent> ReferenceEvents(const HarmonicStation& reference, double fromUtc, double toUtc);

// Whether the database's yearly tables cover the span (with room for a
// subordinate station's offsets).
bool CoversSpan(const PredictionStation& station, double fromUtc, double toUtc);

}  // namespace corvane::tide
