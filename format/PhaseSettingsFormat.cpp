/*
 * Writes the four phase settings as JSON or as aligned text. Both forms read each phase's member
 * through the kPhaseSettingOf pointer table, so a phase's name and its digits come from the same
 * index p.
 */
#include "format/PhaseSettingsFormat.h"

#include <nlohmann/json.hpp>

#include "core/TideCalculator.h"
#include "format/JsonText.h"

namespace corvane::format {

namespace {

// The position of each key must match kPhaseSettingOf: index p names the member that is read for
// that phase.
constexpr std::array<const char*, kCalculatorPhases> kJsonNames{"full", "last", "new", "first"};
constexpr std::size_t kNameWidth = 15;  // "First Quarter" and two blanks

}  // namespace

nlohmann::ordered_json PhaseSettingsJson(const PhaseSettings& phaseSettings) {
    nlohmann::ordered_json document;
    for (std::size_t p = 0; p < kJsonNames.size(); ++p) document[kJsonNames[p]] = phaseSettings.*kPhaseSettingOf[p];
    return document;
}

void WritePhaseSettingsJson(const PhaseSettings& phaseSettings, std::ostream& out) {
    out << JsonText(PhaseSettingsJson(phaseSettings)) << '\n';
}

void WritePhaseSettingsText(const PhaseSettings& phaseSettings, std::ostream& out) {
    for (std::size_t p = 0; p < kCalculatorPhaseNames.size(); ++p) {
        std::string name(kCalculatorPhaseNames[p]);
        // Padding to 15 columns makes every phase's digits start in the same column. A name longer
        // than 15 characters would be cut.
        name.resize(kNameWidth, ' ');
        out << name << phaseSettings.*kPhaseSettingOf[p] << '\n';
    }
}

}  // namespace corvane::format
