#pragma once

// Moonrise and moonset on a local day, from the horizon crossing search
// (Montenbruck and Pfleger; see HorizonSearch.h).

#include <string>

#include "astro/Place.h"

namespace corvane::astro {

// Each text is "HH:nn" ("24:00" shown as "23:59"), "- - - -" (this crossing
// does not happen while the other does), "****" (the moon stays above the
// horizon) or "____" (below).
struct MoonRiseSetTexts {
    std::string MoonRiseText;
    std::string MoonSetText;
};

MoonRiseSetTexts MoonRiseSet(int year, int month, int day, const Place& place);

}  // namespace corvane::astro
