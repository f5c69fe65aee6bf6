/*
 * Turns the tide program's answer into a TideTable. The text is made UTF-8 and cut into lines, and
 * the first line decides between an ERROR line, no information and a station name. From the third
 * line on, each line is split into fields and read as one event until a line fails or twelve rows
 * are held. A second function gives the status that stands in for a run.
 */
#include "solunar/TideTable.h"

#include <cmath>
#include <optional>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"
#include "solunar/TideQuery.h"

namespace corvane::solunar {

namespace {

// Larger numbers are not heights, speeds or clock parts; refusing them keeps
// the arithmetic on them finite.
constexpr double kLargestNumber = 1e6;
// A record with fewer fields ends the reading.
constexpr std::size_t kRecordFields = 7;

// The tide program's answers carry the database's ISO-8859-1 names; an
// answer already in UTF-8 is kept as it is.
std::string Utf8Of(std::string_view text) {
    return files::IsValidUtf8(text) ? std::string(text) : files::Utf8FromLatin1(text);
}

// Empty lines are kept, so the heading and records keep their places. A final newline adds no
// empty line, and empty text gives no lines at all.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Comma-separated fields; blanks around a field are dropped and a field in
// double quotes may hold commas.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string_view field;
        if (i < line.size() && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            field = line.substr(i + 1, end - i - 1);
            i = end == line.size() ? end : end + 1;
            const std::size_t comma = line.find(',', i);
            i = comma == std::string_view::npos ? line.size() : comma;
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field = TrimBlanks(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(field);
        if (i >= line.size()) break;
        ++i;  // past the comma
    }
    return fields;
}

std::optional<double> Number(std::string_view text) {
    const std::optional<double> value = ParseDecimal(text, kHandWritten);
    if (!value || std::fabs(*value) >= kLargestNumber) return std::nullopt;
    return value;
}

// Any code outside these five is OtherCurrent, and ReadTideTable keeps the raw word in OtherKind.
TideEventKind KindOf(std::string_view type) {
    if (type == "H") return TideEventKind::HighWater;
    if (type == "L") return TideEventKind::LowWater;
    if (type == "S") return TideEventKind::Slack;
    if (type == "F") return TideEventKind::MaxFlood;
    if (type == "E") return TideEventKind::MaxEbb;
    return TideEventKind::OtherCurrent;
}

}  // namespace

TideTable NoTideInformation() { return TideTable{kNoInformation, TideMeasure::None, {}, false}; }

TideTable ReadTideTable(std::string_view fileText) {
    const std::string text = Utf8Of(fileText);
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty()) return NoTideInformation();
    const std::string_view first = lines.front();
    // Only the first five characters are compared, upper-cased, so "Error" and "error:" also count
    // as error lines.
    std::string upper(first.substr(0, 5));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "ERROR") return TideTable{std::string(first), TideMeasure::None, {}, false};
    const std::size_t comma = first.find(',');
    if (comma == std::string_view::npos) return NoTideInformation();

    TideTable table;
    table.WxtideDesc = std::string(first.substr(0, comma));
    // Index 2 skips the station line and the heading line. Blank lines are passed over and take no
    // row.
    for (std::size_t l = 2; l < lines.size(); ++l) {
        if (TrimBlanks(lines[l]).empty()) continue;
        if (table.rows.size() == kTideTableRows) break;
        const std::vector<std::string_view> fields = Fields(lines[l]);
        if (fields.size() < kRecordFields) break;
        const std::optional<double> hour = Number(fields[3]);
        const std::optional<double> minute = Number(fields[4]);
        const std::optional<double> value = Number(fields[5]);
        if (!hour || !minute || !value) break;

        // Fields are rounded, so an hour of 9.4 reads as 9, while 23.6 becomes 24 and ends the
        // reading.
        const long hourOfDay = std::lround(*hour);
        const long minuteOfHour = std::lround(*minute);
        if (hourOfDay < 0 || hourOfDay > 23 || minuteOfHour < 0 || minuteOfHour > 59) break;

        TideRow row;
        // For example, 13:05 gives 785.
        row.Minute = static_cast<int>(hourOfDay * 60 + minuteOfHour);
        row.Kind = KindOf(TrimBlanks(fields[6]));
        row.Value = *value;
        if (row.Kind == TideEventKind::OtherCurrent) row.OtherKind = std::string(fields[6]);
        if (IsHeight(row.Kind)) {
            table.Measure = TideMeasure::Height;
        } else {
            // CurrentNext marks a current event at index 4 or later, beyond the first group of
            // four shown. Measure is overwritten on each row, so the last row read decides it.
            if (table.rows.size() >= kTideRowsShown) table.CurrentNext = true;
            table.Measure = TideMeasure::Current;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// An empty result means the program is to be run.
std::string TideStatusWithoutRun(const std::string& wxtideExecutable, int year) {
    if (wxtideExecutable.empty()) return kWxtideNotInstalled;
    if (year > kLastTideYear) return kInformationUntil2037;
    return {};
}

}  // namespace corvane::solunar
