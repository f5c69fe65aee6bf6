#pragma once

// Tide levels as the calculator's entry boxes hold them.

#include <string>
#include <string_view>

namespace corvane {

// The level a box's text stands for: the leading decimal number of the
// trimmed text (optional sign, digits, optional point and digits), 0 when
// the text does not start with one.
double LevelOfText(std::string_view text);

// A stored level as a box shows it again: its shortest decimal form, without
// the zero before the point of a value between -1 and 1 (".5").
std::string LevelText(double level);

// A row's average as the Average column shows it: at least one decimal and
// at most three, rounded half away from zero ("2.0", "2.125").
std::string AverageText(double average);

// What a box keeps of a typed or pasted text: digits, "." and "-".
std::string KeepLevelCharacters(std::string_view text);

}  // namespace corvane
