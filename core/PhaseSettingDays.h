#pragma once

#include <array>
#include <string_view>

namespace corvane {

// The category (1 best .. 4 poorest) of each of the seven days of a phase
// setting, day 1 first; 0 for a day whose character is missing or is not a
// digit 1..4, so that an editor shows no category for it rather than guess.
std::array<int, 7> CategoriesOfSetting(std::string_view setting);

}  // namespace corvane
