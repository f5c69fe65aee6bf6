/*
 * Reads the levels file the tide program writes into a TideCurve. The heading picks heights or
 * current speeds, and every later "minutes,value" line that reads cleanly adds one level. NextLine
 * eats the text from the front, so the loop ends once the whole file is consumed; bad lines are
 * skipped rather than ending the read.
 */
#include "solunar/TideLevels.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/ShortText.h"

namespace corvane::solunar {

namespace {

constexpr std::string_view kHeightHeading = "Minutes,Height (m)";
constexpr std::string_view kSpeedHeading = "Minutes,Speed (knots)";
constexpr double kLargestLevel = 1e4;

// The last line may lack a newline and takes the rest; a trailing carriage return is dropped, so
// CRLF files still match the headings exactly.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return TrimBlanks(line);
}

// As the program writes the file: a minus sign at most, blanks allowed.
constexpr NumberForm kLevelField{Sign::Minus, true};

}  // namespace

TideCurve ReadTideLevels(std::string_view fileText) {
    TideCurve curve;
    const std::string_view heading = NextLine(fileText);
    // Any other heading leaves the curve empty, with Current false.
    if (heading != kHeightHeading && heading != kSpeedHeading) return curve;
    curve.Current = heading == kSpeedHeading;
    while (!fileText.empty()) {
        const std::string_view line = NextLine(fileText);
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;
        // Minutes run from 0 to 44640 (31 days of 1440), the length of the longest run.
        const std::optional<int> minutes = ParseIntegerWithin(line.substr(0, comma), 0, kMostLevelMinutes, kLevelField);
        const std::optional<double> value = ParseDecimal(line.substr(comma + 1), kLevelField);
        if (!minutes || !value || std::fabs(*value) >= kLargestLevel) continue;
        // Times go forward through the day.
        if (!curve.levels.empty() && *minutes <= curve.levels.back().Minutes) continue;
        curve.levels.push_back({*minutes, *value});
    }
    return curve;
}

}  // namespace corvane::solunar
