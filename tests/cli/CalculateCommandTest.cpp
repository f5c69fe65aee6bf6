/*
 * Tests of the calculate command, which reads a JSON file of tide levels for the four moon phases
 * and derives a seven-digit category setting for each phase. Each case writes the file into the
 * home directory with WriteFile and runs the command against an in-memory settings store. It then
 * checks the status, both streams and whether the store's Moon Phase section was written.
 * SpreadFile builds files whose ranges rise steadily across the 28 days of the phases, so each
 * sensitivity threshold cuts them at a known place. Every refusal must be status 2 and must leave
 * the store untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Cli.h"
#include "core/SettingKeys.h"
#include "core/UserSettings.h"
#include "tests/support/CliRun.h"

using namespace corvane;
using nlohmann::json;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

// A file in the test program's private home.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(std::getenv("HOME")) / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path reaches the command.
    std::ofstream(path) << text;
    return path.string();
}

// Entry `entries` of each phase: day d of phase p has the range p * 7 + d + 1
// from the pair [1, 1 + range], with a B pair of the same range when `withB`.
json SpreadFile(int entries = 1, bool withB = false) {
    json file;
    // The order fixes the bands: index 0 gets ranges 1..7 and index 3 gets 22..28.
    const char* names[] = {"Full Moon", "Last Quarter", "New Moon", "First Quarter"};
    for (int p = 0; p < 4; ++p) {
        json list = json::array();
        for (int k = 0; k < entries; ++k) {
            json entry = json::array();
            for (int d = 0; d < 7; ++d) {
                // Example: New Moon is p = 2, so its third day (d = 2) has range 2 * 7 + 2 + 1 =
                // 17 and the entry {1, 18, 0, 0}.
                const int range = p * 7 + d + 1;
                // The B pair starts at 0.5 but has the same difference, so averaging A with B, or
                // several identical entries, leaves each day's range unchanged.
                entry.push_back(withB ? json{1, 1 + range, 0.5, 0.5 + range} : json{1, 1 + range, 0, 0});
            }
            list.push_back(entry);
        }
        file[names[p]] = list;
    }
    return file;
}

// Every call rewrites the same levels.json; extra options follow the path.
CliRun Calculate(SettingsStore& store, const json& file, std::vector<std::string> options = {}) {
    std::vector<std::string> args{"calculate", WriteFile("levels.json", file.dump())};
    args.insert(args.end(), options.begin(), options.end());
    return RunCliWith(store, args);
}

constexpr const char* kSpreadJson =
    R"({"full":"4444444","last":"4444333","new":"3333332","first":"2222211"})"
    "\n";

}  // namespace

// Without --apply the store stays empty, seen through its Moon Phase/Full key.
TEST(CalculateCommand, PrintsTheFourSettingsAndStoresThemOnlyWhenAsked) {
    MemorySettingsStore store;
    CliRun run = Calculate(store, SpreadFile(), {"--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kSpreadJson);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(store.ReadSetting("Moon Phase", "Full"), "");

    // Two entries with B pairs give the same digits as one plain entry, here in the aligned text
    // form used without --json.
    run = Calculate(store, SpreadFile(2, true));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "Full Moon      4444444\n"
              "Last Quarter   4444333\n"
              "New Moon       3333332\n"
              "First Quarter  2222211\n");

    // Only --apply writes the four phase strings that LoadUserSettings reads back.
    run = Calculate(store, SpreadFile(), {"--apply", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LoadUserSettings(store).settings.Phases, (PhaseSettings{"4444444", "4444333", "3333332", "2222211"}));
}

TEST(CalculateCommand, SensitivitiesFromTheOptionOrTheStore) {
    MemorySettingsStore store;
    // Thresholds 1 + 6.75 * s / 10: with 10, 20, 30 they are 7.75, 14.5 and 21.25.
    const char* lowest = R"({"full":"4444444","last":"3333333","new":"2222222","first":"1111111"})"
                         "\n";
    // Those cuts fall between the bands, so each phase gets one digit: 4 for ranges 1..7, 3 for
    // 8..14, 2 for 15..21 and 1 for 22..28.
    EXPECT_EQ(Calculate(store, SpreadFile(), {"--json", "--sensitivity", "10,20,30"}).out, lowest);
    // With 10, 20 and 30 stored, a run without the option must give the same answer from the
    // store.
    for (int i = 0; i < 3; ++i) settings::Write(store, settings::kSensitivity[i], std::to_string(10 * (i + 1)));
    EXPECT_EQ(Calculate(store, SpreadFile(), {"--json"}).out, lowest);
    // A value given as an option wins over the stored one.
    EXPECT_EQ(Calculate(store, SpreadFile(), {"--json", "--sensitivity=15,29,38"}).out, kSpreadJson);
    // Each slider's top value is allowed too.
    EXPECT_EQ(Calculate(store, SpreadFile(), {"--json", "--sensitivity=19,29,39"}).status, 0);
}

TEST(CalculateCommand, TheCalculatorsMessagesOnOneLine) {
    json unequal = SpreadFile();
    // Only New Moon gets a second entry.
    unequal["New Moon"].push_back(unequal["New Moon"][0]);
    json empty = SpreadFile();
    // Iterating a JSON object visits its values, so each phase's first entry becomes seven
    // all-zero days.
    for (auto& phase : empty) phase[0] = json::array();
    for (auto& phase : empty) {
        for (int d = 0; d < 7; ++d) phase[0].push_back({0, 0, 0, 0});
    }
    json zero = SpreadFile(2);
    // Indices 1 and 4 are reported 1-based as Entry No: 2 and Day No: 5.
    zero["First Quarter"][1][4] = {0, 0, 3, 5};

    const std::pair<json, const char*> cases[] = {
        {unequal, "The same number of Entries is required for each Moon Phase.\n"},
        {empty, "Entries are required for each Moon Phase, before you can Apply.\n"},
        {zero, "Average Tidal Range must be greater than Zero. Refer to First Quarter =>  Entry No: 2  Day No: 5\n"},
    };
    for (const auto& [file, message] : cases) {
        MemorySettingsStore store;
        const CliRun run = Calculate(store, file, {"--apply"});
        // The calculator's own wording is expected whole, without the "corvane-cli calculate: "
        // prefix of file and option refusals.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(store.ReadSetting("Moon Phase", "Full"), "");
    }
}

TEST(CalculateCommand, RefusesBadFilesAndValuesWithOneLineAndStoresNothing) {
    // Sixteen entries per phase, one over the limit of 15.
    json tooMany = SpreadFile(16);
    json shortEntry = SpreadFile();
    // Dropping the seventh day leaves six.
    shortEntry["Last Quarter"][0].erase(6);
    json textLevel = SpreadFile();
    textLevel["New Moon"][0][2][1] = "3";
    json threeLevels = SpreadFile();
    // erase(3) leaves three numbers for the day.
    threeLevels["New Moon"][0][2].erase(3);
    json high = SpreadFile();
    high["Full Moon"][0][0][3] = 9999.5;
    json low = SpreadFile();
    low["Full Moon"][0][0][0] = -10000;
    json unknown = SpreadFile();
    // Keys are matched with their case, so "Full moon" is unknown beside "Full Moon".
    unknown["Full moon"] = json::array();
    json missing = SpreadFile();
    missing.erase("First Quarter");
    json notAList = SpreadFile();
    notAList["First Quarter"] = 3;

    struct Case {
        std::string file;  // JSON text
        std::vector<std::string> options;
        const char* inMessage;
    };
    // The truncated text is 15 bytes, so the error is at byte 16, where input ends. 1e400 is
    // beyond a double. The duplicate case splices "New Moon": [] before the object's first key,
    // with substr(1) dropping its brace. The sensitivity cases sit just outside each slot (9 or 20
    // first, 19 second, 40 third) or have the wrong count, a decimal, a leading zero or sign, or
    // an empty field.
    const Case cases[] = {
        {"{\"Full Moon\": [", {}, "not valid JSON (at byte 16)"},
        {"{\"Full Moon\": [[[1e400, 0, 0, 0]]]}", {}, "not valid JSON (a number beyond"},
        {"[]", {}, "must be a JSON object"},
        {tooMany.dump(), {}, "\"Full Moon\" has 16 entries, at most 15"},
        {shortEntry.dump(), {}, "\"Last Quarter\" entry 1 must be seven days"},
        {textLevel.dump(), {}, "\"New Moon\" entry 1 day 3 must be four numbers"},
        {threeLevels.dump(), {}, "\"New Moon\" entry 1 day 3 must be four numbers"},
        {high.dump(), {}, "\"Full Moon\" entry 1 day 1: the level 9999.5 is outside -9999..9999"},
        {low.dump(), {}, "the level -10000 is outside"},
        {unknown.dump(), {}, "unknown key \"Full moon\""},
        {missing.dump(), {}, "missing \"First Quarter\""},
        {"{\"New Moon\": []," + SpreadFile().dump().substr(1), {}, "the key \"New Moon\" is given twice"},
        {notAList.dump(), {}, "\"First Quarter\" must be a list of entries"},
        {SpreadFile().dump(), {"--sensitivity", "9,29,38"}, "--sensitivity must be three whole numbers"},
        {SpreadFile().dump(), {"--sensitivity", "15,29"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "15,29,40"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "15,29,38,1"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "15.0,29,38"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "20,29,38"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "15,19,38"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "015,29,38"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "+15,29,38"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--sensitivity", "15,,38"}, "--sensitivity must be"},
        {SpreadFile().dump(), {"--frobnicate"}, "unknown option"},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        // --apply is added to every case, so each refusal also proves nothing is stored.
        std::vector<std::string> args{"calculate", WriteFile("bad.json", c.file), "--apply"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::ostringstream out, err;
        EXPECT_EQ(cli::RunCli(args, store, out, err), 2) << c.inMessage;
        const std::string message = err.str();
        EXPECT_TRUE(message.starts_with("corvane-cli calculate: ")) << message;
        EXPECT_NE(message.find(c.inMessage), std::string::npos) << message;
        // Exactly one newline: the refusal is a single line.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(store.ReadSetting("Moon Phase", "Full"), "") << c.inMessage;
    }

    // What is not a file of observations is refused without being read.
    const std::string tooLarge = WriteFile("large.json", std::string(1024 * 1024 + 1, ' '));
    // A directory, an endless device and a file one byte over 1 MiB; rfind from position 0 checks
    // that the error starts with "cannot read <path>: ".
    for (const std::string& path : {std::filesystem::temp_directory_path().string(), std::string("/dev/zero"), tooLarge}) {
        MemorySettingsStore store;
        std::ostringstream out, err;
        const std::vector<std::string> args{"calculate", path};
        EXPECT_EQ(cli::RunCli(args, store, out, err), 2) << path;
        EXPECT_EQ(err.str().rfind("corvane-cli calculate: cannot read " + path + ": ", 0), 0u) << err.str();
    }

    MemorySettingsStore store;
    // An out-of-range stored sensitivity stops this command with status 2, unlike the stored
    // settings in CliTest that fall back to defaults.
    settings::Write(store, settings::kSensitivity[2], "40");
    const CliRun run = Calculate(store, SpreadFile());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the stored sensitivities are not within"), std::string::npos) << run.err;

    std::ostringstream out, err;
    EXPECT_EQ(cli::RunCli(std::vector<std::string>{"calculate", "/nonexistent/levels.json"}, store, out, err), 2);
    // After the path comes the system's text for the failed open.
    EXPECT_EQ(err.str(), "corvane-cli calculate: cannot read /nonexistent/levels.json: No such file or directory\n");
}
