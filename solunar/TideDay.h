#pragma once

// A day's tides from its midnight to the next on the clocks of its zone. The
// tide program takes one offset a run: it is asked from the day's 00:00 in
// the offset that makes 00:00 the day's first instant, for as many days of
// events as the day's real length needs (a day the clocks go back lasts 25
// hours), and each event it answers is read again on the clock in force at
// its own instant.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZoneInForce.h"

namespace corvane::solunar {

struct TideDayClock {
    Instant Start;         // the day's first instant
    Instant End;           // the next day's first instant
    UtcOffset RunOffset;   // the offset in which the day's 00:00 is Start
    int RunDays = 1;       // days of events to ask for, from Start
    int Minutes() const { return static_cast<int>((End - Start).count() / 60); }
};

// The clock of `days` days from `first`, taken as one span (Start of the
// first, End of the last).
TideDayClock TideDaysClockOf(const LocalDate& first, int days, const ZoneInForce& zone);

// A run's answer, asked with `clock` from `first`, cut into the answers of
// each of `days` days: the same first two lines, then the events from the
// day's first instant to the next day's, each line's date and time read on
// the clock in force at the event's instant. The program writes times to the
// nearest minute, so an event shown at the first minute of a day other than
// the first may be the previous day's: both days are then left without a
// text (nullopt), to be asked for alone. An event shown at the span's end
// when the run ends there too is the last day's, rounded up: it is shown at
// the day's last minute. Nothing at all when the answer is not a table of
// events placed in the run (an ERROR line, a date that cannot be read).
std::optional<std::vector<std::optional<std::string>>> SplitTideAnswer(std::string_view text, const LocalDate& first,
                                                                       int days, const TideDayClock& clock,
                                                                       const ZoneInForce& zone);

}  // namespace corvane::solunar
