/*
 * Turns a reference station's events and level curve into a subordinate station's. MovedEvent
 * shifts and scales one event by its high, low or slack offsets, ApplyOffsets does this for a
 * whole list and restores time order, and SubordinateLevelAt fills the time between moved events
 * with the shape of the reference curve. RealTurnsOf derives thresholds from the reference's
 * harmonic constants, and WithoutRipples uses them to drop stands and ripples from the reference
 * events. Nothing is kept between calls.
 */
#include "tide/SubordinateOffsets.h"

#include <algorithm>
#include <cmath>

namespace corvane::tide {

// The event is taken by value, changed and returned. Slack waters only move in time: their level
// is set to 0, so no multiplier or addition touches them.
TideEvent MovedEvent(TideEvent event, const SubordinateOffsets& offsets) {
    switch (event.type) {
        case TideEventType::HighWater:
        case TideEventType::MaxFlood:
            event.utcSeconds += offsets.highMinutes * 60.0;
            event.level = event.level * offsets.highMultiplier + offsets.highAddition;
            break;
        case TideEventType::LowWater:
        case TideEventType::MaxEbb:
            event.utcSeconds += offsets.lowMinutes * 60.0;
            event.level = event.level * offsets.lowMultiplier + offsets.lowAddition;
            break;
        case TideEventType::SlackBeforeFlood:
            event.utcSeconds += offsets.floodBeginsMinutes * 60.0;
            event.level = 0;
            break;
        case TideEventType::SlackBeforeEbb:
            event.utcSeconds += offsets.ebbBeginsMinutes * 60.0;
            event.level = 0;
            break;
    }
    return event;
}

std::vector<TideEvent> ApplyOffsets(const std::vector<TideEvent>& referenceEvents, const SubordinateOffsets& offsets) {
    std::vector<TideEvent> events;
    events.reserve(referenceEvents.size());
    for (const TideEvent& event : referenceEvents) events.push_back(MovedEvent(event, offsets));
    // Unlike high and low offsets can carry an event past its neighbour. For example, a high water
    // followed 60 min later by a low water, with high +90 min and low +0, now comes 30 min after
    // that low. So order must be restored; stable_sort keeps reference order among equal instants.
    std::stable_sort(events.begin(), events.end(),
                     [](const TideEvent& a, const TideEvent& b) { return a.utcSeconds < b.utcSeconds; });
    return events;
}

std::optional<double> SubordinateLevelAt(const std::vector<TideEvent>& referenceEvents,
                                         const SubordinateOffsets& offsets,
                                         const std::function<double(double utcSeconds)>& referenceLevel,
                                         double utcSeconds) {
    // Each neighbouring pair is moved afresh on every call, so one lookup costs a pass over the
    // events. The first pair whose moved span holds the instant wins, so an instant exactly on a
    // moved event uses the pair that ends there.
    for (std::size_t i = 1; i < referenceEvents.size(); ++i) {
        const TideEvent& fromReference = referenceEvents[i - 1];
        const TideEvent& toReference = referenceEvents[i];
        const TideEvent from = MovedEvent(fromReference, offsets);
        const TideEvent to = MovedEvent(toReference, offsets);
        // Offsets that cross two events leave no span between them to fill.
        if (utcSeconds < from.utcSeconds || utcSeconds > to.utcSeconds || to.utcSeconds <= from.utcSeconds) continue;
        // Example: a reference low of 0.2 m at 0 s and a high of 1.8 m at 21600 s, with low +30
        // min, high +60 min, multipliers 1 and additions 0, move to 1800 s and 25200 s. At 13500
        // s, part is 0.5 and the reference instant is 10800 s. A reference level of 1.0 m there
        // gives share 0.5, so the level is 0.2 + 0.5 × 1.6 = 1.0 m.
        const double part = (utcSeconds - from.utcSeconds) / (to.utcSeconds - from.utcSeconds);
        const double referenceInstant =
            fromReference.utcSeconds + part * (toReference.utcSeconds - fromReference.utcSeconds);
        const double referenceRange = toReference.level - fromReference.level;
        // Two events of equal level give no range to take a fraction of, so the time fraction is
        // used instead: a straight line between the moved levels.
        const double share = referenceRange != 0
                                 ? (referenceLevel(referenceInstant) - fromReference.level) / referenceRange
                                 : part;
        return from.level + share * (to.level - from.level);
    }
    return std::nullopt;
}

namespace {

bool IsTurningPoint(TideEventType type) {
    return type == TideEventType::HighWater || type == TideEventType::LowWater || type == TideEventType::MaxFlood ||
           type == TideEventType::MaxEbb;
}

bool IsHigh(TideEventType type) { return type == TideEventType::HighWater || type == TideEventType::MaxFlood; }

constexpr double kSmallestSwing = 0.01;  // metres, or knots
// Tidal terms: periods from 1 to 30 hours.
constexpr double kSlowestTideDegPerHour = 12;
constexpr double kFastestTideDegPerHour = 360;
constexpr double kStandShare = 1.0 / 8;
// Gives 1/3.7 of a period.
constexpr double kLikeGapShare = 1 / (2 * 1.85);
constexpr double kM2DegPerHour = 28.9841042;
constexpr double kM4DegPerHour = 57.9682084;
constexpr double kMS4DegPerHour = 58.9841042;
constexpr double kDoubleTideShare = 0.25;

// Finds a constituent by speed to within 1e-6 degrees per hour; a station without that constituent
// counts as amplitude 0.
double AmplitudeAt(const HarmonicStation& station, double speedDegPerHour) {
    for (const Constituent& c : station.constituents) {
        if (std::fabs(c.speedDegPerHour - speedDegPerHour) < 1e-6) return c.amplitude;
    }
    return 0;
}

}  // namespace

RealTurns RealTurnsOf(const HarmonicStation& reference, int year) {
    RealTurns turns{kSmallestSwing, 0, 0};
    double fastest = 0;
    for (const Constituent& c : reference.constituents) {
        if (c.amplitude != 0) fastest = std::max(fastest, c.speedDegPerHour);
    }
    // Example: with M2 (28.984°/h) as the fastest nonzero term, the period is 12.42 h, or 44714 s,
    // and an eighth of that is about 5589 s.
    if (fastest > 0) turns.shortestTurnSeconds = 360.0 / fastest * 3600.0 * kStandShare;
    const double m2 = AmplitudeAt(reference, kM2DegPerHour);
    const double quarter = AmplitudeAt(reference, kM4DegPerHour) + AmplitudeAt(reference, kMS4DegPerHour);
    // Example: M2 at 1.0 m with M4 and MS4 summing to 0.3 m gives 0.3 > 0.25, so the like gap
    // stays 0 and tooClose in WithoutRipples never holds. An M2 amplitude of 0 skips this test.
    if (m2 > 0 && quarter / m2 > kDoubleTideShare) return turns;
    double largest = 0;
    double speed = 0;
    for (const Constituent& c : reference.constituents) {
        if (c.speedDegPerHour < kSlowestTideDegPerHour || c.speedDegPerHour > kFastestTideDegPerHour) continue;
        // Node factors are tabled per year from firstYear. A year before firstYear uses the first
        // entry, and a year past the table uses factor 1.
        const auto index = static_cast<std::size_t>(std::max(0, year - c.firstYear));
        const double factor = index < c.nodeFactor.size() ? c.nodeFactor[index] : 1.0;
        if (c.amplitude * factor > largest) {
            largest = c.amplitude * factor;
            speed = c.speedDegPerHour;
        }
    }
    // With M2 the largest term, 44714 s / 3.7 is about 12085 s, roughly 3.4 hours.
    if (speed > 0) turns.shortestLikeGapSeconds = 360.0 / speed * 3600.0 * kLikeGapShare;
    return turns;
}

std::vector<TideEvent> WithoutRipples(std::vector<TideEvent> events, const RealTurns& turns) {
    const auto prominence = [&](std::size_t i) {
        return std::min(std::fabs(events[i].level - events[i - 1].level),
                        std::fabs(events[i + 1].level - events[i].level));
    };
    const auto tooClose = [&](std::size_t i, std::size_t neighbour) {
        return IsTurningPoint(events[neighbour].type) && IsHigh(events[neighbour].type) == IsHigh(events[i].type) &&
               std::fabs(events[i].utcSeconds - events[neighbour].utcSeconds) < turns.shortestLikeGapSeconds;
    };
    // The scan starts at the pair (1, 2) and stops before the last event, so neither end is ever
    // erased. After an erase, i stays put, so the next pair checked is the two events that
    // followed the erased ones.
    for (std::size_t i = 2; i + 1 < events.size();) {
        const TideEvent& first = events[i - 1];
        const TideEvent& second = events[i];
        const bool stand = IsTurningPoint(first.type) && IsTurningPoint(second.type) &&
                           std::fabs(second.level - first.level) < turns.smallestSwing &&
                           second.utcSeconds - first.utcSeconds < turns.shortestTurnSeconds;
        if (stand) {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                         events.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    // Erasing one event changes its neighbours' prominences, so the whole scan is redone after
    // each erase until no interior turning point offends; the work grows with the square of the
    // event count.
    for (;;) {
        std::size_t least = 0;
        double leastProminence = 0;
        for (std::size_t i = 1; i + 1 < events.size(); ++i) {
            if (!IsTurningPoint(events[i].type)) continue;
            const double p = prominence(i);
            const bool offending = p < turns.smallestSwing || tooClose(i, i - 1) || tooClose(i, i + 1);
            // least of 0 means none was found; this works because the scan starts at 1. Because
            // the comparison is strict, ties keep the earliest event.
            if (offending && (least == 0 || p < leastProminence)) {
                leastProminence = p;
                least = i;
            }
        }
        if (least == 0) return events;
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(least));
    }
}

double LargestOffsetMinutes(const SubordinateOffsets& offsets) {
    return std::max({std::fabs(offsets.highMinutes), std::fabs(offsets.lowMinutes),
                     std::fabs(offsets.floodBeginsMinutes), std::fabs(offsets.ebbBeginsMinutes)});
}

}  // namespace corvane::tide
