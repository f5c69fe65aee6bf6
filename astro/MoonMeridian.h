#pragma once

// The moon's meridian crossings on a local day: its upper transit (hour
// angle 0) and its lower transit (hour angle 12 h), each found by bracketing
// a root of the hour angle and halving the bracket to well under a second.

#include <vector>

#include "astro/Place.h"

namespace corvane::astro {

struct MeridianCrossing {
    int Minute = 0;      // of the local day as shown, 0..1439: a crossing at 00:00 is 00:00
    bool Upper = false;  // hour angle 0; otherwise 12 h
    friend bool operator==(const MeridianCrossing&, const MeridianCrossing&) = default;
};

// Every crossing from the day's midnight up to the next, in order of time:
// one or two (the moon's day is 24 h 50 min), rarely three on a long day.
// The span is `minutes` long from the place's local midnight.
std::vector<MeridianCrossing> MoonMeridianCrossings(const Place& place, LocalDate date, int minutes = 24 * 60);

}  // namespace corvane::astro
