#pragma once

// The month's phases and day ratings as the calendar, the printed sheet and
// the command line write them.

#include <string>
#include <string_view>

#include "core/MonthPrediction.h"

namespace corvane::format {

// "Full Moon", "Last Quarter", "New Moon", "First Quarter".
std::string_view PhaseName(Phase phase);
// The phase's name, with " > Month" for the first phase after the month.
std::string MonthPhaseName(const MonthPhase& phase);
// The clock time of the phase, "HH:MM".
std::string PhaseTimeText(const MonthPhase& phase);
// "<" for a window moved a day earlier, ">" a day later, else empty.
std::string_view TimingMark(WindowShift shift);

// The table's form of an event, "PDDHHMM": phase letter, UT day, hour, minute.
std::string PhaseTableText(const PhaseEvent& event);

// '1' best .. '4' poorest; a day without a category counts as the poorest.
char CategoryDigit(const DayRating& rating);
// "B", "G", "F", or empty for the poorest category and a day without one.
std::string_view CategoryMark(const DayRating& rating);

}  // namespace corvane::format
