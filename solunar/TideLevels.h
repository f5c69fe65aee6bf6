#pragma once

// The day's tide curve: levels (or current speeds) at 10-minute steps from
// the selected day's midnight, as the built-in tide program writes them
// beside its events. Another tide program writes no such file; the window
// then shows the table alone.
//
// File: a heading "Minutes,Height (m)" or "Minutes,Speed (knots)", then one
// "minutes after midnight,value" a line.

#include <string_view>
#include <vector>

namespace corvane::solunar {

inline constexpr int kMinutesPerDay = 1440;

struct TideLevel {
    int Minutes = 0;  // after the day's midnight, 0..1440
    double Value = 0;  // metres, or knots for a current
};

struct TideCurve {
    bool Current = false;
    std::vector<TideLevel> levels;  // rising minutes
};

// An empty curve when the text is not such a file; lines that do not read
// as a level, or do not move on in time, are passed over.
TideCurve ReadTideLevels(std::string_view fileText);

}  // namespace corvane::solunar
