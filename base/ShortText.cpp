/*
 * Small text helpers: blank trimming, two-digit numbers, control-safe quoting and an edit
 * distance.
 */
#include "base/ShortText.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace corvane {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // An all-blank text gives an empty view.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string TwoDigits(int value) {
    char buffer[16];
    // "%02d" only pads: 123 stays "123" and -5 gives "-5".
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

namespace {

bool IsControl(char c) {
    // The unsigned cast keeps bytes of 0x80 and above, as in UTF-8, from counting as controls
    // where char is signed.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) quoted += IsControl(c) ? '?' : c;
    return quoted + "\"";
}

bool IsPrintable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), IsControl);
}

std::size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    // One row holds the distances from the first i characters of from to each prefix of to, and
    // diagonal keeps the previous row's j-1 entry; "cat" to "cut" gives 1.
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

}  // namespace corvane
