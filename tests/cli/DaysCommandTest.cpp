/*
 * Checks the CLI's days command, which prints one prediction row for each date in an inclusive
 * span, as text, JSON or CSV. Small helpers run the CLI against an in-memory settings store, add a
 * fixed New York location to the arguments, parse JSON output, and split CSV output into rows
 * keyed by header name. The tests cover span limits and one-line refusals. They also check that
 * each JSON row equals the day command's object plus a category, and that CSV quotes and
 * formula-guards a place name. The text row layout and the shape of CSV time, status and number
 * cells are checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Cli.h"
#include "core/SettingKeys.h"
#include "tests/support/CliRun.h"

using namespace corvane;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

// Takes the store by reference, so settings a test wrote beforehand are what the command sees.
CliRun Cli(SettingsStore& store, std::vector<std::string> args) {
    return RunCliWith(store, args);
}

CliRun Cli(std::vector<std::string> args) {
    // A fresh, empty store on every call, so nothing written by one run reaches the next.
    MemorySettingsStore store;
    return Cli(store, std::move(args));
}

// Location, zone, daylight saving, hemisphere and time are all given on the command line, so every
// test using this list sees the same place.
const std::vector<std::string> kNewYork{"--lat", "40.7128", "--lon", "-74.006", "--zone", "-05:00", "--dst", "0",
                                        "--hemisphere", "N", "--time", "09:30"};

// The head is taken by value and extended, so the caller's list is not changed; With({"days", a,
// b}, kNewYork) gives 3 + 12 = 15 arguments.
std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

nlohmann::json DaysJson(const std::string& from, const std::string& to) {
    const CliRun run = Cli(With({"days", from, to, "--format", "json"}, kNewYork));
    // A non-fatal check, because ASSERT_* can only be used in functions returning void; a failed
    // run is reported with its stderr.
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

// RFC 4180 rows as maps from the header's names, for the columns a
// spreadsheet reads.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& text) {
    // Starts with one row holding one empty cell, so the first character always has a cell to
    // append to.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character, and its second half is
            // skipped.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                rows.back().back() += '"';
                ++i;
            } else if (c == '"') {
                // A lone quote closes the field; characters after it up to the next comma are
                // still appended by the last branch.
                quoted = false;
            } else {
                rows.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            // A new row is opened only when text follows, so output ending in CRLF gives no empty
            // last row; "a,b\r\n1,2\r\n" gives two rows.
            if (i + 1 < text.size()) rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    std::vector<std::map<std::string, std::string>> named;
    // Row 0 is the header; each later row is keyed by its names, and a width mismatch is flagged
    // but read only up to the shorter width.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c) row[rows[0][c]] = rows[r][c];
        named.push_back(std::move(row));
    }
    return named;
}

bool EndsWith(const std::string& name, std::initializer_list<const char*> ends) {
    // True when the name ends with any of the given suffixes; an empty list gives false.
    return std::any_of(ends.begin(), ends.end(), [&](const char* end) { return name.ends_with(end); });
}

}  // namespace

// The span is inclusive at both ends: 2004 to 2008 is 366 + 365 + 365 + 365 + 366 = 1827 days, and
// February 2024 has 29.
TEST(DaysCommand, SpanEdges) {
    const struct {
        const char* from;
        const char* to;
        std::size_t rows;
        const char* last;
    } cases[] = {
        {"2006-03-15", "2006-03-15", 1, "2006-03-15"},  // one day
        {"2024-02-01", "2024-02-29", 29, "2024-02-29"},  // a leap February
        {"2006-12-31", "2007-01-01", 2, "2007-01-01"},   // across the year, two months' ratings
        {"2100-12-30", "2100-12-31", 2, "2100-12-31"},   // the calendar's last day
        {"2004-01-01", "2008-12-31", 1827, "2008-12-31"},  // five whole years, two of them leap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        const nlohmann::json days = DaysJson(c.from, c.to);
        // Fatal, so front and back are never read from an array of the wrong size.
        ASSERT_EQ(days.size(), c.rows);
        EXPECT_EQ(days.front()["date"], c.from);
        EXPECT_EQ(days.back()["date"], c.last);
    }
}

TEST(DaysCommand, RefusesBadSpansWithOneLine) {
    const std::vector<std::vector<std::string>> cases{
        {"days", "2006-03-15"},                              // one date
        {"days", "2006-03-15", "2006-03-14"},                // reversed
        {"days", "2004-02-29", "2009-03-01"},                // five years and a day
        {"days", "2100-12-31", "2101-01-01"},                // past the calendar
        {"days", "2000-12-31", "2001-01-01"},                // before it
        {"days", "2006-02-29", "2006-03-01"},                // no such day
        {"days", "2006-3-1", "2006-03-02"},                  // syntax
        {"days", "2006-03-01", "2006-03-02", "--format", "xml"},
        {"days", "2006-03-01", "2006-03-02", "--lat", "91"},
    };
    for (const auto& args : cases) {
        // The one-date case has no second argument, so the trace shows an empty string in its
        // place.
        SCOPED_TRACE(args[1] + " " + (args.size() > 2 ? args[2] : ""));
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2);
        // A refusal writes nothing to standard output, and exactly one newline-ended line to
        // standard error.
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.starts_with("corvane-cli days: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The last day of a five-year span from 29 February is the 28th.
    EXPECT_EQ(Cli({"days", "2004-02-29", "2009-02-28", "--format", "csv", "--time", "12:00"}).status, 0);
}

TEST(DaysCommand, EachRowIsTheDayCommandsObjectWithTheMonthsCategory) {
    // The span crosses from a leap February into March, so rows come from both months.
    const nlohmann::json days = DaysJson("2024-02-27", "2024-03-02");
    // The month command is given the same zone and daylight saving as kNewYork, so its category
    // string applies to these dates.
    const CliRun month = Cli({"month", "2024-03", "--zone", "-05:00", "--dst", "0", "--json"});
    ASSERT_EQ(month.status, 0) << month.err;
    const std::string categories = nlohmann::json::parse(month.out)["categories"];
    // Each row is copied, so erasing its category leaves days unchanged; the rest must equal the
    // day command's JSON for the same date.
    for (nlohmann::json row : days) {
        const std::string date = row["date"];
        SCOPED_TRACE(date);
        const nlohmann::json category = row["category"];
        row.erase("category");
        const CliRun day = Cli(With({"day", date, "--json"}, kNewYork));
        ASSERT_EQ(day.status, 0) << day.err;
        EXPECT_EQ(row, nlohmann::json::parse(day.out));
        if (date.starts_with("2024-03")) {
            // The month's categories are one digit character per day: for 2024-03-02, stoi("02") -
            // 1 gives index 1, and subtracting '0' gives the digit.
            EXPECT_EQ(category["digit"], categories[static_cast<std::size_t>(std::stoi(date.substr(8)) - 1)] - '0');
        }
        const std::array<const char*, 4> names{"Highest", "Good", "Poor", "Lowest"};
        // Digits 1 to 4 name the categories from Highest down to Lowest; February rows are checked
        // only this way.
        EXPECT_EQ(category["name"], names[category["digit"].get<std::size_t>() - 1]);
    }
}

TEST(DaysCommand, CsvQuotesAPlaceNameWithACommaAndAQuote) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, R"(Smith's "Point", Vic)");
    // This store sets only the place name, and the span of two dates gives a header line and two
    // data lines.
    const CliRun run = Cli(store, {"days", "2006-03-15", "2006-03-16", "--format", "csv", "--zone", "+10:00", "--time", "12:00"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string header, first, second, extra;
    // getline splits on LF, so each line keeps the CR of its CRLF ending, as the last check
    // expects.
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_TRUE(header.starts_with("place,date,utc_offset,category_digit,category_name,sun_rise,sun_rise_status,"))
        << header;
    EXPECT_TRUE(first.starts_with(R"("Smith's ""Point"", Vic",2006-03-15,+10:00,)")) << first;
    EXPECT_TRUE(first.ends_with("\r"));
}

// A place a spreadsheet would run as a formula is guarded; the negative offset stays a value.
TEST(DaysCommand, CsvGuardsATextASpreadsheetWouldRun) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, "=HYPERLINK(\"http://x\",\"Bay\")");
    const CliRun run = Cli(store, {"days", "2006-03-15", "2006-03-15", "--format", "csv", "--zone", "-05:00",
                                   "--time", "12:00"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The match starts after a CRLF, so the guarded place must open a data row as its first
    // column, and the apostrophe sits inside the quoted field.
    EXPECT_NE(run.out.find("\r\n\"'=HYPERLINK(\"\"http://x\"\",\"\"Bay\"\")\",2006-03-15,-05:00,"), std::string::npos)
        << run.out;
}

TEST(DaysCommand, TextIsOneRowPerDayWithItsCategoryAndPeriods) {
    // A Sydney latitude and longitude in the southern hemisphere at +10:00, with no --time,
    // produce the text layout.
    const CliRun run = Cli({"days", "2006-03-14", "2006-03-16", "--lat", "-33.8667", "--lon", "151.2167", "--zone",
                         "+10:00", "--dst", "0", "--hemisphere", "S"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        // Only lines starting with a date are rows, so headings and other lines are ignored.
        if (line.starts_with("2006-03-")) rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 3u);
    // rows[1] is 2006-03-15. Its second major window shows as "No Moon", as the CSV case below has
    // major2_status none for the same place and day.
    EXPECT_NE(rows[1].find("05:54 18:14 12:04"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("11:10 - 13:10   No Moon         05:18 - 06:18   17:53 - 18:53"), std::string::npos)
        << rows[1];
}

// A spreadsheet's reading: times as HH:MM or empty with a status saying why,
// numbers that parse as numbers, no captions made for the windows.
TEST(DaysCommand, CsvCellsAreTimesAndNumbersWithAStatusWhereThereIsNone) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::map<std::string, std::string> cells;
    } cases[] = {
        {"a day without a moonrise",
         {"2006-03-24", "--lat", "-33.8667", "--lon", "151.2167", "--zone", "+10:00", "--dst", "0"},
         {{"moon_rise", ""}, {"moon_rise_status", "no rise"}, {"moon_set_status", "sets"}, {"utc_offset", "+10:00"}}},
        {"a day the moon does not transit, the worked example's",
         {"2006-03-15", "--lat", "-33.8667", "--lon", "151.2167", "--zone", "+10:00", "--dst", "0"},
         {{"moon_transit", ""}, {"moon_transit_status", "no transit"}, {"moon_age_days", "15"},
          {"major1_start", "11:10"}, {"major1_end", "13:10"}, {"major1_status", ""}, {"major2_start", ""},
          {"major2_status", "none"}, {"minor1_start", "05:18"}, {"minor2_end", "18:53"}}},
        {"a polar day",
         {"2026-06-21", "--lat", "78.2232", "--lon", "15.6267", "--zone", "+01:00", "--dst", "0"},
         {{"sun_rise", ""}, {"sun_rise_status", "always up"}, {"sun_set", ""}, {"sun_set_status", "always up"},
          {"civil_rise_status", "always up"}, {"minor1_status", "starts the day before"}}},
        {"a polar night", {"2026-12-21", "--lat", "78.2232", "--lon", "15.6267", "--zone", "+01:00", "--dst", "0"},
         {{"sun_rise_status", "always down"}, {"sun_set", ""}, {"sun_transit", ""}}},
        {"the day the clocks go forward in London",
         {"2026-03-29", "--lat", "51.5", "--lon", "-0.12", "--tz", "Europe/London"},
         {{"utc_offset", "+01:00"}, {"sun_rise", "06:43"}, {"sun_rise_status", "rises"}, {"sun_set", "19:29"}}},
    };
    // Accepts hours 00 to 24 and minutes 00 to 59.
    const std::regex clock("([01][0-9]|2[0-4]):[0-5][0-9]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's date is both ends of the span, so the output holds exactly one data row; the
        // remaining options follow.
        std::vector<std::string> args{"days", c.args[0], c.args[0], "--format", "csv"};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto rows = CsvRows(run.out);
        ASSERT_EQ(rows.size(), 1u);
        const std::map<std::string, std::string>& row = rows[0];
        // Only the listed cells are checked exactly; the loop after it applies general rules to
        // every column.
        for (const auto& [name, value] : c.cells) {
            ASSERT_TRUE(row.contains(name)) << name;
            EXPECT_EQ(row.at(name), value) << name;
        }
        for (const auto& [name, value] : row) {
            SCOPED_TRACE(name + " = " + value);
            EXPECT_EQ(name.find("altitude"), std::string::npos);
            EXPECT_EQ(name.find("picture"), std::string::npos);
            // Window columns keep their status in major1_status and similar names, not in name +
            // "_status". The pairing check below therefore applies only to events such as sun_rise
            // with sun_rise_status.
            if (EndsWith(name, {"_rise", "_set", "_transit", "_start", "_end"})) {
                EXPECT_TRUE(value.empty() || std::regex_match(value, clock));
                // An empty time has a status, an event that happens says so.
                if (row.contains(name + "_status")) {
                    const std::string& status = row.at(name + "_status");
                    const bool happens = status == "rises" || status == "sets" || status == "transits";
                    // Only rises, sets and transits go with a time; any other status, such as
                    // always up or no rise, needs an empty cell.
                    EXPECT_EQ(happens, !value.empty()) << status;
                }
            }
            if (EndsWith(name, {"_days", "_km", "_digit", "_gauge"})) {
                std::size_t used = 0;
                // The whole cell must be consumed, so "15" passes but "15 days" or an empty cell
                // fails.
                EXPECT_NO_THROW((void)std::stod(value, &used));
                EXPECT_EQ(used, value.size());
            }
        }
    }
}
