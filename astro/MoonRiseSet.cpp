// Montenbruck and Pfleger, Astronomy on the Personal Computer (via HorizonSearch).

#include "astro/MoonRiseSet.h"

#include <algorithm>
#include <cmath>

#include "astro/HorizonSearch.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

constexpr int kLastMinuteOfDay = 24 * 60 - 1;

SkyEvent MoonTime(double hours) {
    SkyEvent event = ShownAt(hours);
    event.Minute = std::min(event.Minute, kLastMinuteOfDay);
    return event;
}

}  // namespace

MoonRiseSetEvents MoonRiseSet(const Observer& observer, const UtTime& start) {
    // The moon's centre 8 minutes of arc above the horizon.
    const double threshold = std::sin((8.0 / 60) * kRiseSetDegree);
    const HorizonCrossings found = HorizonCrossingSearch(observer, start, HorizonObject::Moon, threshold);
    if (!found.RiseFound && !found.SetFound) {
        const SkyEvent always = SkyEvent::Always(found.AboveAtStart);
        return {always, always};
    }
    return {found.RiseFound ? MoonTime(found.RiseHours) : SkyEvent{},
            found.SetFound ? MoonTime(found.SetHours) : SkyEvent{}};
}

}  // namespace corvane::astro
