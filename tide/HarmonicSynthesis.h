#pragma once

#include "tide/HarmonicStation.h"

namespace corvane::tide {

// The level (metres) or current speed (knots) at an instant, given in
// seconds since 1970-01-01 00:00 UTC. The node factors and equilibrium
// arguments are those the station carries for the instant's year, with
// the node factor and nodal angle interpolated between the middles of
// neighbouring years.
double LevelAt(const HarmonicStation& station, double utcSeconds);

// A value whose sign is the sign of the level's rate of change (for a
// hydraulic current, the rate of the squared speed).
double LevelSlopeAt(const HarmonicStation& station, double utcSeconds);

// For passing over samples: an instant before which the slope, `slope` at
// utcSeconds, surely keeps its sign. How fast it can change follows from the
// constituents' amplitudes and speeds (worked out once per station), and no
// year's start (where the next year's tables take over) lies in between.
// utcSeconds itself when the slope is 0.
class SlopeSignHold {
public:
    explicit SlopeSignHold(const HarmonicStation& station);
    double HeldUntil(double utcSeconds, double slope) const;

private:
    double largestRatePerSecond_ = 0;
};

// Whether the station's tables cover the year.
bool CoversYear(const HarmonicStation& station, int year);

}  // namespace corvane::tide
