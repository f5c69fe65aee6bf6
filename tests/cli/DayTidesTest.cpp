#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ZoneInForce.h"
#include "solunar/TideRunner.h"
#include "core/CompanionPrograms.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "tests/support/CliRun.h"
#include "tests/support/ProcessEnded.h"

using namespace corvane;

namespace {

namespace fs = std::filesystem;

struct DayRun {
    int status;
    nlohmann::json json;
    std::string err;
};

// `storedPlace`, when given, is the place's name as a settings file may hold
// it, which no list need know.
DayRun Day(std::vector<std::string> args, const std::string& storedPlace = "") {
    args.insert(args.begin(), "day");
    args.push_back("--json");
    MemorySettingsStore store;
    if (!storedPlace.empty()) settings::Write(store, settings::kLocationDesc, storedPlace);
    const testing_support::CliRun run = testing_support::RunCliWith(store, args);
    return {run.status, run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json(), run.err};
}

const std::vector<std::string> kSeattle{"--location", "Seattle, Puget Sound, Washington", "--zone", "-08:00",
                                        "--dst", "0", "--lat", "47.6026", "--lon", "-122.3393", "--time", "12:00"};

std::vector<std::string> Seattle(const std::string& date, std::initializer_list<std::string> more = {}) {
    std::vector<std::string> args{date};
    args.insert(args.end(), kSeattle.begin(), kSeattle.end());
    args.insert(args.end(), more);
    return args;
}

// Another tide program for the test's duration.
class OtherTideProgram {
public:
    explicit OtherTideProgram(const std::string& body)
        : script_(fs::temp_directory_path() / ("corvane-cli-tide-" + std::to_string(::getpid()) + ".sh")) {
        std::ofstream(script_) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(script_, fs::perms::owner_all);
        ::setenv(kTideProgramVariable, script_.c_str(), 1);
    }
    ~OtherTideProgram() {
        ::unsetenv(kTideProgramVariable);
        fs::remove(script_);
    }

private:
    fs::path script_;
};

}  // namespace

TEST(DayTides, TheWindowsTableAndTheTidalRangeAsJson) {
    const DayRun run = Day(Seattle("2006-03-15", {"--tides"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.json["tidal_range"], nlohmann::json::parse(R"({"text":"Decreasing Tidal Range","gauge":11})"));
    EXPECT_EQ(run.json["tide"], nlohmann::json::parse(R"({"desc":"Seattle","heading":"Height","rows":[
        {"time":"05:19","height":"3.43m / 11.25ft","type":"H","kind":"high","height_m":3.43},
        {"time":"11:30","height":"0.93m / 3.05ft","type":"L","kind":"low","height_m":0.93},
        {"time":"17:20","height":"3.03m / 9.94ft","type":"H","kind":"high","height_m":3.03},
        {"time":"23:19","height":"0.75m / 2.46ft","type":"L","kind":"low","height_m":0.75}]})"));

    const DayRun withoutTides = Day(Seattle("2006-03-14"));
    ASSERT_EQ(withoutTides.status, 0) << withoutTides.err;
    EXPECT_FALSE(withoutTides.json.contains("tide"));
    EXPECT_EQ(withoutTides.json["tidal_range"]["gauge"], 7);
}

TEST(DayTides, WhatTheTableCannotShowIsTheWindowsStatusText) {
    {
        const OtherTideProgram failing("exit 3");
        const DayRun run = Day(Seattle("2006-03-15", {"--tides"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.json["tide"], nlohmann::json::parse(R"({"desc":"No information available","heading":"","rows":[]})"));
    }
    const DayRun late = Day(Seattle("2038-01-20", {"--tides"}));
    ASSERT_EQ(late.status, 0) << late.err;
    EXPECT_EQ(late.json["tide"]["desc"], "Information until 2037");

    // Typed, such a name is refused; stored, the tide program is asked for it.
    EXPECT_EQ(Day({"2006-03-15", "--location", "Nowhere At All", "--tides"}).status, 2);
    const DayRun unknown = Day({"2006-03-15", "--tides"}, "Nowhere At All");
    ASSERT_EQ(unknown.status, 0) << unknown.err;
    EXPECT_EQ(unknown.json["tide"]["desc"], "ERROR: no tide station is named \"Nowhere At All\"");
    EXPECT_TRUE(unknown.json["tide"]["rows"].empty());

    // A near miss: the closest names, one of them the station meant.
    const DayRun mistyped = Day({"2006-03-15", "--tides"}, "Seatle, Puget Sound, Washington");
    ASSERT_EQ(mistyped.status, 0) << mistyped.err;
    EXPECT_EQ(mistyped.json["tide"]["desc"].get<std::string>().rfind("ERROR", 0), 0u);
    EXPECT_NE(mistyped.err.find("the closest names:"), std::string::npos) << mistyped.err;
    EXPECT_NE(mistyped.err.find("\"Seattle, Puget Sound, Washington\""), std::string::npos) << mistyped.err;
    EXPECT_NE(mistyped.err.find("corvane-cli stations TEXT"), std::string::npos) << mistyped.err;
}

// Each kind of station's events as --location names it, in UTC: reference
// and subordinate, heights and currents, and (as the stored place, since a
// typed name must be listed) a current's record at a depth the station list
// does not hold, which must reach the tide program as stored rather than as
// the listed depth. Taken from a build before names
// were looked up by their own part and country. The subordinate stations'
// 22 September were checked by hand against their database offsets on their
// references' events: Smith Island heights are Port Townsend (Point Hudson)'s
// with high water -0:13, low water -0:25, both x0.83; the 1.4 miles SSW
// current is Point Wilson, 1.6 mi. NE (Depth 20.9ft)'s with flood +0:14 x0.25,
// ebb +0:30 x0.28, slack before flood +0:33 and before ebb +0:03.
TEST(DayTides, EachKindOfStationAsNamed) {
    struct Row {
        const char* time;
        const char* type;
        double value;  // metres or knots
    };
    const struct {
        const char* location;
        const char* date;
        std::vector<Row> rows;
    } cases[] = {
        {"Seattle, Puget Sound, Washington", "2003-09-22",
         {{"04:45", "L", 2.05}, {"08:52", "H", 2.59}, {"15:39", "L", 0.09}, {"23:19", "H", 3.27}}},
        {"Seattle, Puget Sound, Washington", "2003-09-23",
         {{"05:07", "L", 1.83}, {"09:50", "H", 2.76}, {"16:28", "L", -0.02}, {"23:43", "H", 3.35}}},
        {"Smith Island, Strait of Juan de Fuca, Washington", "2003-09-22",
         {{"03:34", "L", 1.54}, {"07:10", "H", 1.65}, {"14:21", "L", 0.03}, {"22:51", "H", 2.06}}},
        {"Smith Island, Strait of Juan de Fuca, Washington", "2003-09-23",
         {{"03:41", "L", 1.42}, {"08:24", "H", 1.71}, {"15:08", "L", -0.01}, {"23:11", "H", 2.07}}},
        {"Lawrence Point, Orcas Island, 1.3 nm NE of (Depth 89.2ft), Washington Current", "2003-09-22",
         {{"02:13", "S", 0}, {"03:40", "E", -0.14}, {"14:35", "E", -1.76}, {"17:48", "S", 0}, {"21:20", "F", 2.18}}},
        {"Lawrence Point, Orcas Island, 1.3 nm NE of (Depth 89.2ft), Washington Current", "2003-09-23",
         {{"02:34", "S", 0},
          {"04:08", "E", -0.22},
          {"05:53", "S", 0},
          {"08:21", "F", 0.22},
          {"10:05", "S", 0},
          {"15:24", "E", -1.97},
          {"18:39", "S", 0},
          {"22:08", "F", 2.23}}},
        {"Smith Island, 1.4 miles SSW of, Strait of Juan de Fuca, Washington Current", "2003-09-22",
         {{"02:33", "E", -0.51},
          {"06:07", "S", 0},
          {"07:26", "F", 0.15},
          {"08:52", "S", 0},
          {"13:18", "E", -0.97},
          {"16:55", "S", 0},
          {"19:56", "F", 0.85},
          {"23:30", "S", 0}}},
        {"Smith Island, 1.4 miles SSW of, Strait of Juan de Fuca, Washington Current", "2003-09-23",
         {{"03:01", "E", -0.64},
          {"06:32", "S", 0},
          {"08:12", "F", 0.28},
          {"10:01", "S", 0},
          {"14:13", "E", -1.06},
          {"17:43", "S", 0},
          {"20:36", "F", 0.95}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + c.date);
        const bool listed = std::string_view(c.location).find("Depth 89.2ft") == std::string_view::npos;
        const DayRun run = listed ? Day({c.date, "--location", c.location, "--tz", "UTC", "--time", "12:00", "--tides"})
                                  : Day({c.date, "--tz", "UTC", "--time", "12:00", "--tides"}, c.location);
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json& rows = run.json["tide"]["rows"];
        ASSERT_EQ(rows.size(), c.rows.size()) << rows;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["time"].get<std::string>(), c.rows[i].time) << i;
            EXPECT_EQ(rows[i]["type"].get<std::string>(), c.rows[i].type) << i;
            const double value = rows[i].contains("speed_knots") ? rows[i]["speed_knots"].get<double>()
                                                                 : rows[i]["height_m"].get<double>();
            EXPECT_DOUBLE_EQ(value, c.rows[i].value) << i;
        }
    }
}

TEST(DayTides, StationsByNameOrNearAPoint) {
    MemorySettingsStore store;
    const auto run = [&store](std::vector<std::string> args) {
        args.insert(args.begin(), "stations");
        return testing_support::RunCliWith(store, args);
    };
    const testing_support::CliRun byName = run({"seattle, puget"});
    ASSERT_EQ(byName.status, 0) << byName.err;
    EXPECT_NE(byName.out.find("tide    Seattle, Puget Sound, Washington\n"), std::string::npos) << byName.out;

    const testing_support::CliRun nearPoint = run({"--near", "47.6026,-122.3393", "--json"});
    ASSERT_EQ(nearPoint.status, 0) << nearPoint.err;
    const nlohmann::json near = nlohmann::json::parse(nearPoint.out);
    ASSERT_GT(near.size(), 10u);
    EXPECT_LE(near[0]["distanceKm"].get<double>(), 2.0) << near[0];
    EXPECT_LE(near[0]["distanceKm"], near[1]["distanceKm"]);

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--near", "47.6"},
                                                std::vector<std::string>{"--near", "91,0"},
                                                std::vector<std::string>{"a", "b"}}) {
        EXPECT_EQ(run(bad).status, 2) << bad.back();
    }
}

TEST(DayTides, AnEmptyLocationIsABadArgument) {
    EXPECT_EQ(Day({"2006-03-15", "--location", " ", "--tides"}).status, 2);
}

namespace {

void ExpectSameTable(const solunar::TideTable& span, const solunar::TideTable& alone, const LocalDate& date) {
    const std::string day = std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" + std::to_string(date.Day);
    EXPECT_EQ(span.WxtideDesc, alone.WxtideDesc) << day;
    EXPECT_EQ(span.Measure, alone.Measure) << day;
    EXPECT_EQ(span.CurrentNext, alone.CurrentNext) << day;
    ASSERT_EQ(span.rows.size(), alone.rows.size()) << day;
    for (std::size_t i = 0; i < span.rows.size(); ++i) {
        EXPECT_EQ(span.rows[i].Minute, alone.rows[i].Minute) << day;
        EXPECT_EQ(span.rows[i].Kind, alone.rows[i].Kind) << day;
        EXPECT_EQ(span.rows[i].Value, alone.rows[i].Value) << day;
        EXPECT_EQ(span.rows[i].OtherKind, alone.rows[i].OtherKind) << day;
    }
}

}  // namespace

// A span's tables come from one run for each stretch of days, and must be
// the tables of each day's own run: a tide station and a current station,
// over more days than one run gives and across the last year with tides.
TEST(DayTides, ASpanGivesEachDaysOwnTable) {
    const std::string program = solunar::FindTideProgram();
    ASSERT_FALSE(program.empty());
    struct Case {
        const char* location;
        ZoneChoice zone;
        LocalDate first;
        int days;
    };
    // Both clock changes of the year at Seattle and Brest lie inside a span.
    for (const Case& c : {Case{"Seattle, Puget Sound, Washington", {"America/Los_Angeles", {}}, {2026, 2, 20}, 33},
                          Case{"Seattle, Puget Sound, Washington", {"America/Los_Angeles", {}}, {2026, 10, 20}, 31},
                          Case{"Brest, France", {"Europe/Paris", {}}, {2026, 10, 24}, 3},
                          Case{"Race Point, 0.7 mile ENE of, Revillagigedo Channel, Alaska Current",
                               FixedZone({-540, true}), {2026, 7, 1}, 12},
                          Case{"Sydney, Australia", FixedZone({600, false}), {2037, 12, 29}, 5}}) {
        const ZoneInForce zone(c.zone);
        const std::vector<solunar::TideTable> span =
            solunar::RunSpanTides(c.location, c.first, c.days, zone, program).tables;
        ASSERT_EQ(span.size(), static_cast<std::size_t>(c.days));
        for (int day = 0; day < c.days; ++day) {
            const LocalDate date = c.first.PlusDays(day);
            ExpectSameTable(span[static_cast<std::size_t>(day)],
                            solunar::RunDayTides(c.location, date, zone, program).answer.table, date);
        }
        EXPECT_FALSE(span.front().rows.empty()) << c.location;
    }
}

// A program that answers one day only: each day is asked for alone.
TEST(DayTides, ASpanTheProgramCannotAnswerIsAskedForDayByDay) {
    const OtherTideProgram oneDayOnly(R"(days=$(echo "$@" | sed 's/.*-text \([0-9]*\).*/\1/')
file=$(echo "$@" | sed 's/.*-textfile //')
if [ "$days" != 1 ]; then printf 'ERROR: one day at a time\r\n' > "$file"; exit 0; fi
printf 'Somewhere,1,2\r\nYear,Month,Day,Hour,Minute,Height (m),Type\r\n2026,03,15,06,12,1.50,H\r\n' > "$file")");
    const std::vector<solunar::TideTable> span =
        solunar::RunSpanTides("Somewhere", {2026, 3, 15}, 3, ZoneInForce(FixedZone({600, false})),
                              solunar::FindTideProgram())
            .tables;
    ASSERT_EQ(span.size(), 3u);
    for (const solunar::TideTable& table : span) {
        EXPECT_EQ(table.WxtideDesc, "Somewhere");
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].Minute, 6 * 60 + 12);
    }
}

// A tide program that never answers, and leaves a child of its own behind:
// the span waits for it once, says so once, and ends the child too.
TEST(DayTides, AHangingTideProgramStallsASpanOnlyOnce) {
    const fs::path pidFile = fs::temp_directory_path() / ("corvane-cli-tide-child-" + std::to_string(::getpid()));
    const OtherTideProgram hanging("sleep 600 &\necho $! > '" + pidFile.string() + "'\nwait");
    std::vector<std::string> args{"days", "2006-03-01", "2006-03-04", "--format", "json"};
    args.insert(args.end(), kSeattle.begin(), kSeattle.end() - 2);
    args.push_back("--tides");
    MemorySettingsStore store;
    const testing_support::CliRun run = testing_support::RunCliWith(store, args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& said = run.err;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("the tide program did not answer"), std::string::npos) << said;
    const nlohmann::json days = nlohmann::json::parse(run.out);
    ASSERT_EQ(days.size(), 4u);
    for (const auto& day : days) EXPECT_EQ(day["tide"]["desc"], "No information available");

    // The child was in the program's process group, which the time-out ended.
    std::ifstream pidText(pidFile);
    pid_t child = 0;
    ASSERT_TRUE(pidText >> child);
    fs::remove(pidFile);
    EXPECT_TRUE(ProcessEnded(child)) << "the tide program's child still runs";
}

// The day of the JSON test above in every table format: its four tides, and
// in the calendar file at their instants in UT (local -08:00).
TEST(DayTides, EveryTableFormatGivesTheTides) {
    const struct {
        const char* format;
        std::vector<std::string> shown;
    } cases[] = {
        {"text", {"Tides", "05:19 high 3.43 m  11:30 low 0.93 m  17:20 high 3.03 m  23:19 low 0.75 m"}},
        {"csv",
         {",tide_station,tide1_time,tide1_type,tide1_height_m,tide1_speed_knots,",
          ",Seattle,05:19,high,3.43,,11:30,low,0.93,,17:20,high,3.03,,23:19,low,0.75,\r\n"}},
        {"json", {R"("rows":[{"time":"05:19","height":"3.43m / 11.25ft","type":"H","kind":"high","height_m":3.43})"}},
        {"ics",
         {"UID:20060315-tide1-+47.6026-122.3393@corvane\r\n", "DTSTART:20060315T131900Z\r\nSUMMARY:High tide 3.43 m\r\n",
          "DTSTART:20060316T071900Z\r\nSUMMARY:Low tide 0.75 m\r\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<std::string> args{"days", "2006-03-15", "2006-03-15", "--format", c.format, "--tides"};
        args.insert(args.end(), kSeattle.begin(), kSeattle.end());
        MemorySettingsStore store;
        const testing_support::CliRun run = testing_support::RunCliWith(store, args);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& text : c.shown) EXPECT_NE(run.out.find(text), std::string::npos) << run.out;
    }
}
