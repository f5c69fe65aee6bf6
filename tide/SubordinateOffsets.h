#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tide/TideEvent.h"

namespace corvane::tide {

// How a subordinate station's events follow from its reference station's:
// each event moves by a time offset and its level becomes
// reference level x multiplier + addition. "High" covers high water and
// maximum flood, "low" low water and maximum ebb. Levels and additions are
// in metres (tides) or knots (currents).
struct SubordinateOffsets {
    double highMinutes = 0;
    double lowMinutes = 0;
    double highMultiplier = 1;
    double lowMultiplier = 1;
    double highAddition = 0;
    double lowAddition = 0;
    double floodBeginsMinutes = 0;  // slack before flood
    double ebbBeginsMinutes = 0;    // slack before ebb
};

// One reference event moved and scaled.
TideEvent MovedEvent(TideEvent referenceEvent, const SubordinateOffsets& offsets);

// The reference events moved and scaled, in time order.
std::vector<TideEvent> ApplyOffsets(const std::vector<TideEvent>& referenceEvents, const SubordinateOffsets& offsets);

// The subordinate station's level at an instant, between the events: the
// two neighbouring reference events whose moved instants bracket it give
// the reference instant it stands for (the time offset interpolated
// between theirs), and the reference level there, as a fraction of the way
// from the one event's level to the other's, is laid over the moved
// events' levels. So the curve keeps the reference station's shape (a
// double low water stays double) and meets the moved events exactly.
// referenceEvents are the reference's own events in time order;
// referenceLevel its level at an instant. Nothing when no two moved events
// bracket the instant.
std::optional<double> SubordinateLevelAt(const std::vector<TideEvent>& referenceEvents,
                                         const SubordinateOffsets& offsets,
                                         const std::function<double(double utcSeconds)>& referenceLevel,
                                         double utcSeconds);

// The largest time offset in minutes, to widen the reference span by.
double LargestOffsetMinutes(const SubordinateOffsets& offsets);

}  // namespace corvane::tide
