#pragma once

#include "TidalArguments.h"

namespace corvane::tide::worldwide {

// The constituents whose nodal modulation the others are built from. L2
// and M1 are modulated by the lunar perigee too, faster than yearly tables
// can follow, so each is two lines: its argument and a satellite whose
// argument adds the perigee (p or 2p), both then modulated by the node
// alone; together they give the list's correction exactly.
enum class Fundamental {
    M2, K2, K1, O1, J1, M3, Mm, Mf, Alpha2, Gamma2, Eta2,
    L2Main, L2Perigee,  // L2 + 2p and half a turn
    M1Perigee,          // M1 + p
    M1Antiperigee,      // M1 - p
};

// A node factor f and nodal angle u (degrees): the constituent's amplitude
// is multiplied by f and u is added to its argument.
struct NodalCorrection {
    double factor = 1;
    double angleDeg = 0;
};

// The fundamental's correction at an instant, after the formulas of the IHO
// Tidal and Water Level Working Group's list of tidal constituents (in terms
// of the lunar node N, the lunar perigee p and the solar perigee p1).
NodalCorrection CorrectionOf(Fundamental fundamental, const AstronomicalArguments& at);

}  // namespace corvane::tide::worldwide
