/*
 * Keeps settings in a map for the in-memory store and converts stored texts to and from numbers.
 */
#include "core/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace corvane {

std::string MemorySettingsStore::ReadSetting(std::string_view section, std::string_view key,
                                             std::string_view fallback) const {
    const auto found = values_.find(std::pair{std::string(section), std::string(key)});
    return found == values_.end() ? std::string(fallback) : found->second;
}

void MemorySettingsStore::WriteSetting(std::string_view section, std::string_view key,
                                       std::string_view text) {
    values_[std::pair{std::string(section), std::string(key)}] = std::string(text);
}

double SettingToReal(std::string_view text) { return ParseDecimal(text, kHandWritten).value_or(0); }

int SettingToInt(std::string_view text) {
    // Rounds before range-checking, so "2.5" reads as 3 and "-2.5" as -3; a value beyond int's
    // range reads as 0 instead of reaching a cast that could not hold it.
    const double rounded = std::round(SettingToReal(text));
    if (rounded > std::numeric_limits<int>::max() || rounded < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(rounded);
}

std::string IntToSetting(long long value) { return std::to_string(value); }

std::string RealToSetting(double value) {
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back as the same double, such
    // as "151.2167"; any conversion error writes "0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace corvane
