// Any bytes as a prediction settings file: no crash; a file the checker
// accepts applies without surprises and writes back to a file that reads
// as the same settings.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/SettingsStore.h"
#include "base/ZoneRules.h"
#include "files/PredictionSettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const auto parsed = files::ParsePredictionSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        const std::string& line = parsed.error().subject;
        const bool lineOneToSeven = line.size() == 6 && line.starts_with("line ") && line[5] >= '1' && line[5] <= '7';
        if (parsed.error().message.empty() || !(line.empty() || lineOneToSeven)) std::abort();
        return 0;
    }
    MemorySettingsStore store;
    SettingsModel settings(store);
    files::ApplyPredictionSettings(*parsed, settings);
    const UserSettings& applied = settings.Values();
    if (std::chrono::abs(applied.Place.Zone.Fixed.Total()) > std::chrono::hours{15} || std::fabs(applied.Place.Latitude) > 90) std::abort();
    // A seventh line names a zone the database knows, and the settings keep it.
    if (applied.Place.Zone.Name != parsed->ZoneName || (applied.Place.Zone.IsNamed() && !ZoneNamed(applied.Place.Zone.Name))) std::abort();

    const auto again = files::ParsePredictionSettings(files::FormatPredictionSettings(*parsed));
    if (!again || again->LocationAbbrev.size() > parsed->LocationAbbrev.size() ||
        again->Longitude != parsed->Longitude || again->Solunar != parsed->Solunar || again->ZoneName != parsed->ZoneName) {
        std::abort();
    }
    return 0;
}
