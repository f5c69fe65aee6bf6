/*
 * Steps the window's hour or minute by one with wrap-around, keeping 24:00 the only reading in
 * hour 24.
 */
#include "solunar/SolunarTimeStepping.h"

namespace corvane::solunar {

SolunarClock StepHour(SolunarClock clock, Step step) {
    clock.Hrs += step == Step::Up ? 1 : -1;
    if (clock.Hrs > 24) clock.Hrs = 0;
    // Stepping down from 00:30 wraps to 24, and the next line sets the minute to 00.
    if (clock.Hrs < 0) clock.Hrs = 24;
    if (clock.Hrs == 24) clock.Mins = 0;
    return clock;
}

SolunarClock StepMinute(SolunarClock clock, Step step) {
    if (clock.Hrs == 24) return clock;
    clock.Mins += step == Step::Up ? 1 : -1;
    if (clock.Mins > 59) clock.Mins = 0;
    if (clock.Mins < 0) clock.Mins = 59;
    return clock;
}

}  // namespace corvane::solunar
