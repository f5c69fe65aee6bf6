#pragma once

#include <string>
#include <vector>

namespace corvane::tide {

// What a station predicts: a water level (metres) or a current speed
// (knots, flood positive).
enum class StationKind { Tide, Current };

// One constituent with its astronomical arguments for every year the
// database tabulates: the node factor and the equilibrium argument
// (V0 + u, degrees) at 00:00 UTC on 1 January of that year.
struct Constituent {
    double speedDegPerHour = 0;
    double amplitude = 0;          // metres, knots or knots squared
    double greenwichPhaseDeg = 0;  // phase lag referred to UTC
    int firstYear = 0;
    std::vector<double> equilibriumDeg;
    std::vector<double> nodeFactor;
};

// A reference station ready for harmonic synthesis. Levels are in metres
// for tides, knots for currents. A hydraulic current's constituents give
// knots squared: the signed square root is taken before the datum is added.
struct HarmonicStation {
    std::string name;
    StationKind kind = StationKind::Tide;
    bool hydraulicCurrent = false;
    double datum = 0;
    std::vector<Constituent> constituents;
};

}  // namespace corvane::tide
