#pragma once

#include <optional>
#include <string>
#include <vector>

#include "HarmonicSource.h"

namespace corvane::tide::worldwide {

// A harmonic database's constituent set: per constituent its name, speed,
// and for each year from firstYear the equilibrium argument (V0 + u at the
// start of the year, degrees) and node factor.
struct ConstituentSet {
    int firstYear = 0;
    std::vector<std::string> names;
    std::vector<double> speedsDegPerHour;
    std::vector<std::vector<float>> equilibriumDeg;
    std::vector<std::vector<float>> nodeFactors;

    std::optional<std::size_t> Find(const std::string& name) const;
};

// Adds the constituents the sources use that the set lacks but its own
// members compose (for example MA2 = M2 - Sa): their arguments are the same
// combinations of the members' arguments, their node factors those of the
// member that modulates them. Members missing from the set are skipped.
void AddComposedConstituents(ConstituentSet& set);

// The set's index for a source constituent name (spellings differ between
// sources: "SGM", "sigma1", "SIG1"), or nothing when the set lacks it.
std::optional<std::size_t> MapConstituent(const ConstituentSet& set, const std::string& sourceName);

// A station's amplitude and phase per constituent of the set, with the
// source names that found no constituent (or a second term for one).
struct MappedTerms {
    std::vector<float> amplitude;
    std::vector<float> phaseDeg;
    std::vector<std::string> leftOut;
};
MappedTerms MapTerms(const ConstituentSet& set, const std::vector<SourceTerm>& terms);

}  // namespace corvane::tide::worldwide
