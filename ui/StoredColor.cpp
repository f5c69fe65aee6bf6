/*
 * Packs and unpacks the stored colour integer; 0x0080FF, for example, unpacks as red 255, green
 * 128, blue 0, and packs back to the same value.
 */
#include "ui/StoredColor.h"

#include "core/SettingsModel.h"
#include "core/SwatchColors.h"

namespace corvane::ui {

QColor ColorFromStored(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int StoredFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

std::optional<QColor> ColorFromSetting(std::string_view text) {
    const std::optional<int> value = ColorValueOfSetting(text);
    if (!value) return std::nullopt;
    return ColorFromStored(*value);
}

}  // namespace corvane::ui
