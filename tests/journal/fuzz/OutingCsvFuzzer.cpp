// Any bytes as an outing import: no crash, never more problems than the
// limit, every outing read passes the store's checks and writes back to CSV
// that reads as the same outings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "journal/OutingCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane::journal;
    using corvane::Site;
    const OutingCsv read = ParseOutingCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.Problems.size() > kMaxCsvProblems) std::abort();
    // Its clock as the zone column writes a named zone back.
    const Site fallback{"Here", 1, 2, {"Australia/Sydney", {}}};
    const PlacedOutings placed = PlaceOutings(
        read.Outings, [](std::string_view) { return std::optional<Site>(); }, fallback);
    for (const Outing& outing : placed.Outings) {
        if (!CheckOuting(outing)) std::abort();
    }
    std::ostringstream text;
    WriteOutingCsv(placed.Outings, text);
    const OutingCsv again = ParseOutingCsv(text.str());
    if (!again.Problems.empty() || again.Outings.size() != placed.Outings.size()) std::abort();
    const PlacedOutings replaced = PlaceOutings(
        again.Outings, [](std::string_view) { return std::optional<Site>(); }, fallback);
    for (std::size_t i = 0; i < placed.Outings.size(); ++i) {
        if (!replaced.Outings[i].SameLogAs(placed.Outings[i])) std::abort();
    }
    return 0;
}
