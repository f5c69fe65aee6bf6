#include "tide/SubordinateOffsets.h"

#include <algorithm>
#include <cmath>

namespace corvane::tide {

std::vector<TideEvent> ApplyOffsets(const std::vector<TideEvent>& referenceEvents, const SubordinateOffsets& offsets) {
    std::vector<TideEvent> events;
    events.reserve(referenceEvents.size());
    for (TideEvent event : referenceEvents) {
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
        events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const TideEvent& a, const TideEvent& b) { return a.utcSeconds < b.utcSeconds; });
    return events;
}

double LargestOffsetMinutes(const SubordinateOffsets& offsets) {
    return std::max({std::fabs(offsets.highMinutes), std::fabs(offsets.lowMinutes),
                     std::fabs(offsets.floodBeginsMinutes), std::fabs(offsets.ebbBeginsMinutes)});
}

}  // namespace corvane::tide
