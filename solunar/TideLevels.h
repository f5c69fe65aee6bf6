#pragma once

// The day's tide curve: levels (or current speeds) at 10-minute steps of
// real time from the selected day's midnight, as the built-in tide program
// writes them beside its events. Another tide program writes no such file;
// the window then shows the table alone.
//
// File: a heading "Minutes,Height (m)" or "Minutes,Speed (knots)", then one
// "minutes after the run's start,value" a line.

#include <string_view>
#include <vector>

namespace corvane::solunar {

inline constexpr int kMinutesPerDay = 1440;

struct TideLevel {
    int Minutes = 0;   // real minutes after the day's first instant
    double Value = 0;  // metres, or knots for a current
};

// The clocks moving during the day: at that many real minutes after the
// day's first instant, by ShiftMinutes (60 forward, -60 back).
struct ClockShift {
    int RealMinute = 0;
    int ShiftMinutes = 0;
};

struct TideCurve {
    bool Current = false;
    std::vector<TideLevel> levels;  // rising minutes
    int DayMinutes = kMinutesPerDay;  // the day's real length: 1380 or 1500 where the clocks change
    std::vector<ClockShift> Shifts;
};

// The most minutes a levels file gives (a run of the most days asked).
inline constexpr int kMostLevelMinutes = 31 * kMinutesPerDay;

// An empty curve when the text is not such a file; lines that do not read
// as a level, or do not move on in time, are passed over.
TideCurve ReadTideLevels(std::string_view fileText);

}  // namespace corvane::solunar
