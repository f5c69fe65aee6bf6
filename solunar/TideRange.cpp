#include "solunar/TideRange.h"

#include <algorithm>

#include "core/ShortText.h"

namespace corvane::solunar {

std::optional<TideRange> TidalRangeByPhase(std::string_view moonDesc, int moonAge) {
    const std::string_view desc = TrimBlanks(moonDesc);
    const int a = moonAge;
    if (desc == "New" || desc == "Full") return TideRange{"Maximum Tidal Range", 7};
    if (desc == "First Quarter" || desc == "Last Quarter") return TideRange{"Minimum Tidal Range", 21};
    if (desc == "Waxing Crescent") return TideRange{"Decreasing Tidal Range", 7 + 2 * std::min(a, 6)};
    if (desc == "Waxing Gibbous") {
        const int c = std::clamp(a, 8, 13);
        return TideRange{"Increasing Tidal Range", c < 11 ? 7 + 2 * c : 2 * c - 21};
    }
    if (desc == "Waning Gibbous") return TideRange{"Decreasing Tidal Range", 7 + 2 * (std::clamp(a, 15, 20) - 14)};
    if (desc == "Waning Crescent") {
        const int c = std::clamp(a, 23, 28);
        return TideRange{"Increasing Tidal Range", c < 26 ? 2 * c - 23 : 2 * c - 49};
    }
    return std::nullopt;
}

}  // namespace corvane::solunar
