#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Cli.h"
#include "core/CompanionPrograms.h"
#include "core/SettingsStore.h"

using namespace corvane;

namespace {

namespace fs = std::filesystem;

struct DayRun {
    int status;
    nlohmann::json json;
    std::string err;
};

DayRun Day(std::vector<std::string> args) {
    args.insert(args.begin(), "day");
    args.push_back("--json");
    MemorySettingsStore store;
    std::ostringstream out, err;
    const int status = cli::RunCli(args, store, out, err);
    return {status, status == 0 ? nlohmann::json::parse(out.str()) : nlohmann::json(), err.str()};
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
        {"time":"05:19","height":"3.43m / 11.25ft","type":"H"},{"time":"11:30","height":"0.93m / 3.05ft","type":"L"},
        {"time":"17:20","height":"3.03m / 9.94ft","type":"H"},{"time":"23:19","height":"0.75m / 2.46ft","type":"L"}]})"));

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

    const DayRun unknown = Day({"2006-03-15", "--location", "Nowhere At All", "--tides"});
    ASSERT_EQ(unknown.status, 0) << unknown.err;
    EXPECT_EQ(unknown.json["tide"]["desc"], "ERROR: no tide station is named \"Nowhere At All\"");
    EXPECT_TRUE(unknown.json["tide"]["rows"].empty());
}

TEST(DayTides, AnEmptyLocationIsABadArgument) {
    EXPECT_EQ(Day({"2006-03-15", "--location", " ", "--tides"}).status, 2);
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
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli(args, store, out, err), 0) << err.str();
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("the tide program did not answer"), std::string::npos) << said;
    const nlohmann::json days = nlohmann::json::parse(out.str());
    ASSERT_EQ(days.size(), 4u);
    for (const auto& day : days) EXPECT_EQ(day["tide"]["desc"], "No information available");

    // The child was in the program's process group, which the time-out ended.
    std::ifstream pidText(pidFile);
    pid_t child = 0;
    ASSERT_TRUE(pidText >> child);
    fs::remove(pidFile);
    const fs::path state = "/proc/" + std::to_string(child) + "/stat";
    for (int wait = 0; wait < 200 && fs::exists(state); ++wait) {
        std::ifstream stat(state);
        std::string pid, name, status;
        if (stat >> pid >> name >> status && status == "Z") break;  // ended; its new parent has yet to reap it
        ::usleep(50000);
    }
    std::ifstream stat(state);
    std::string pid, name, status;
    EXPECT_TRUE(!(stat >> pid >> name >> status) || status == "Z") << "the tide program's child still runs";
}

TEST(DayTides, LayoutsWithoutTidesRefuseThem) {
    for (const char* layout : {"text", "ics"}) {
        MemorySettingsStore store;
        std::ostringstream out, err;
        const std::vector<std::string> args{"days", "2006-03-01", "2006-03-02", "--format", layout, "--tides"};
        EXPECT_EQ(cli::RunCli(args, store, out, err), 2) << layout;
        EXPECT_EQ(err.str(), "corvane-cli days: --tides needs --format csv or json\n");
    }
}
