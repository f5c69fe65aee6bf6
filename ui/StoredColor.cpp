#include "ui/StoredColor.h"

#include <charconv>

#include "core/SettingsStore.h"

namespace corvane::ui {

QColor ColorFromStored(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int StoredFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

std::string ColorToSetting(const QColor& color) { return IntToSetting(StoredFromColor(color)); }

std::optional<QColor> ColorFromSetting(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < 0 || value > 0xFFFFFF) return std::nullopt;
    return ColorFromStored(value);
}

}  // namespace corvane::ui
