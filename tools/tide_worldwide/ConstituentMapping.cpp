#include "ConstituentMapping.h"

#include <cctype>
#include <cmath>
#include <utility>

namespace corvane::tide::worldwide {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Other spellings of the set's constituents.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"SGM", "SIG1"},     {"SIGMA1", "SIG1"}, {"RHO", "RHO1"},   {"LAMBDA2", "LDA2"}, {"LAM2", "LDA2"},
    {"EP2", "EPS2"},     {"THETA1", "THE1"}, {"ALPHA1", "ALP1"}, {"BETA1", "BET1"},  {"M(KS)2", "MKS2"},
};

struct Member {
    const char* name;
    int times;
};

struct Composed {
    const char* name;
    Member members[2];
    const char* modulatedLike;
};

// Satellites of M2 by the solar annual term, the third-order N2 satellite
// and two long-period compounds, as the tidal literature defines them.
constexpr Composed kComposed[] = {
    {"MA2", {{"M2", 1}, {"SA", -1}}, "M2"},  {"MB2", {{"M2", 1}, {"SA", 1}}, "M2"},
    {"3N2", {{"2N2", 2}, {"N2", -1}}, "M2"}, {"MSQM", {{"MF", 1}, {"MSF", 1}}, "MF"},
    {"MTM", {{"MF", 1}, {"MM", 1}}, "MF"},
};

float Degrees0To360(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    return static_cast<float>(reduced < 0 ? reduced + 360.0 : reduced);
}

}  // namespace

std::optional<std::size_t> ConstituentSet::Find(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return std::nullopt;
}

void AddComposedConstituents(ConstituentSet& set) {
    for (const Composed& composed : kComposed) {
        const auto first = set.Find(composed.members[0].name);
        const auto second = set.Find(composed.members[1].name);
        const auto modulation = set.Find(composed.modulatedLike);
        if (set.Find(composed.name) || !first || !second || !modulation) continue;
        const int a = composed.members[0].times;
        const int b = composed.members[1].times;
        std::vector<float> equilibrium(set.equilibriumDeg[*first].size());
        for (std::size_t year = 0; year < equilibrium.size(); ++year) {
            equilibrium[year] =
                Degrees0To360(a * double{set.equilibriumDeg[*first][year]} + b * double{set.equilibriumDeg[*second][year]});
        }
        set.names.push_back(composed.name);
        set.speedsDegPerHour.push_back(a * set.speedsDegPerHour[*first] + b * set.speedsDegPerHour[*second]);
        set.equilibriumDeg.push_back(std::move(equilibrium));
        set.nodeFactors.push_back(set.nodeFactors[*modulation]);
    }
}

std::optional<std::size_t> MapConstituent(const ConstituentSet& set, const std::string& sourceName) {
    std::string name = Upper(sourceName);
    // One source marks its own analysis of standard constituents with "_KV".
    if (name.size() > 3 && name.ends_with("_KV")) name.resize(name.size() - 3);
    for (const auto& [alias, standard] : kAliases) {
        if (name == alias) return set.Find(standard);
    }
    return set.Find(name);
}

MappedTerms MapTerms(const ConstituentSet& set, const std::vector<SourceTerm>& terms) {
    MappedTerms mapped;
    mapped.amplitude.assign(set.names.size(), 0.0f);
    mapped.phaseDeg.assign(set.names.size(), 0.0f);
    std::vector<bool> taken(set.names.size(), false);
    for (const SourceTerm& term : terms) {
        const auto index = MapConstituent(set, term.name);
        if (!index || taken[*index]) {
            mapped.leftOut.push_back(term.name);
            continue;
        }
        taken[*index] = true;
        mapped.amplitude[*index] = static_cast<float>(term.amplitudeM);
        mapped.phaseDeg[*index] = Degrees0To360(term.greenwichPhaseDeg);
    }
    return mapped;
}

}  // namespace corvane::tide::worldwide
