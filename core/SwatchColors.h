#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/SettingsStore.h"

namespace corvane {

// Category colours as stored: 24-bit RGB integers with red in the low byte,
// best (index 0) to poorest.
using SwatchColorValues = std::array<int, 4>;

// The colour a stored text names, or nothing when it is not a whole number
// in 0..16777215 (surrounding spaces allowed).
std::optional<int> ColorValueOfSetting(std::string_view text);

// The main window's swatch colours at load: the first-run colours, replaced
// by the stored ones in order until one is not a colour.
SwatchColorValues LoadSwatchColorValues(const SettingsStore& store, SwatchColorValues colors);

}  // namespace corvane
