#pragma once

#include <string>
#include <vector>

#include "HarmonicSource.h"

namespace corvane::tide::worldwide {

// A harmonic database's constituent set: per line its name, the source
// constituent whose constants it takes (its own name but for satellite
// lines), speed, and for each year from firstYear the equilibrium argument
// (V0 at the start of the year plus u, degrees) and node factor.
struct ConstituentSet {
    int firstYear = 0;
    std::vector<std::string> names;
    std::vector<std::string> carried;
    std::vector<double> speedsDegPerHour;
    std::vector<std::vector<float>> equilibriumDeg;
    std::vector<std::vector<float>> nodeFactors;
};

// Every constituent the sources give constants for, as the IHO list of
// tidal constituents defines it (the convention of the published
// constants): speed and V0 from the Doodson number, f and u from the
// fundamentals whose modulation it carries, each for the middle of the
// year, over `years` years from firstYear.
ConstituentSet IhoConstituentSet(int firstYear, int years);

// The set's lines that carry a source constituent (spellings differ between
// sources: "SGM", "sigma1", "SIG1"); none when the set lacks it.
std::vector<std::size_t> MapConstituent(const ConstituentSet& set, const std::string& sourceName);

// A station's amplitude and phase per line of the set, with the source
// names that found no constituent. Terms that name one constituent twice
// (TICON's 3N2 is MKS2) are added together.
struct MappedTerms {
    std::vector<float> amplitude;
    std::vector<float> phaseDeg;
    std::vector<std::string> leftOut;
};
MappedTerms MapTerms(const ConstituentSet& set, const std::vector<SourceTerm>& terms);

}  // namespace corvane::tide::worldwide
