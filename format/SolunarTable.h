#pragma once

// Every day of a span with its category, sun and moon times and solunar
// periods, computed once and written as a table for people, spreadsheets,
// scripts or calendars. The command line and the window's export share it.

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonthPrediction.h"
#include "base/Result.h"
#include "format/DayFormat.h"

namespace corvane::format {

// What every day of a table shares: the place, zone, hemisphere, category
// names and phase settings, the period lengths and the time of day for the
// positions.
struct DaySettings {
    UserSettings Settings;
    solunar::SolunarLengths Lengths;
    int Hour = 12;
    int Minute = 0;
    int Second = 0;
    // The station whose tides the days show; empty for the place's own name.
    std::string TideStation;
};

// What the day is computed from: the settings, and the moon age and phases
// of `month` (the calendar's month of that date).
solunar::DayRequest DayRequestOf(const DaySettings& settings, const LocalDate& date, const MonthPrediction& month);

// The day at the settings' place, from the month the calendar predicts for it.
DayResult ComputeDayResult(const DaySettings& settings, const LocalDate& date);

struct TableDay {
    DayResult Result;
    int Category = 4;  // 1 best .. 4 poorest
    std::string CategoryName;
};

// The number of days from `from` to `to` inclusive; refuses a reversed span,
// one longer than five years, or dates outside 2001..2100.
Result<int> TableDayCount(const LocalDate& from, const LocalDate& to);

// Told the days done and the total after each day; returning false stops.
using TableProgress = std::function<bool(int done, int total)>;

// The span's days, or nothing when `progress` stopped it. The span must have
// passed TableDayCount.
std::optional<std::vector<TableDay>> ComputeTable(const DaySettings& settings, const LocalDate& from,
                                                  const LocalDate& to, const TableProgress& progress = {});

enum class TableFormat { Text, Csv, Json, Ics };
// "text", "csv", "json" or "ics".
std::optional<TableFormat> TableFormatNamed(std::string_view name);

// An aligned table for the terminal.
void WriteTableText(std::span<const TableDay> days, const DaySettings& settings, std::ostream& out);
// RFC 4180: a header row, then one row per day with one column per field.
void WriteTableCsv(std::span<const TableDay> days, const DaySettings& settings, std::ostream& out);
// An array of the day command's objects, each with its "category".
void WriteTableJson(std::span<const TableDay> days, std::ostream& out);
// RFC 5545: an all-day event per day and a timed event (in UT) per period,
// with UIDs made of the date, the event and the place, so that importing a
// table again replaces its events. `created` is the DTSTAMP.
void WriteTableIcs(std::span<const TableDay> days, const DaySettings& settings, Instant created, std::ostream& out);

void WriteTable(TableFormat format, std::span<const TableDay> days, const DaySettings& settings, Instant created,
                std::ostream& out);

}  // namespace corvane::format
