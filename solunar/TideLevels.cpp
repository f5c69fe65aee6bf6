#include "solunar/TideLevels.h"

#include <charconv>
#include <cmath>

#include "core/ShortText.h"

namespace corvane::solunar {

namespace {

constexpr std::string_view kHeightHeading = "Minutes,Height (m)";
constexpr std::string_view kSpeedHeading = "Minutes,Speed (knots)";
constexpr double kLargestLevel = 1e4;

std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return TrimBlanks(line);
}

template <typename T>
bool Parse(std::string_view text, T& value) {
    text = TrimBlanks(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

TideCurve ReadTideLevels(std::string_view fileText) {
    TideCurve curve;
    const std::string_view heading = NextLine(fileText);
    if (heading != kHeightHeading && heading != kSpeedHeading) return curve;
    curve.Current = heading == kSpeedHeading;
    while (!fileText.empty()) {
        const std::string_view line = NextLine(fileText);
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;
        TideLevel level;
        if (!Parse(line.substr(0, comma), level.Minutes) || !Parse(line.substr(comma + 1), level.Value)) continue;
        const bool inDay = level.Minutes >= 0 && level.Minutes <= kMinutesPerDay;
        const bool later = curve.levels.empty() || level.Minutes > curve.levels.back().Minutes;
        if (inDay && later && std::isfinite(level.Value) && std::fabs(level.Value) < kLargestLevel) {
            curve.levels.push_back(level);
        }
    }
    return curve;
}

}  // namespace corvane::solunar
