#pragma once

// The tides of a table's days from the tide program, waited for: the
// command line's tables and the printed calendar page share them.

#include <optional>
#include <string>
#include <vector>

#include "day/DayResult.h"

namespace corvane::day {

// The station whose tides the days show: the one named, else the place.
const std::string& TideStationOf(const DaySettings& settings);

// Each day's tide table from its midnight to the next, days being
// consecutive (see solunar::RunSpanTides). When the program
// stops answering, the days from the one it stalled on have no tides, and
// that day is given back.
std::optional<LocalDate> AddTableTides(std::vector<TableDay>& days, const DaySettings& settings);

}  // namespace corvane::day
