#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>

#include "core/SettingsModel.h"

namespace corvane::ui {

// The four category colours, best (index 0) to poorest (index 3), as the
// swatches hold them.
using CategoryColors = std::array<QColor, 4>;

// The first-run colours: black, dark grey, light grey, white.
CategoryColors FirstRunColors();

// Reads "Best Color" .. "Poor Color" with each swatch's colour as fallback;
// a stored text that is not a colour stops the loading there.
void LoadStoredColors(const SettingsModel& settings, CategoryColors& colors);

bool IsColorInUse(const QColor& color, const CategoryColors& colors);

// A letter per category, best to poorest, drawn on its bars and swatch so
// that the categories can be told apart without colour.
using CategoryLetters = std::array<QString, 4>;

// The names' initials, upper-cased; the numbers 1..4 when two initials are
// alike or a name is empty, as a letter must single out its category.
CategoryLetters LettersOf(const std::array<QString, 4>& names);

// Black or white, whichever reads on `fill`.
QColor InkOn(const QColor& fill);

}  // namespace corvane::ui
