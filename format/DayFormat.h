#pragma once

// A day's sun, moon and solunar results written for people and programs:
// one writer per form, shared by the command line and (later) printing,
// reports and export.

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "day/DayResult.h"

namespace corvane::format {

// The object WriteDayJson writes.
nlohmann::ordered_json DayJson(const day::DayResult& day);

// One line of JSON: the date, the place and zone, the sun's and moon's
// fields, the four periods, the tidal range and, when there is one, the tide
// table. Beside each caption, the value for programs: events and periods as
// ISO 8601 local times ("rise_at", "major1_at"), positions in degrees, the
// moon's age, distance and lit fraction as numbers.
void WriteDayJson(const day::DayResult& day, std::ostream& out);

// The Solunar Information window's fields and the periods as a page of text.
void WriteDayText(const day::DayResult& day, std::ostream& out);

}  // namespace corvane::format
