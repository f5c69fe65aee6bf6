#pragma once

// The moon's meridian crossings in a span of time: its upper transit (hour
// angle 0) and its lower transit (hour angle 12 h), each found by bracketing
// a root of the hour angle and halving the bracket to well under a second.

#include <vector>

#include "astro/Observer.h"
#include "astro/UtTime.h"

namespace corvane::astro {

struct MeridianCrossing {
    int Minute = 0;      // after the span's start as shown, 0..minutes-1: a crossing at its start is 0
    bool Upper = false;  // hour angle 0; otherwise 12 h
    friend bool operator==(const MeridianCrossing&, const MeridianCrossing&) = default;
};

// Every crossing in the `minutes` from `start` (a day's first instant in UT
// and its length), in order of time: one or two (the moon's day is
// 24 h 50 min), rarely three on a long day.
std::vector<MeridianCrossing> MoonMeridianCrossings(const Observer& observer, const UtTime& start,
                                                    int minutes = 24 * 60);

}  // namespace corvane::astro
