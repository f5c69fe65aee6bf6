#pragma once

// The hour and minute chosen in the Solunar Time window, stepped one unit at
// a time with wrap-around: the hour runs 00..24 (24 is the midnight that
// ends the day and allows only minute 00), the minute 00..59.

namespace corvane::solunar {

struct SolunarClock {
    int Hrs = 0;   // 0..24
    int Mins = 0;  // 0..59, 0 when Hrs is 24
};

enum class Step { Up, Down };

SolunarClock StepHour(SolunarClock clock, Step step);
// Ignored while the hour is 24.
SolunarClock StepMinute(SolunarClock clock, Step step);

}  // namespace corvane::solunar
