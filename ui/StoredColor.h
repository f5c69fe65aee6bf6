#pragma once

#include <QColor>
#include <optional>
#include <string_view>

namespace corvane::ui {

// Stored colours are 24-bit RGB integers with red in the low byte.
QColor ColorFromStored(int value);
int StoredFromColor(const QColor& color);

// The colour a stored text names, or nothing when it is not a whole number
// in 0..16777215.
std::optional<QColor> ColorFromSetting(std::string_view text);

}  // namespace corvane::ui
