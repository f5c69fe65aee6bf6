/*
 * Finds a station's tide or current events. A reference station's events come straight from its
 * harmonic level and slope. A subordinate station's events are found on its reference over a
 * widened span, moved by the offsets, and then trimmed back to the requested span.
 */
#include "tide/TidePrediction.h"

#include "tide/EpochSeconds.h"
#include "tide/EventFinder.h"
#include "tide/HarmonicSynthesis.h"

namespace corvane::tide {

namespace {

// Widening of the reference span so that events moved in from just outside
// the requested span are not lost.
double MarginSeconds(const PredictionStation& station) {
    // The margin is the largest offset plus an hour, in seconds. For example, a largest offset of
    // 90 minutes gives (90 + 60) * 60 = 9000 s. Stations without offsets get 0.
    return station.offsets ? (LargestOffsetMinutes(*station.offsets) + 60.0) * 60.0 : 0.0;
}

}  // namespace

std::vector<TideEvent> ReferenceEvents(const HarmonicStation& reference, double fromUtc, double toUtc) {
    // The hold is built once per call and captured by reference in the third lambda. It lives
    // until FindEvents returns.
    const SlopeSignHold hold(reference);
    const LevelSeries series{[&](double t) { return LevelAt(reference, t); },
                             [&](double t) { return LevelSlopeAt(reference, t); },
                             [&](double t, double slope) { return hold.HeldUntil(t, slope); }};
    return FindEvents(series, reference.kind, fromUtc, toUtc);
}

std::vector<TideEvent> PredictEvents(const PredictionStation& station, double fromUtc, double toUtc) {
    if (!station.offsets) {
        return ReferenceEvents(station.reference, fromUtc, toUtc);
    }
    const double margin = MarginSeconds(station);
    std::vector<TideEvent> moved =
        ApplyOffsets(ReferenceEvents(station.reference, fromUtc - margin, toUtc + margin), *station.offsets);
    // The span is half-open: an event at exactly fromUtc is kept, one at exactly toUtc is dropped.
    std::erase_if(moved, [&](const TideEvent& e) { return e.utcSeconds < fromUtc || e.utcSeconds >= toUtc; });
    return moved;
}

bool CoversSpan(const PredictionStation& station, double fromUtc, double toUtc) {
    // Sampling reaches a few minutes beyond the span's ends.
    const double margin = MarginSeconds(station) + 3600.0;
    // Only the years at the two widened ends are checked. A span ending late on 31 December
    // therefore also needs the next year's table.
    return CoversYear(station.reference, YearOfSeconds(fromUtc - margin)) &&
           CoversYear(station.reference, YearOfSeconds(toUtc + margin));
}

}  // namespace corvane::tide
