#pragma once

#include <functional>
#include <vector>

#include "tide/HarmonicStation.h"
#include "tide/TideEvent.h"

namespace corvane::tide {

// A level as a function of time, with a second function whose sign is the
// sign of the level's rate of change.
struct LevelSeries {
    std::function<double(double utcSeconds)> level;
    std::function<double(double utcSeconds)> slope;
    // Optional: given the slope at an instant, an instant before which it
    // surely keeps its sign, so that the samples up to there can be passed
    // over (for tides; currents' slack water needs every sample).
    std::function<double(double utcSeconds, double slope)> slopeSignHeldUntil;
};

// The events in [fromUtc, toUtc), in time order: high and low water for a
// tide; maximum flood, maximum ebb and slack water for a current. A turn of
// the current that does not reverse it (a weaker flood or ebb between two
// of the same kind) is not an event.
std::vector<TideEvent> FindEvents(const LevelSeries& series, StationKind kind, double fromUtc, double toUtc);

}  // namespace corvane::tide
