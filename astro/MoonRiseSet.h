#pragma once

// Moonrise and moonset in the 24 hours from an instant, from the horizon
// crossing search (Montenbruck and Pfleger; see HorizonSearch.h).

#include "astro/Observer.h"
#include "astro/UtTime.h"
#include "astro/SkyEvent.h"

namespace corvane::astro {

// In minutes after the start. None for a crossing that does not happen while
// the other one does; a time stays within the day it describes (a crossing
// shown as 24:00 is at 23:59).
struct MoonRiseSetEvents {
    SkyEvent MoonRise;
    SkyEvent MoonSet;
};

MoonRiseSetEvents MoonRiseSet(const Observer& observer, const UtTime& start);

}  // namespace corvane::astro
