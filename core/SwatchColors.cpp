#include "core/SwatchColors.h"

#include "base/Numbers.h"
#include "core/SettingKeys.h"


namespace corvane {

std::optional<int> ColorValueOfSetting(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return ParseIntegerWithin(text, 0, 0xFFFFFF);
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
