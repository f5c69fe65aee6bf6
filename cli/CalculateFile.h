#pragma once

// The tide levels `corvane-cli calculate` reads: a JSON object with the keys
// "Full Moon", "Last Quarter", "New Moon" and "First Quarter", each a list of
// at most 15 entries; an entry is seven days, day 1 first, and a day is its
// four levels [A1, A2, B1, B2], numbers within -9999..9999 (0 = no level).

#include <string_view>

#include "base/Result.h"
#include "core/TideCalculator.h"

namespace corvane::cli {

Result<PhaseTideEntries> ParseCalculateFile(std::string_view text);

}  // namespace corvane::cli
