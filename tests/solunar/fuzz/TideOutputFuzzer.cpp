// Any bytes as the tide program's answer and as its levels file: no crash,
// never more than eight rows, every text valid to show; cut into days across
// a clock change, one answer a day at most.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/ZoneInForce.h"
#include "solunar/TideDay.h"
#include "solunar/TideLevels.h"
#include "solunar/TideTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const corvane::solunar::TideTable table = corvane::solunar::ReadTideTable(text);
    if (table.rows.size() > corvane::solunar::kTideTableRows) std::abort();
    if (table.CurrentNext && table.rows.size() <= corvane::solunar::kTideRowsShown) std::abort();
    const corvane::solunar::TideCurve curve = corvane::solunar::ReadTideLevels(text);
    for (std::size_t i = 0; i < curve.levels.size(); ++i) {
        const int minutes = curve.levels[i].Minutes;
        if (minutes < 0 || minutes > corvane::solunar::kMostLevelMinutes) std::abort();
        if (i > 0 && minutes <= curve.levels[i - 1].Minutes) std::abort();
    }
    static const corvane::ZoneInForce zone({"Europe/Paris", {}});
    const corvane::LocalDate first{2026, 10, 24};
    const auto days =
        corvane::solunar::SplitTideAnswer(text, first, 3, corvane::solunar::TideDaysClockOf(first, 3, zone), zone);
    if (days && days->size() != 3) std::abort();
    return 0;
}
