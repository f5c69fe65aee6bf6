#include "astro/TimeText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace corvane::astro {
namespace {

// Minutes computed from a real number of hours carry binary noise (1.675 h is
// 40.4999999999999 minutes, not 40.5). Reading them to nine decimals first makes
// the rounding rules act on the value that was meant.
double SnapMinutes(double minutes) { return std::nearbyint(minutes * 1e9) / 1e9; }

std::string TwoDigits(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return buffer;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

long long ShownMinutes(double hours) {
    auto h = static_cast<long long>(std::floor(hours));
    double minutes = SnapMinutes((hours - std::floor(hours)) * 60);
    // The carry test rounds halves to even, the shown minutes round them away
    // from zero; they differ only on halves, and both carry at 60.
    if (std::nearbyint(minutes) == 60) {
        minutes = 0;
        h += 1;
    }
    return h * 60 + static_cast<long long>(std::round(minutes));
}

std::string FormatHoursMinutes(double hours) {
    const long long total = ShownMinutes(hours);
    const long long h = total >= 0 ? total / 60 : -((-total + 59) / 60);
    return TwoDigits(h) + ":" + TwoDigits(total - h * 60);
}

std::string FormatTruncatedHoursMinutes(double hours) {
    const double h = std::floor(hours);
    const double m = std::floor(SnapMinutes((hours - h) * 60));
    return TwoDigits(static_cast<long long>(h)) + ":" + TwoDigits(static_cast<long long>(m));
}

bool IsTimeText(std::string_view text) {
    return text.size() >= 2 && IsDigit(text[0]) && IsDigit(text[1]);
}

int HourOfText(std::string_view text) {
    return IsTimeText(text) ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
}

std::string CarrySixtyMinutes(std::string_view text) {
    if (!IsTimeText(text) || !text.ends_with("60")) return std::string(text);
    return TwoDigits(HourOfText(text) + 1) + ":00";
}

std::string CompassPoint(double azimuthDeg) {
    struct Range {
        double from, to;
        const char* point;
    };
    static constexpr std::array<Range, 17> kPoints{{
        {0, 11.24, "N"},         {11.25, 33.74, "NNE"},   {33.75, 56.24, "NE"},
        {56.25, 78.74, "ENE"},   {78.75, 101.24, "E"},    {101.25, 123.74, "ESE"},
        {123.75, 146.24, "SE"},  {146.25, 168.74, "SSE"}, {168.75, 191.24, "S"},
        {191.25, 213.74, "SSW"}, {213.75, 236.24, "SW"},  {236.25, 258.74, "WSW"},
        {258.75, 281.24, "W"},   {281.25, 303.74, "WNW"}, {303.75, 326.24, "NW"},
        {326.25, 348.74, "NNW"}, {348.75, 360, "N"},
    }};
    for (const Range& r : kPoints) {
        if (azimuthDeg >= r.from && azimuthDeg <= r.to) return r.point;
    }
    return "ERR";
}

}  // namespace corvane::astro
