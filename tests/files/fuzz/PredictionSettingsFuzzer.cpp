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
        // The file as a whole, or the line at fault: any line of a file may
        // be the one that is not UTF-8, not only the seven that are read.
        const std::string& line = parsed.error().subject;
        const bool namesALine = line.starts_with("line ") && line.size() > 5 && line[5] >= '1' && line[5] <= '9' &&
                                line.find_first_not_of("0123456789", 5) == std::string::npos;
        if (parsed.error().message.empty() || !(line.empty() || namesALine)) std::abort();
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
