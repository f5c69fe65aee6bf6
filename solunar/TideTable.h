#pragma once

// The Solunar Effect window's tide table as read from the tide program's
// output file, and the status texts shown under it. The window and the
// command line both show these texts as they are.

#include <string>
#include <string_view>
#include <vector>

namespace corvane::solunar {

inline constexpr const char* kGettingInformation = "Getting information...";
inline constexpr const char* kNoInformation = "No information available";
inline constexpr const char* kInformationUntil2037 = "Information until 2037";
inline constexpr const char* kWxtideNotInstalled = "WXTIDE32 Not Installed";

// A day of currents from midnight to midnight (25 hours on the day the
// clocks go back) holds up to ten or eleven events; the window shows them in
// groups of four, one group at a time.
inline constexpr std::size_t kTideTableRows = 12;
inline constexpr std::size_t kTideRowsShown = 4;

// What a record of the tide program's answer tells: high and low water are
// heights, every other event a current's speed.
enum class TideEventKind { HighWater, LowWater, Slack, MaxFlood, MaxEbb, OtherCurrent };

constexpr bool IsHeight(TideEventKind kind) {
    return kind == TideEventKind::HighWater || kind == TideEventKind::LowWater;
}

struct TideRow {
    int Minute = 0;  // of the local day, 0..1439
    TideEventKind Kind = TideEventKind::HighWater;
    double Value = 0;       // metres for high and low water, knots for a current event
    std::string OtherKind;  // an OtherCurrent event's own word, as the program wrote it
};

// What the table's rows measure, as its last row tells.
enum class TideMeasure { None, Height, Current };

struct TideTable {
    std::string WxtideDesc;  // station name, status text or the program's ERROR line
    TideMeasure Measure = TideMeasure::None;
    std::vector<TideRow> rows;  // in file order, at most kTideTableRows
    bool CurrentNext = false;   // a current event beyond the first four
};

// Reads the output file's text. A first line starting with "ERROR" is shown
// as it is; otherwise the station name is the text before its first comma,
// the second line is a heading, and every further line one event of seven
// fields (hour and minute fourth and fifth, height or speed sixth, type
// seventh). A first line without a comma gives kNoInformation; reading stops
// at an unreadable record (a clock reading outside 00:00..23:59 among them)
// or after twelve, keeping the rows read. Latin-1
// text is turned into UTF-8; UTF-8 passes as it is.
TideTable ReadTideTable(std::string_view fileText);

// The table for a run that answered nothing (did not start, failed without
// a file, or did not finish in time).
TideTable NoTideInformation();

// The table that stands when the program is not run: kWxtideNotInstalled
// without a program, kInformationUntil2037 after that year; empty when the
// program is to run.
std::string TideStatusWithoutRun(const std::string& wxtideExecutable, int year);

}  // namespace corvane::solunar
