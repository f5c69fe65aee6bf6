#include "tide/SubordinateOffsets.h"

#include <algorithm>
#include <cmath>

namespace corvane::tide {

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
    std::stable_sort(events.begin(), events.end(),
                     [](const TideEvent& a, const TideEvent& b) { return a.utcSeconds < b.utcSeconds; });
    return events;
}

std::optional<double> SubordinateLevelAt(const std::vector<TideEvent>& referenceEvents,
                                         const SubordinateOffsets& offsets,
                                         const std::function<double(double utcSeconds)>& referenceLevel,
                                         double utcSeconds) {
    for (std::size_t i = 1; i < referenceEvents.size(); ++i) {
        const TideEvent& fromReference = referenceEvents[i - 1];
        const TideEvent& toReference = referenceEvents[i];
        const TideEvent from = MovedEvent(fromReference, offsets);
        const TideEvent to = MovedEvent(toReference, offsets);
        // Offsets that cross two events leave no span between them to fill.
        if (utcSeconds < from.utcSeconds || utcSeconds > to.utcSeconds || to.utcSeconds <= from.utcSeconds) continue;
        const double part = (utcSeconds - from.utcSeconds) / (to.utcSeconds - from.utcSeconds);
        const double referenceInstant =
            fromReference.utcSeconds + part * (toReference.utcSeconds - fromReference.utcSeconds);
        const double referenceRange = toReference.level - fromReference.level;
        const double share = referenceRange != 0
                                 ? (referenceLevel(referenceInstant) - fromReference.level) / referenceRange
                                 : part;
        return from.level + share * (to.level - from.level);
    }
    return std::nullopt;
}

double LargestOffsetMinutes(const SubordinateOffsets& offsets) {
    return std::max({std::fabs(offsets.highMinutes), std::fabs(offsets.lowMinutes),
                     std::fabs(offsets.floodBeginsMinutes), std::fabs(offsets.ebbBeginsMinutes)});
}

}  // namespace corvane::tide
