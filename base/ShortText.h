#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text helpers shared by the logic modules.

namespace corvane {

// The text without its leading and trailing spaces and tabs.
std::string_view TrimBlanks(std::string_view text);

// A whole number with at least two digits: "07" for 7.
std::string TwoDigits(int value);

// The user's text in double quotes, control characters shown as "?", so that
// a message stays on one line.
std::string Quoted(std::string_view text);

// No control characters, which could break a line or rewrite what a
// terminal shows.
bool IsPrintable(std::string_view text);

// The fewest insertions, deletions and substitutions of one character that
// turn one text into the other (Levenshtein distance), for naming the known
// word nearest to a mistyped one.
std::size_t EditDistance(std::string_view from, std::string_view to);

}  // namespace corvane
