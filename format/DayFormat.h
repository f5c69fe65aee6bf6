#pragma once

// A day's sun, moon and solunar results written for people and programs:
// one writer per form, shared by the command line and (later) printing,
// reports and export.

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "base/CivilTime.h"
#include "core/UserSettings.h"
#include "solunar/Day.h"
#include "solunar/TideTable.h"

namespace corvane::format {

// Everything a day's forms show: the day and where and how it was computed.
struct DayResult {
    solunar::Day Day;
    double Latitude = 0;
    double Longitude = 0;
    UtcOffset Zone;        // in force at the day's noon
    std::string ZoneName;  // empty for a fixed offset
    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    solunar::SolunarLengths Lengths;
    // The day's tide table, when it was asked for.
    std::optional<solunar::TideTable> Tide;
    std::string LocationDesc;
};

// "YYYY-MM-DD".
std::string IsoDate(const LocalDate& date);

// The object WriteDayJson writes.
nlohmann::ordered_json DayJson(const DayResult& day);

// One line of JSON: the date, the place and zone, the sun's and moon's
// fields, the four periods, the tidal range and, when there is one, the tide
// table. Beside each caption, the value for programs: events and periods as
// ISO 8601 local times ("rise_at", "major1_at"), positions in degrees, the
// moon's age, distance and lit fraction as numbers.
void WriteDayJson(const DayResult& day, std::ostream& out);

// The Solunar Information window's fields and the periods as a page of text.
void WriteDayText(const DayResult& day, std::ostream& out);

}  // namespace corvane::format
