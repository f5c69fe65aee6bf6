#include "base/ShortText.h"

#include <algorithm>
#include <cstdio>

namespace corvane {

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

namespace {

bool IsControl(char c) {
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

}  // namespace corvane
