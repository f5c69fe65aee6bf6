/*
 * Formats decimals, grouped whole numbers, year ranges, dates and clock times as fixed-width text.
 * Every decimal path goes through RoundScaled, so FormatDecimal and ShownDecimal always agree on
 * the value shown. The sign, the integer part and the fraction are all cut from one scaled integer
 * instead of from printf's own rounding.
 */
#include "format/NumberTexts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace corvane::format {
namespace {

// Whole units of the last shown decimal, rounded half away from zero. The
// scaled value is first read to six further decimals so that a value meant to
// be a half (2.675 held as 2.67499999...) rounds as one.
long long RoundScaled(double value, int decimals) {
    const double scaled = value * std::pow(10.0, decimals);
    // Worked example: 2.675 to two decimals scales to 267.4999...; times 1e6 and nearbyint gives
    // 267500000, then /1e6 gives 267.5, which llround takes away from zero to 268.
    return std::llround(std::nearbyint(scaled * 1e6) / 1e6);
}

std::string Padded(unsigned long long value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return digits;
}

}  // namespace

std::string FormatDecimal(double value, int minIntegerDigits, int decimals) {
    const long long units = RoundScaled(value, decimals);
    // The sign comes from the rounded units, so -0.004 to two decimals gives units 0 and the text
    // "0.00" with no minus.
    const unsigned long long magnitude = units < 0 ? -static_cast<unsigned long long>(units) : units;
    const auto scale = static_cast<unsigned long long>(std::llround(std::pow(10.0, decimals)));
    std::string text = units < 0 ? "-" : "";
    // Example (-3.14159, 2, 2): units -314, magnitude 314, scale 100, integer part 3 padded to
    // "03", fraction 14, giving "-03.14".
    text += Padded(magnitude / scale, minIntegerDigits);
    // Padding the remainder keeps its leading zeros, so a fraction of 5 with scale 100 is written
    // as "05".
    if (decimals > 0) text += "." + Padded(magnitude % scale, decimals);
    return text;
}

std::string YearRangeText(const YearRange& years) {
    return std::to_string(years.First) + ".." + std::to_string(years.Last);
}

double ShownDecimal(double value, int decimals) {
    return static_cast<double>(RoundScaled(value, decimals)) / std::pow(10.0, decimals);
}

std::string FormatGrouped(double value, int minDigits) {
    const long long units = RoundScaled(value, 0);
    const unsigned long long magnitude = units < 0 ? -static_cast<unsigned long long>(units) : units;
    const std::string digits = Padded(magnitude, minDigits);
    std::string text = units < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits left after it:
        // "404692" gets one before index 3, giving "404,692".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string FormatDayMonthYear(int year, int month, int day) {
    static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1..12 gives an empty name. "%.*s" prints the string_view by its length, so
    // no terminating null is needed.
    const std::string_view name = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d %.*s %04d", day, static_cast<int>(name.size()), name.data(), year);
    return buffer;
}

std::string FormatClock(int hour, int minute, int second) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hour, minute, second);
    return buffer;
}

}  // namespace corvane::format
