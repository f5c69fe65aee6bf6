#pragma once

// Every day of a span with its category, sun and moon times and solunar
// periods (see day/DayComputation.h) written as a table for people,
// spreadsheets, scripts or calendars. The command line and the window's
// export share it.

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "day/DayResult.h"
#include "format/DayFormat.h"

namespace corvane::format {

enum class TableFormat { Text, Csv, Json, Ics };
// "text", "csv", "json" or "ics".
std::optional<TableFormat> TableFormatNamed(std::string_view name);

// An aligned table for the terminal.
void WriteTableText(std::span<const day::TableDay> days, const day::DaySettings& settings, std::ostream& out);
// RFC 4180: a header row, then one row per day with one column per field.
void WriteTableCsv(std::span<const day::TableDay> days, const day::DaySettings& settings, std::ostream& out);
// An array of the day command's objects, each with its "category".
void WriteTableJson(std::span<const day::TableDay> days, std::ostream& out);
// RFC 5545: an all-day event per day and a timed event (in UT) per period,
// with UIDs made of the date, the event and the place, so that importing a
// table again replaces its events. `created` is the DTSTAMP.
void WriteTableIcs(std::span<const day::TableDay> days, const day::DaySettings& settings, Instant created, std::ostream& out);

void WriteTable(TableFormat format, std::span<const day::TableDay> days, const day::DaySettings& settings, Instant created,
                std::ostream& out);

}  // namespace corvane::format
