#pragma once

// Moonrise and moonset on a local day, from the horizon crossing search
// (Montenbruck and Pfleger; see HorizonSearch.h).

#include "astro/Place.h"
#include "astro/SkyEvent.h"

namespace corvane::astro {

// None for a crossing that does not happen while the other one does; a time
// stays within the day it describes (a crossing shown as 24:00 is at 23:59).
struct MoonRiseSetEvents {
    SkyEvent MoonRise;
    SkyEvent MoonSet;
};

MoonRiseSetEvents MoonRiseSet(const Place& place, LocalDate date);

}  // namespace corvane::astro
