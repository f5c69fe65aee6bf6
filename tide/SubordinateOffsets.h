#pragma once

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

// The reference events moved and scaled, in time order.
std::vector<TideEvent> ApplyOffsets(const std::vector<TideEvent>& referenceEvents, const SubordinateOffsets& offsets);

// The largest time offset in minutes, to widen the reference span by.
double LargestOffsetMinutes(const SubordinateOffsets& offsets);

}  // namespace corvane::tide
