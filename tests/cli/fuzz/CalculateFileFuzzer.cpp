// Any bytes as a calculate file: no crash; a file that reads has at most 15
// entries a phase and levels within range, and its calculation gives either
// four settings of seven digits 1..4 or a message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/CalculateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const Result<PhaseTideEntries> file =
        cli::ParseCalculateFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!file) return 0;
    for (const auto& phase : *file) {
        if (phase.size() > static_cast<std::size_t>(kMaxTideEntries)) std::abort();
        for (const TideEntry& entry : phase) {
            for (const DayTides& day : entry) {
                for (double level : {day.a1, day.a2, day.b1, day.b2}) {
                    if (!IsTideLevelInRange(level)) std::abort();
                }
            }
        }
    }
    const Result<PhaseSettings> result = CalculateAllPhaseValues(*file, UserSettings{}.Sensitivity);
    if (!result) {
        if (result.error().message.empty()) std::abort();
        return 0;
    }
    for (const auto member : kPhaseSettingOf) {
        const std::string& setting = (*result).*member;
        const bool digits = std::all_of(setting.begin(), setting.end(), [](char c) { return c >= '1' && c <= '4'; });
        if (setting.size() != 7 || !digits) std::abort();
    }
    return 0;
}
