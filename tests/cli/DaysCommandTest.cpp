#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Cli.h"
#include "core/SettingKeys.h"

using namespace corvane;

namespace {

struct CliRun {
    int status;
    std::string out, err;
};

CliRun Cli(SettingsStore& store, std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = cli::RunCli(args, store, out, err);
    return {status, out.str(), err.str()};
}

CliRun Cli(std::vector<std::string> args) {
    MemorySettingsStore store;
    return Cli(store, std::move(args));
}

const std::vector<std::string> kNewYork{"--lat", "40.7128", "--lon", "-74.006", "--zone", "-05:00", "--dst", "0",
                                        "--hemisphere", "N", "--time", "09:30"};

std::vector<std::string> With(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

nlohmann::json DaysJson(const std::string& from, const std::string& to) {
    const CliRun run = Cli(With({"days", from, to, "--format", "json"}, kNewYork));
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

}  // namespace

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
        SCOPED_TRACE(args[1] + " " + (args.size() > 2 ? args[2] : ""));
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.starts_with("corvane-cli days: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The last day of a five-year span from 29 February is the 28th.
    EXPECT_EQ(Cli({"days", "2004-02-29", "2009-02-28", "--format", "csv", "--time", "12:00"}).status, 0);
}

TEST(DaysCommand, EachRowIsTheDayCommandsObjectWithTheMonthsCategory) {
    const nlohmann::json days = DaysJson("2024-02-27", "2024-03-02");
    const CliRun month = Cli({"month", "2024-03", "--zone", "-05:00", "--dst", "0", "--json"});
    ASSERT_EQ(month.status, 0) << month.err;
    const std::string categories = nlohmann::json::parse(month.out)["categories"];
    for (nlohmann::json row : days) {
        const std::string date = row["date"];
        SCOPED_TRACE(date);
        const nlohmann::json category = row["category"];
        row.erase("category");
        const CliRun day = Cli(With({"day", date, "--json"}, kNewYork));
        ASSERT_EQ(day.status, 0) << day.err;
        EXPECT_EQ(row, nlohmann::json::parse(day.out));
        if (date.starts_with("2024-03")) {
            EXPECT_EQ(category["digit"], categories[static_cast<std::size_t>(std::stoi(date.substr(8)) - 1)] - '0');
        }
        const std::array<const char*, 4> names{"Highest", "Good", "Poor", "Lowest"};
        EXPECT_EQ(category["name"], names[category["digit"].get<std::size_t>() - 1]);
    }
}

TEST(DaysCommand, CsvQuotesAPlaceNameWithACommaAndAQuote) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, R"(Smith's "Point", Vic)");
    const CliRun run = Cli(store, {"days", "2006-03-15", "2006-03-16", "--format", "csv", "--zone", "+10:00", "--time", "12:00"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string header, first, second, extra;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_TRUE(header.starts_with("place,date,category_digit,category_name,sun_rise,")) << header;
    EXPECT_NE(header.find(",solunar_major1,solunar_major2,solunar_minor1,solunar_minor2,"), std::string::npos);
    EXPECT_TRUE(first.starts_with(R"("Smith's ""Point"", Vic",2006-03-15,)")) << first;
    // The worked example's day: a period caption holds no comma and stays bare.
    EXPECT_NE(first.find(",11:15 - 13:15,No Moon,05:18 - 06:18,17:53 - 18:53,"), std::string::npos) << first;
    EXPECT_TRUE(first.ends_with("\r"));
}

TEST(DaysCommand, TextIsOneRowPerDayWithItsCategoryAndPeriods) {
    const CliRun run = Cli({"days", "2006-03-14", "2006-03-16", "--lat", "-33.8667", "--lon", "151.2167", "--zone",
                         "+10:00", "--dst", "0", "--hemisphere", "S"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) {
        if (line.starts_with("2006-03-")) rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find("05:54 18:14 12:04"), std::string::npos) << rows[1];
    EXPECT_NE(rows[1].find("11:15 - 13:15   No Moon         05:18 - 06:18   17:53 - 18:53"), std::string::npos)
        << rows[1];
}
