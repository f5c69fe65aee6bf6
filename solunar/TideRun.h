#pragma once

// A day's answer of the tide program, read from what it wrote: the table of
// the day's events and the curve of its levels.

#include <optional>
#include <string>

#include "core/ZoneInForce.h"
#include "solunar/TideLevels.h"
#include "solunar/TideTable.h"

namespace corvane::solunar {

// A program that has not finished by then is ended and counts as no answer.
inline constexpr int kTideTimeoutMs = 15000;

// The most days one run is asked for (the tide program's -text limit).
inline constexpr int kMostTideRunDays = 31;

struct TideAnswer {
    TideTable table;
    TideCurve curve;  // empty when the program wrote no levels
};

// The answer for `date` of a run asked as TideDayClockOf(date, 1, zone)
// says, from the text and levels files it wrote (nothing for a file it did
// not write): the day's events and levels from its midnight to the next,
// the events on the clock of their instants (see SplitTideAnswer), the
// levels in real minutes with the day's clock changes; kNoInformation
// without a text.
TideAnswer ReadTideAnswer(const std::optional<std::string>& text, const std::optional<std::string>& levels,
                          const LocalDate& date, const ZoneInForce& zone);

}  // namespace corvane::solunar
