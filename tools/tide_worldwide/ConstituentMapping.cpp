/*
 * Builds a fixed table of tidal constituents, holding each one's speed and, per year, its
 * equilibrium argument and node factor. It then maps constituents named by outside sources onto
 * that table's lines. IhoConstituentSet fills parallel vectors indexed by line, in kConstituents
 * order. MapConstituent normalises a source name and returns every line whose carried name
 * matches. MapTerms sums the source amplitudes and phases on each line as complex numbers.
 */
#include "ConstituentMapping.h"

#include <cctype>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

#include "NodalCorrections.h"
#include "TidalArguments.h"
#include "astro/TimeAngle.h"

namespace corvane::tide::worldwide {

namespace {

std::string Upper(std::string text) {
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Other spellings of the set's constituents; TICON names MKS2 "3N2" and SK3
// "R3" (its manual gives their Doodson numbers).
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"SGM", "SIGMA1"}, {"SIG1", "SIGMA1"}, {"RHO", "RHO1"},  {"LAM2", "LAMBDA2"}, {"LDA2", "LAMBDA2"},
    {"EP2", "EPS2"},   {"THE1", "THETA1"}, {"ALPHA1", "ALP1"}, {"BETA1", "BET1"},  {"3N2", "MKS2"},
    {"R3", "SK3"},
};

// A fundamental whose modulation a constituent carries: f to a power, u
// times a multiple.
struct Modulation {
    Fundamental fundamental = Fundamental::M2;
    // A slot whose power and multiple are both 0 is empty and is skipped by ModulationOf, so a
    // default Modulation contributes nothing.
    int factorPower = 0;
    int angleTimes = 0;
};

struct ConstituentDefinition {
    const char* name;
    DoodsonNumber doodson;
    // Up to two fundamentals per constituent. Solar constituents leave both slots empty.
    Modulation modulation[2];
    // Satellite lines share a carrier: "M1+p" and "M1-p" both carry "M1", so a source's M1
    // constants reach both lines.
    const char* carries = nullptr;  // the constituent whose constants a satellite line takes
};

using F = Fundamental;
// Shorthands for the common case, with the fundamental's f to the first power and its u taken
// once.
constexpr Modulation M2{F::M2, 1, 1};
constexpr Modulation K2{F::K2, 1, 1};
constexpr Modulation K1{F::K1, 1, 1};
constexpr Modulation O1{F::O1, 1, 1};
constexpr Modulation J1{F::J1, 1, 1};

// From the IHO list: Doodson numbers (tau, s, h, p, N', p1, quarter turns)
// and modulation. Constituents without one are solar. M1, L2 and 3L2 (which
// is modulated like L2) are carried by two lines each (see Fundamental).
constexpr ConstituentDefinition kConstituents[] = {
    {"SA", {0, 0, 1, 0, 0, 0, 0}, {}},
    {"SSA", {0, 0, 2, 0, 0, 0, 0}, {}},
    {"MM", {0, 1, 0, -1, 0, 0, 0}, {{F::Mm, 1, 1}}},
    {"MSF", {0, 2, -2, 0, 0, 0, 0}, {{F::M2, 1, -1}}},
    {"MF", {0, 2, 0, 0, 0, 0, 0}, {{F::Mf, 1, 1}}},
    {"MTM", {0, 3, 0, -1, 0, 0, 0}, {{F::Mm, 1, 1}}},
    {"MSQM", {0, 4, -2, 0, 0, 0, 0}, {{F::M2, 1, -1}}},
    {"ALP1", {1, -4, 2, 1, 0, 0, 1}, {O1}},
    {"2Q1", {1, -3, 0, 2, 0, 0, 1}, {O1}},
    {"SIGMA1", {1, -3, 2, 0, 0, 0, 1}, {O1}},
    {"Q1", {1, -2, 0, 1, 0, 0, 1}, {O1}},
    {"RHO1", {1, -2, 2, -1, 0, 0, 1}, {O1}},
    {"O1", {1, -1, 0, 0, 0, 0, 1}, {O1}},
    {"TAU1", {1, -1, 2, 0, 0, 0, -1}, {K1}},
    {"BET1", {1, 0, -2, 1, 0, 0, -1}, {O1}},
    {"M1+p", {1, 0, 0, 2, 0, 0, -1}, {{F::M1Perigee, 1, 1}}, "M1"},
    {"M1-p", {1, 0, 0, 0, 0, 0, -1}, {{F::M1Antiperigee, 1, 1}}, "M1"},
    {"NO1", {1, 0, 0, 1, 0, 0, -1}, {M2, {F::O1, 1, -1}}},
    {"PI1", {1, 1, -3, 0, 0, 1, 1}, {}},
    {"P1", {1, 1, -2, 0, 0, 0, 1}, {}},
    {"S1", {1, 1, -1, 0, 0, 0, 0}, {}},
    {"K1", {1, 1, 0, 0, 0, 0, -1}, {K1}},
    {"PSI1", {1, 1, 1, 0, 0, -1, -1}, {}},
    {"PHI1", {1, 1, 2, 0, 0, 0, -1}, {J1}},
    {"THETA1", {1, 2, -2, 1, 0, 0, -1}, {J1}},
    {"J1", {1, 2, 0, -1, 0, 0, -1}, {J1}},
    {"SO1", {1, 3, -2, 0, 0, 0, -1}, {{F::O1, 1, -1}}},
    {"OO1", {1, 3, 0, 0, 0, 0, -1}, {K2, {F::O1, 1, -1}}},
    {"OQ2", {2, -3, 0, 1, 0, 0, -2}, {{F::O1, 2, 2}}},
    {"EPS2", {2, -3, 2, 1, 0, 0, 0}, {M2}},
    {"2N2", {2, -2, 0, 2, 0, 0, 0}, {M2}},
    {"MU2", {2, -2, 2, 0, 0, 0, 0}, {M2}},
    {"N2", {2, -1, 0, 1, 0, 0, 0}, {M2}},
    {"NU2", {2, -1, 2, -1, 0, 0, 0}, {M2}},
    {"GAMMA2", {2, 0, -2, 2, 0, 0, -2}, {{F::Gamma2, 1, 1}}},
    {"ALPHA2", {2, 0, -1, 0, 0, 1, -2}, {{F::Alpha2, 1, 1}}},
    {"MA2", {2, 0, -1, 0, 0, 0, 0}, {}},
    {"M2", {2, 0, 0, 0, 0, 0, 0}, {M2}},
    {"MB2", {2, 0, 1, 0, 0, 0, 0}, {}},
    {"M(KS)2", {2, 0, 1, 0, 0, -1, 0}, {M2, K2}},
    {"MKS2", {2, 0, 2, 0, 0, 0, 0}, {M2, K2}},
    {"LAMBDA2", {2, 1, -2, 1, 0, 0, -2}, {M2}},
    {"L2", {2, 1, 0, -1, 0, 0, -2}, {{F::L2Main, 1, 1}}},
    {"L2+2p", {2, 1, 0, 1, 0, 0, 0}, {{F::L2Perigee, 1, 1}}, "L2"},
    {"3L2", {2, 1, 0, 0, 0, 0, 0}, {{F::L2Main, 1, 1}}},
    {"3L2+2p", {2, 1, 0, 2, 0, 0, 2}, {{F::L2Perigee, 1, 1}}, "3L2"},
    {"T2", {2, 2, -3, 0, 0, 1, 0}, {}},
    {"S2", {2, 2, -2, 0, 0, 0, 0}, {}},
    {"R2", {2, 2, -1, 0, 0, -1, -2}, {}},
    {"K2", {2, 2, 0, 0, 0, 0, 0}, {K2}},
    {"MSN2", {2, 3, -2, -1, 0, 0, 0}, {{F::M2, 2, 0}}},
    {"ETA2", {2, 3, 0, -1, 0, 0, 0}, {{F::Eta2, 1, 1}}},
    {"2SM2", {2, 4, -4, 0, 0, 0, 0}, {{F::M2, 1, -1}}},
    {"MO3", {3, -1, 0, 0, 0, 0, 1}, {M2, O1}},
    {"2MK3", {3, -1, 0, 0, 0, 0, 1}, {{F::M2, 2, 2}, {F::K1, 1, -1}}},
    {"M3", {3, 0, 0, 0, 0, 0, -2}, {{F::M3, 1, 1}}},
    {"SO3", {3, 1, -2, 0, 0, 0, 1}, {O1}},
    {"MK3", {3, 1, 0, 0, 0, 0, -1}, {M2, K1}},
    {"T3", {3, 3, -4, 0, 0, 0, 0}, {}},
    {"S3", {3, 3, -3, 0, 0, 0, -2}, {}},
    {"SK3", {3, 3, -2, 0, 0, 0, -1}, {K1}},
    {"N4", {4, -2, 0, 2, 0, 0, 0}, {{F::M2, 2, 2}}},
    {"MN4", {4, -1, 0, 1, 0, 0, 0}, {{F::M2, 2, 2}}},
    {"M4", {4, 0, 0, 0, 0, 0, 0}, {{F::M2, 2, 2}}},
    {"SN4", {4, 1, -2, 1, 0, 0, 0}, {M2}},
    {"MS4", {4, 2, -2, 0, 0, 0, 0}, {M2}},
    {"MK4", {4, 2, 0, 0, 0, 0, 0}, {M2, K2}},
    {"S4", {4, 4, -4, 0, 0, 0, 0}, {}},
    {"SK4", {4, 4, -2, 0, 0, 0, 0}, {K2}},
    {"2MO5", {5, -1, 0, 0, 0, 0, 1}, {{F::M2, 2, 2}, O1}},
    {"2MK5", {5, 1, 0, 0, 0, 0, -1}, {{F::M2, 2, 2}, K1}},
    {"2SK5", {5, 5, -4, 0, 0, 0, -1}, {K1}},
    {"2MN6", {6, -1, 0, 1, 0, 0, 0}, {{F::M2, 3, 3}}},
    {"M6", {6, 0, 0, 0, 0, 0, 0}, {{F::M2, 3, 3}}},
    {"2MS6", {6, 2, -2, 0, 0, 0, 0}, {{F::M2, 2, 2}}},
    {"2MK6", {6, 2, 0, 0, 0, 0, 0}, {{F::M2, 2, 2}, K2}},
    {"2SM6", {6, 4, -4, 0, 0, 0, 0}, {M2}},
    {"MSK6", {6, 4, -2, 0, 0, 0, 0}, {M2, K2}},
    {"S6", {6, 6, -6, 0, 0, 0, 0}, {}},
    {"3MK7", {7, 1, 0, 0, 0, 0, -1}, {{F::M2, 3, 3}, K1}},
    {"M8", {8, 0, 0, 0, 0, 0, 0}, {{F::M2, 4, 4}}},
};

// The node factor is the product of each fundamental's f raised to its power; the angle is the sum
// of each u times its multiple. For example, 2MK3 gives f(M2)² · f(K1) and 2u(M2) − u(K1), and MSF
// gives f(M2) and −u(M2).
NodalCorrection ModulationOf(const ConstituentDefinition& definition, const AstronomicalArguments& at) {
    NodalCorrection total;
    for (const Modulation& m : definition.modulation) {
        if (m.factorPower == 0 && m.angleTimes == 0) continue;
        const NodalCorrection c = CorrectionOf(m.fundamental, at);
        total.factor *= std::pow(c.factor, m.factorPower);
        total.angleDeg += m.angleTimes * c.angleDeg;
    }
    return total;
}

// fmod keeps the sign of its first argument, so negative remainders are lifted by 360. For
// example, −30 becomes 330 and 725 becomes 5.
float Degrees0To360(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    return static_cast<float>(reduced < 0 ? reduced + 360.0 : reduced);
}

}  // namespace

// The sets are computed for the given number of years starting at firstYear. With years ≤ 0, the
// names and speeds are still filled but each line's yearly vectors stay empty.
ConstituentSet IhoConstituentSet(int firstYear, int years) {
    std::vector<AstronomicalArguments> yearStarts;
    std::vector<AstronomicalArguments> yearMiddles;
    for (int year = firstYear; year < firstYear + years; ++year) {
        const double start = astro::JulianDay(year, 1, 1);
        yearStarts.push_back(ArgumentsAt(start));
        // The middle is half the year's length after its start: 182.5 days into a 365-day year, or
        // 183 days into a leap year.
        yearMiddles.push_back(ArgumentsAt(0.5 * (start + astro::JulianDay(year + 1, 1, 1))));
    }
    ConstituentSet set;
    set.firstYear = firstYear;
    for (const ConstituentDefinition& definition : kConstituents) {
        std::vector<float> equilibrium;
        std::vector<float> nodeFactor;
        for (std::size_t year = 0; year < yearStarts.size(); ++year) {
            const NodalCorrection middle = ModulationOf(definition, yearMiddles[year]);
            // The Doodson argument is taken at the year's start, but the nodal angle and factor
            // are taken at its middle.
            equilibrium.push_back(Degrees0To360(definition.doodson.ArgumentDeg(yearStarts[year]) + middle.angleDeg));
            nodeFactor.push_back(static_cast<float>(middle.factor));
        }
        set.names.emplace_back(definition.name);
        // A line's carried name is its own unless it is a satellite, and MapConstituent matches
        // source names against this column.
        set.carried.emplace_back(definition.carries != nullptr ? definition.carries : definition.name);
        // The speed does not depend on the year, so it is stored once per line.
        set.speedsDegPerHour.push_back(definition.doodson.SpeedDegPerHour());
        set.equilibriumDeg.push_back(std::move(equilibrium));
        set.nodeFactors.push_back(std::move(nodeFactor));
    }
    return set;
}

std::vector<std::size_t> MapConstituent(const ConstituentSet& set, const std::string& sourceName) {
    std::string name = Upper(sourceName);
    // One source marks its own analysis of standard constituents with "_KV".
    if (name.size() > 3 && name.ends_with("_KV")) name.resize(name.size() - 3);
    // No standard spelling in the table is itself an alias, so at most one replacement takes
    // place.
    for (const auto& [alias, standard] : kAliases) {
        if (name == alias) name = standard;
    }
    std::vector<std::size_t> lines;
    // Several lines can match: "M1" gives M1+p and M1-p, "L2" gives L2 and L2+2p, and "3L2" gives
    // 3L2 and 3L2+2p. An unknown name gives an empty list.
    for (std::size_t i = 0; i < set.carried.size(); ++i) {
        if (set.carried[i] == name) lines.push_back(i);
    }
    return lines;
}

MappedTerms MapTerms(const ConstituentSet& set, const std::vector<SourceTerm>& terms) {
    constexpr double kDegToRad = std::numbers::pi / 180.0;
    std::vector<std::complex<double>> sums(set.names.size());
    MappedTerms mapped;
    for (const SourceTerm& term : terms) {
        const std::vector<std::size_t> lines = MapConstituent(set, term.name);
        // An unmatched name is listed once for each term that carries it, so repeated names repeat
        // in leftOut.
        if (lines.empty()) mapped.leftOut.push_back(term.name);
        for (const std::size_t line : lines) {
            // Each matched line gets the term's full amplitude. Terms landing on the same line add
            // as vectors: 0.3 m at 0° plus 0.4 m at 90° gives 0.5 m at about 53.13°.
            sums[line] += std::polar(term.amplitudeM, term.greenwichPhaseDeg * kDegToRad);
        }
    }
    for (const std::complex<double>& sum : sums) {
        mapped.amplitude.push_back(static_cast<float>(std::abs(sum)));
        // std::arg returns values in (−180°, 180°], so the phase is folded into 0..360. A line
        // that no term reached gets amplitude 0 and phase 0.
        mapped.phaseDeg.push_back(std::abs(sum) > 0 ? Degrees0To360(std::arg(sum) / kDegToRad) : 0.0f);
    }
    return mapped;
}

}  // namespace corvane::tide::worldwide
