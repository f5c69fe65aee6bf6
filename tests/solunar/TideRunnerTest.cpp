#include "solunar/TideRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/ProcessEnded.h"
#include "tests/support/TestFolder.h"

namespace corvane::solunar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const ZoneInForce kSydney(FixedZone({600, false}));
constexpr LocalDate kDay{2006, 3, 15};

// A scripted tide program in a folder of the test's own; in its body $name
// is the station asked for and $out the file it must answer in.
class TideRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { folder = FreshTestFolder("corvane-tide-runner"); }
    void TearDown() override { fs::remove_all(folder); }

    std::string Program(const std::string& body) {
        const fs::path script = folder / "tide.sh";
        std::ofstream(script) << "#!/bin/sh\nfor arg; do\n  case \"$previous\" in -location) name=$arg;; "
                                 "-textfile) out=$arg;; esac\n  previous=$arg\ndone\n"
                              << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return "\"" + script.string() + "\"";
    }
    std::string Written(const std::string& name) const {
        std::ifstream in(folder / name);
        std::string line;
        std::getline(in, line);
        return line;
    }

    fs::path folder;
};

// The station reaches the program as one argument, whatever it holds; the
// program reads nothing from its input; the table and the levels come back
// from a folder of the run's own, which is gone afterwards, so that the next
// run never reads them as its own.
TEST_F(TideRunnerTest, ADayRunGivesTheTableAndTheCurveOfItsOwnAnswer) {
    const std::string station = "Port \"Quoted\" $HOME; Bay";
    const std::string program = Program("echo \"$out\" > '" + (folder / "asked").string() +
                                        "'\nif read line; then echo read > '" + (folder / "input").string() +
                                        "'; fi\n"
                                        "printf '%s,1,2\\r\\nheading\\r\\n2006,03,15,06,12,1.50,H\\r\\n' \"$name\" > "
                                        "\"$out\"\nprintf 'Minutes,Height (m)\\r\\n0,1.5\\r\\n10,1.4\\r\\n' > "
                                        "\"$CORVANE_TIDE_LEVELS_FILE\"");
    const DayTidesRun run = RunDayTides(station, kDay, kSydney, program);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.answer.table.WxtideDesc, station);
    ASSERT_EQ(run.answer.table.rows.size(), 1u);
    EXPECT_EQ(run.answer.table.rows[0].Minute, 6 * 60 + 12);
    ASSERT_EQ(run.answer.curve.levels.size(), 2u);
    EXPECT_DOUBLE_EQ(run.answer.curve.levels[1].Value, 1.4);
    EXPECT_FALSE(fs::exists(folder / "input"));
    const fs::path asked = Written("asked");
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked.parent_path(), folder);
    EXPECT_FALSE(fs::exists(asked.parent_path()));

    const DayTidesRun silent = RunDayTides(station, kDay, kSydney, Program("exit 0"));
    EXPECT_EQ(silent.answer.table.WxtideDesc, kNoInformation);
    EXPECT_TRUE(silent.answer.table.rows.empty());
    EXPECT_TRUE(silent.answer.curve.levels.empty());
}

// A program past its time limit, or stopped from another thread, is ended
// with whatever it started, and answers nothing; only the time-out says so.
TEST_F(TideRunnerTest, ATimeOutOrAStopEndsTheProgramsWholeGroup) {
    const fs::path pidFile = folder / "child";
    const std::string program = Program("sleep 600 &\necho $! > '" + pidFile.string() + "'\nwait");
    for (const bool stopped : {false, true}) {
        fs::remove(pidFile);
        std::stop_source stop;
        // The stop comes once the program has started its child.
        std::jthread stopper([&](std::stop_token ended) {
            while (!ended.stop_requested() && !fs::exists(pidFile)) std::this_thread::sleep_for(10ms);
            if (stopped) stop.request_stop();
        });
        const auto limit = stopped ? std::chrono::milliseconds(kTideTimeoutMs) : 1000ms;
        const DayTidesRun run = RunDayTides("Anywhere", kDay, kSydney, program, {limit, stop.get_token()});
        stopper.request_stop();
        stopper.join();
        EXPECT_EQ(run.timedOut, !stopped);
        EXPECT_EQ(run.answer.table.WxtideDesc, kNoInformation);
        std::ifstream pidText(pidFile);
        pid_t child = 0;
        ASSERT_TRUE(pidText >> child) << stopped;
        EXPECT_TRUE(ProcessEnded(child)) << "the program's child still runs; stopped: " << stopped;
    }
}

}  // namespace
}  // namespace corvane::solunar
