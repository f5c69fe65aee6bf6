#pragma once

#include <optional>
#include <string_view>

namespace corvane::files {

// How the month is printed: the printed sheet's list of days, or the
// calendar page to pin up.
enum class PrintLayout { Sheet, Calendar };

// "sheet" or "calendar".
constexpr std::optional<PrintLayout> PrintLayoutNamed(std::string_view name) {
    if (name == "sheet") return PrintLayout::Sheet;
    if (name == "calendar") return PrintLayout::Calendar;
    return std::nullopt;
}

}  // namespace corvane::files
