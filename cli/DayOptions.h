#pragma once

// The options the day, days and report commands share: the place options,
// hemisphere, time of day and the solunar period lengths, read over the
// user's settings.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/PlaceOptions.h"
#include "core/SettingsModel.h"
#include "format/SolunarTable.h"

namespace corvane::cli {

// The shared options followed by a command's own.
std::vector<KnownOption> DayOptionsWith(std::initializer_list<KnownOption> own);

// The usage lines of the shared options.
inline const std::string kDayOptionsUsage =
    std::string(kPlaceOptionsUsage) +
    "\n        [--hemisphere N|S] [--time HH:MM[:SS]] [--major N] [--minor N] [--shift N] [--tides]";

// "YYYY-MM-DD" within the calendar's years.
Result<LocalDate> ReadDate(std::string_view text);

// Everything but the dates, from the settings and the arguments: the place
// options (see ApplyPlaceOptions), then the others over them.
Result<day::DaySettings> ReadDaySettings(const ParsedArguments& parsed, const SettingsModel& stored);

// The station whose tides the place shows: its own, or the nearest tide
// station within 30 km of a listed town; the name itself when no list knows
// it (the tide program may).
std::string TideStationFor(const day::DaySettings& settings);

// The day's tides from the tide program at the place's station: its own, or
// the nearest tide station within 30 km of a listed town (--tides),
// each row in the offset in force at its time.
void AddTides(day::DayResult& day, const day::DaySettings& settings);
// The tides of every day of a span (days --tides); after a run that does
// not answer in time, the rest are not asked, and `err` is told once.
void AddSpanTides(std::vector<day::TableDay>& days, const day::DaySettings& settings, std::ostream& err);

}  // namespace corvane::cli
