#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "tide/HarmonicStation.h"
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

// Which of the reference's turning points are real high and low waters (or
// maxima of flood and ebb) for a subordinate curve, after the practice of
// tide offices: two neighbouring turning points less than smallestSwing
// apart and closer than shortestTurnSeconds are a stand of the tide, not
// two turns; otherwise a turning point that rises or falls less than
// smallestSwing to a neighbour is a ripple, and of two like turning points
// (two high waters, say) closer than shortestLikeGapSeconds the lesser is
// part of the other's tide. Left in, the different time offsets of high and
// low water would stretch a ripple over hours.
struct RealTurns {
    double smallestSwing = 0;
    double shortestTurnSeconds = 0;
    double shortestLikeGapSeconds = 0;  // none where 0
};

// The rule for the reference's turning points in a year: a centimetre (or
// a hundredth of a knot); an eighth of the period of its fastest term, a
// quarter of the time between that term's own turns; and a 3.7th of the
// period of its largest tidal term (its node factor for the year applied),
// or no gap where its shallow-water terms (M4 and MS4 against M2) make
// double tides.
RealTurns RealTurnsOf(const HarmonicStation& reference, int year);

// The reference events without those that are no real turns: first the
// stands, then the least prominent turn at a time, as each dropped event
// joins its neighbours anew (its prominence: the smaller of its rise or
// fall to either neighbour). The first and last events and slack waters
// stay. Only the curve drops them: the station's events keep every turning
// point.
std::vector<TideEvent> WithoutRipples(std::vector<TideEvent> referenceEvents, const RealTurns& turns);

// The largest time offset in minutes, to widen the reference span by.
double LargestOffsetMinutes(const SubordinateOffsets& offsets);

}  // namespace corvane::tide
