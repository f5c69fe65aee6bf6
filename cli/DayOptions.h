#pragma once

// The options the day and days commands share: place, zone, hemisphere,
// time of day and the solunar period lengths, read over the user's settings.

#include <ostream>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "core/SettingsModel.h"
#include "format/SolunarTable.h"

namespace corvane::cli {

// The shared options followed by a command's own.
std::vector<KnownOption> DayOptionsWith(std::initializer_list<KnownOption> own);

// The usage lines of the shared options.
inline constexpr const char* kDayOptionsUsage =
    "[--lat DEG] [--lon DEG] [--tz ZONE | --zone +HH:MM [--dst 0|1]]\n"
    "        [--hemisphere N|S] [--time HH:MM[:SS]] [--major N] [--minor N] [--shift N]\n"
    "        [--location NAME] [--tides]";

// "YYYY-MM-DD" within the calendar's years.
Result<LocalDate> ReadDate(std::string_view text);

// Everything but the dates, from the settings and the arguments. --location
// picks a place as the Location window does (the place list, then the
// station list) with its coordinates, hemisphere, zone and nearest tide
// station, which the other options then override; a name neither lists is
// kept as the label and tide station, with a warning on `err`.
Result<format::DaySettings> ReadDaySettings(const ParsedArguments& parsed, const SettingsModel& stored,
                                            std::ostream& err);

// The day's tides from the tide program at the settings' station (--tides),
// each row in the offset in force at its time.
void AddTides(format::DayResult& day, const format::DaySettings& settings);
// The tides of every day of a span (days --tides); after a run that does
// not answer in time, the rest are not asked, and `err` is told once.
void AddSpanTides(std::vector<format::TableDay>& days, const format::DaySettings& settings, std::ostream& err);

}  // namespace corvane::cli
