#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/SettingsModel.h"

namespace corvane {

// Category colours as stored: 24-bit RGB integers with red in the low byte,
// best (index 0) to poorest.
using SwatchColorValues = std::array<int, 4>;

// The colour a stored text names, or nothing when it is not a whole number
// in 0..16777215 (surrounding spaces allowed).
std::optional<int> ColorValueOfSetting(std::string_view text);

// The main window's swatch colours at load: the given colours, replaced by
// the stored ones in order until a stored one is not a colour.
SwatchColorValues LoadSwatchColorValues(const SettingsModel& settings, SwatchColorValues colors);

}  // namespace corvane
