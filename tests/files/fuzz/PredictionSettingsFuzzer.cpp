// Any bytes as a prediction settings file: no crash; a file the checker
// accepts applies without surprises and writes back to a file that reads
// as the same settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/SettingsStore.h"
#include "files/PredictionSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const auto parsed = files::ParsePredictionSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.settings) {
        if (parsed.problem.message.empty() || parsed.problem.line < 0 || parsed.problem.line > 6) std::abort();
        return 0;
    }
    MemorySettingsStore store;
    SharedState state;
    files::ApplyPredictionSettings(*parsed.settings, store, state);
    if (std::abs(state.Zone.Total().count()) > 15 * 60 || std::fabs(state.Latitude) > 90) std::abort();

    const auto again = files::ParsePredictionSettings(files::FormatPredictionSettings(*parsed.settings));
    if (!again.settings || again.settings->LocationAbbrev.size() > parsed.settings->LocationAbbrev.size() ||
        again.settings->Longitude != parsed.settings->Longitude || again.settings->Solunar != parsed.settings->Solunar) {
        std::abort();
    }
    return 0;
}
