#pragma once

// A table day as named cells a spreadsheet reads: each number and clock time
// in a cell of its own, an empty time with a status beside it where the
// event does not happen, and no captions made for the windows.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/SolunarTable.h"

namespace corvane::format {

struct NamedCell {
    std::string Name;
    std::string Value;
};

// How many groups of tide cells every row gets, so that all rows have the
// same columns: the most tide events any day of the span has; nothing when
// no day asked for tides.
std::optional<std::size_t> TideGroupsOf(std::span<const day::TableDay> days);

// The day's cells in column order: the place, date, offset, category, the
// sun's and moon's events with their statuses, the moon's age, phase and
// distance, the four periods, the tidal range and, with tide groups, the
// station and that many tide events.
std::vector<NamedCell> SpreadsheetRow(const day::TableDay& day, const std::string& place,
                                      std::optional<std::size_t> tideGroups);

}  // namespace corvane::format
