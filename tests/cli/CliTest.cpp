/*
 * Tests of corvane-cli through cli::RunCli: the built-in phase table, the month command in JSON
 * and text, refusals of bad arguments, fallback for unusable stored settings, failed output
 * writes, usage text, offsets across a daylight-saving change and missing input files. RunWith
 * either takes a store the test has seeded or makes a fresh empty one. Each refusal is checked for
 * status 2, nothing on standard output and a single line on the error stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>

#include "cli/Cli.h"
#include "files/TextEncoding.h"
#include "core/SettingKeys.h"
#include "tests/support/CliRun.h"

using namespace corvane;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

CliRun RunWith(SettingsStore& store, std::vector<std::string> args) {
    return RunCliWith(store, args);
}

// A fresh empty store per call, so one run's settings never reach another.
CliRun RunWith(std::vector<std::string> args) {
    MemorySettingsStore store;
    return RunWith(store, std::move(args));
}

}  // namespace

TEST(CorvaneCli, TableListsEveryEventInTimeOrder) {
    const CliRun run = RunWith({"table"});
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::string line, first, last;
    int count = 0;
    while (std::getline(lines, line)) {
        // Every table line has the fixed width of 15 characters.
        ASSERT_EQ(line.size(), 15u) << line;
        if (first.empty()) first = line;
        last = line;
        ++count;
    }
    EXPECT_EQ(count, 5047);
    EXPECT_EQ(first.substr(0, 11), "1999 01 M02");
    EXPECT_EQ(last, "2100 12 N302356");
}

TEST(CorvaneCli, MonthJsonOfTheWorkedExample) {
    const CliRun run = RunWith({"month", "2006-03", "--zone", "+10:00", "--dst", "0", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // ordered_json keeps keys in written order, which the key-order check needs; nlohmann::json
    // would sort them.
    const auto json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"year", "month", "days", "first_weekday", "phases", "categories",
                                              "moon_ages", "greys"}));
    EXPECT_EQ(json["year"], 2006);
    EXPECT_EQ(json["month"], 3);
    EXPECT_EQ(json["days"], 31);
    // March 2006 begins on a Wednesday, the fourth column of a grid that starts on Sunday.
    EXPECT_EQ(json["first_weekday"], 4);
    // Thirty-one digits, one per day.
    EXPECT_EQ(json["categories"], "2233444433221112233444443322122");
    ASSERT_EQ(json["phases"].size(), 5u);
    EXPECT_EQ(json["phases"][0].dump(), R"({"name":"First Quarter","day":7,"time":"06:16","mark":""})");
    EXPECT_EQ(json["phases"][4]["name"], "First Quarter > Month");
    // 42 cells make six weeks. Cell i holds day i - 2, so [3] is the 1st and [31] the 29th. [2],
    // before the 1st, and [34], after the 31st, are empty.
    ASSERT_EQ(json["moon_ages"].size(), 42u);
    ASSERT_EQ(json["greys"].size(), 42u);
    EXPECT_TRUE(json["moon_ages"][2].is_null());
    EXPECT_EQ(json["moon_ages"][3], 1);
    EXPECT_EQ(json["moon_ages"][31], 0);
    EXPECT_TRUE(json["moon_ages"][34].is_null());
    for (const auto& grey : json["greys"]) EXPECT_TRUE(grey.is_null());
}

TEST(CorvaneCli, MonthTakesWhatIsNotGivenFromTheStore) {
    MemorySettingsStore store;
    settings::Write(store, settings::kTimeZoneHrs, "5");
    settings::Write(store, settings::kTimeZoneSgn, "-");
    settings::Write(store, settings::kCategoryType, "astronomy");
    settings::Write(store, settings::kPhaseTiming, "yes");
    settings::Write(store, settings::kFullSetting, "1111111");

    // The store alone gives -05:00, astronomy categories, phase timing on and an all-1 full-moon
    // week.
    const auto json = nlohmann::json::parse(RunWith(store, {"month", "2012-02", "--json"}).out);
    // West of Greenwich March's first quarter moves to 29 February.
    EXPECT_EQ(json["phases"][3]["day"], 29);
    EXPECT_EQ(json["phases"][3]["time"], "20:22");
    EXPECT_EQ(json["phases"][3]["mark"], ">");  // stored "yes" counts as on
    EXPECT_FALSE(json["greys"][6].is_null());
    // substr(7, 7) covers days 8 to 14.
    EXPECT_EQ(json["categories"].get<std::string>().substr(7, 7), "1111111");

    // The options replace each stored value they name, and --zone is accepted with "=" as well as
    // with a separate value.
    const auto overridden = nlohmann::json::parse(
        RunWith(store, {"month", "2012-02", "--zone=+00:00", "--timing", "N", "--type", "Fishing", "--full",
                        "4444444", "--json"})
            .out);
    // At +00:00 that first quarter falls in March, so it is named as the next month's.
    EXPECT_EQ(overridden["phases"][3]["name"], "First Quarter > Month");
    EXPECT_EQ(overridden["phases"][0]["mark"], "");
    EXPECT_TRUE(overridden["greys"][6].is_null());
    EXPECT_EQ(overridden["categories"].get<std::string>().substr(7, 7), "4444444");
}

TEST(CorvaneCli, ReadableMonthShowsPhasesAndGrid) {
    const CliRun run = RunWith({"month", "2006-03"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("March 2006"), std::string::npos);
    EXPECT_NE(run.out.find("First Quarter > Month"), std::string::npos);
    EXPECT_NE(run.out.find("   Sun    Mon"), std::string::npos);
    EXPECT_NE(run.out.find("Highest"), std::string::npos);
}

TEST(CorvaneCli, BadArgumentsAreOneLineAndExitTwo) {
    // The cases cover an unknown command, a missing, malformed or out-of-span month, a second
    // month, a zone beyond +12:00, options with a missing or wrong value, --json with a value,
    // control characters or a newline in text, extras to table and bytes that are not UTF-8.
    const std::vector<std::vector<std::string>> cases{
        {"frobnicate"},
        {"month"},
        {"month", "2006-3"},
        {"month", "2000-12"},
        {"month", "2101-01"},
        {"month", "2006-03", "2006-04"},
        {"month", "2006-03", "--zone", "+13:00"},
        {"month", "2006-03", "--zone"},
        {"month", "2006-03", "--dst", "2"},
        {"month", "2006-03", "--timing", "y"},
        {"month", "2006-03", "--full", "1223345"},
        {"month", "2006-03", "--first", "122334"},
        {"month", "2006-03", "--colour", "red"},
        {"month", "2006-03", "--json=yes"},
        {"month", "2006-03", "--type", "Fish\x1b[2J\ring"},
        {"month", "2006-03", "--type", "Fishing\n"},
        {"table", "extra"},
        {"table", "--json"},
        // Text that is not UTF-8, anywhere: refused before any answer is built.
        {"day", "2026-03-15", "--location", "Bod\xF8, Norway", "--json"},
        {"days", "2026-03-15", "2026-03-16", "--format", "json", "--location", "Bod\xC3"},
        {"month", "2006-03", "--type", "Fish\xED\xA0\x80ing", "--json"},
        {"journal", "add", "--species", "Bream\xFF"},
        {"\xFFmonth"},
    };
    for (const auto& args : cases) {
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_EQ(run.out, "") << args.back();
        ASSERT_FALSE(run.err.empty()) << args.back();
        // The first newline must be the last character.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        // The error text is valid UTF-8 even when it quotes an argument that was not.
        EXPECT_TRUE(files::IsValidUtf8(run.err)) << run.err;
    }
    // Arguments are counted from 1 starting with the command, so the location is argument 4, and
    // its invalid byte is shown as "?".
    EXPECT_NE(RunWith({"day", "2026-03-15", "--location", "Bod\xF8, Norway"}).err.find(
                  "argument 4 \"Bod?, Norway\" is not UTF-8 text"),
              std::string::npos);
    // A mistyped command or option is named with the nearest known one and where to look.
    EXPECT_NE(RunWith({"mnoth", "2006-03"}).err.find("(the nearest known one is month); corvane-cli --help"),
              std::string::npos);
    // For an option, the hint points to the help of the command being run.
    EXPECT_NE(RunWith({"month", "2006-03", "--jsn"}).err.find("nearest known one is --json); corvane-cli month --help"),
              std::string::npos);
}

// A hand-edited value that cannot be used gives the same answer as no value
// at all, and one line on the error stream says which key and why.
TEST(CorvaneCli, UnusableStoredSettingsFallBackAndAreReportedOnce) {
    // Each case stores one unusable value and runs a command that reads that key.
    const struct {
        settings::Key key;
        const char* stored;
        std::vector<std::string> args;
    } cases[] = {
        {settings::kTimeZoneHrs, "999", {"month", "2006-03"}},
        {settings::kTimeZoneHrs, "999", {"day", "2006-03-15", "--time", "12:00"}},
        {settings::kFullSetting, "abc", {"month", "2006-03", "--json"}},
        {settings::kLatitude, "95", {"day", "2006-03-15", "--time", "12:00"}},
        {settings::kLatitude, "abc", {"day", "2006-03-15", "--time", "12:00", "--json"}},
        {settings::kLongitude, "400", {"day", "2006-03-15", "--time", "12:00"}},
        {settings::kCategoryType, "Fish\x1b[2Jing", {"month", "2006-03"}},
    };
    for (const auto& c : cases) {
        // Both stores keep the fixed offset, which a stored offset alone also chooses.
        MemorySettingsStore store, defaults;
        settings::Write(defaults, settings::kTimeZoneName, "");
        settings::Write(store, settings::kTimeZoneName, "");
        settings::Write(store, c.key, c.stored);
        const CliRun run = RunWith(store, c.args);
        const std::string where = std::string(c.key.key) + " " + c.args[0];
        EXPECT_EQ(run.status, 0) << where;
        // The output matches a run with no such value stored.
        EXPECT_EQ(run.out, RunWith(defaults, c.args).out) << where;
        EXPECT_TRUE(run.err.starts_with("corvane-cli: stored settings that cannot be used: " +
                                        std::string(c.key.section) + "/" + std::string(c.key.key) + ": "))
            << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }

    MemorySettingsStore store;
    settings::Write(store, settings::kTimeZoneHrs, "999");
    settings::Write(store, settings::kLatitude, "95");
    // Two bad values share one line, separated by "; ". Each gives section/key, the reason and the
    // value used instead.
    EXPECT_EQ(RunWith(store, {"day", "2006-03-15", "--time", "12:00"}).err,
              "corvane-cli: stored settings that cannot be used: Moon Phase/TimeZoneHrs: \"999\" is outside 0..12; "
              "using \"10\"; Location Setting/Latitude: \"95\" is outside -90..90; using \"-33.8667\"\n");
    // The same store gives no report for table.
    EXPECT_EQ(RunWith(store, {"table"}).err, "");
}

// A full disk must not pass for success, whichever command wrote.
TEST(CorvaneCli, AFailedWriteToTheOutputIsAnError) {
    // /dev/full opens, but every write fails with ENOSPC. That gives status 1 rather than the 2
    // used for refusals.
    for (const auto& args : {std::vector<std::string>{"table"}, {"month", "2006-03"}, {"--help"}}) {
        std::ofstream full("/dev/full");
        std::ostringstream err;
        MemorySettingsStore store;
        EXPECT_EQ(cli::RunCli(args, store, full, err), 1) << args[0];
        EXPECT_EQ(err.str(), "corvane-cli: cannot write the output: No space left on device\n");
    }
}

TEST(CorvaneCli, UsageForNoArgumentsAndHelp) {
    // With no arguments the usage goes to the error stream with status 2. --help, alone or after a
    // command, prints it to standard output with status 0.
    const CliRun none = RunWith({});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("usage: corvane-cli"), std::string::npos);
    for (const auto& args : {std::vector<std::string>{"--help"}, {"month", "--help"}, {"table", "--help"}}) {
        const CliRun help = RunWith(args);
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("usage: corvane-cli"), std::string::npos);
    }
}

// Sydney's clocks go back on 5 April 2026: the month's first phase (the full
// moon of the 2nd) is on summer time, the rest on standard time.
TEST(CorvaneCli, MonthAcrossAChangeGivesEachPhaseInItsOwnOffset) {
    // Runs April 2026 as JSON with the given zone options and returns the phases array.
    const auto phases = [](std::vector<std::string> zone) {
        std::vector<std::string> args{"month", "2026-04", "--json"};
        args.insert(args.end(), zone.begin(), zone.end());
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return nlohmann::json::parse(run.out)["phases"];
    };
    const nlohmann::json named = phases({"--tz", "Australia/Sydney"});
    const nlohmann::json summer = phases({"--zone", "+11:00"});
    const nlohmann::json winter = phases({"--zone", "+10:00"});
    // The named zone matches +11:00 for the first phase and +10:00 for the other three.
    EXPECT_EQ(named[0], summer[0]);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(named[i], winter[i]) << i;
    // The two fixed offsets differ on the first phase, so the comparisons above do tell them
    // apart.
    EXPECT_NE(summer[0], winter[0]);
}

// One rule for every command: an input file that is not there is status 2.
TEST(CorvaneCli, AMissingInputFileIsStatusTwoEverywhere) {
    const std::string missing = "/nonexistent/corvane-input";
    // One command per kind of input: a settings file, calculator levels, a report template, a CSV
    // import and a journal database.
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"settings", "open", missing + ".prd"},
             {"calculate", missing + ".json"},
             {"report", "2026-06-21", "--kind", "info", "--template", missing},
             {"journal", "import", missing + ".csv", "--journal", missing + ".sqlite"},
             {"journal", "list", "--journal", missing + ".sqlite"},
         }) {
        const CliRun run = RunWith(args);
        EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
        // Each failed read is reported in exactly one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}
