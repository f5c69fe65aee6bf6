/*
 * Reads swatch colours from the settings over the caller's current ones.
 */
#include "core/SwatchColors.h"

#include <charconv>

#include "core/SettingKeys.h"


namespace corvane {

std::optional<int> ColorValueOfSetting(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only spaces are trimmed and the whole text must be the number: " 255 " gives 255, "12ab" or
    // "" gives none.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < 0 || value > 0xFFFFFF) return std::nullopt;
    return value;
}

SwatchColorValues LoadSwatchColorValues(const SettingsModel& settings, SwatchColorValues colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::optional<int>& chosen = settings.Values().CategoryColors[i];
        if (chosen) {
            colors[i] = *chosen;
        } else if (settings.Holds(settings::kCategoryColor[i])) {
            break;  // stored, but not a colour
        }
    }
    return colors;
}

}  // namespace corvane
