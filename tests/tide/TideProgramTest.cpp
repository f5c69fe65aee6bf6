/*
 * Runs RunTideProgram in this process against the database named at build time, in a fresh folder
 * per test, and reads back the output file it writes. Tests check the event rows for a tide
 * station and a current station, the one-line error and exit status for each kind of failure, and
 * that nothing is written without an output file. Tests needing a real database skip when none is
 * configured.
 */
#include "tide/TideProgram.h"
#include "tests/support/TestFolder.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

class TideProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty name means no database was configured; HaveDatabase reads this.
        database_ = CORVANE_TEST_TIDE_DATABASE;
        folder_ = FreshTestFolder("corvane-tide-program");
        output_ = folder_ / "WXTIDE32.INF";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The final "-textfile" value is output_, which the unwritable test replaces through
    // arguments.back().
    std::vector<std::string> Arguments(const std::string& location, const std::string& start = "2026:03:15:01:00") {
        return {"-nowarn", "-gstart", start,     "-tz", "-05:00", "-location",        location,
                "-units",  "m",       "-text",   "1",   "-csv",   "-textfile", output_.string()};
    }

    int Run(const std::vector<std::string>& arguments, const std::string& database) {
        // Cleared first so the messages checked come only from this run.
        diagnostics_.str("");
        // The system-database folder named here is one this fixture never creates.
        return RunTideProgram(arguments, database, folder_ / "no-system-databases", diagnostics_);
    }

    std::vector<std::string> OutputLines() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Opened in binary, so each line still ends in the '\r' of its CRLF; it is checked and
            // then dropped.
            EXPECT_EQ(line.back(), '\r');
            lines.push_back(line.substr(0, line.size() - 1));
        }
        return lines;
    }

    bool HaveDatabase() const { return !database_.empty(); }

    std::string database_;
    fs::path folder_;
    fs::path output_;
    std::ostringstream diagnostics_;
};

TEST_F(TideProgram, WritesTheDaysEventsForAStation) {
    if (!HaveDatabase()) GTEST_SKIP() << "no harmonic database installed";
    // The name in lower case still matches, and the header line below carries the database's own
    // spelling.
    ASSERT_EQ(Run(Arguments("boston, boston harbor, massachusetts"), database_), kTideSuccess) << diagnostics_.str();
    const auto lines = OutputLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("Boston, Boston Harbor, Massachusetts,", 0), 0u);
    EXPECT_EQ(lines[1], "Year,Month,Day,Hour,Minute,Height (m),Type");
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        std::stringstream line(lines[i]);
        for (std::string field; std::getline(line, field, ',');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 7u) << lines[i];
        EXPECT_TRUE(fields[6] == "H" || fields[6] == "L") << lines[i];
        // A row's time as minutes after midnight, e.g. 16,00,45 gives 45. Rows must fall from
        // 01:00 on the 15th to 01:00 on the 16th, both ends included.
        const int minutes = std::stoi(fields[3]) * 60 + std::stoi(fields[4]);
        const bool sameDay = fields[2] == "15" && minutes >= 60;
        const bool nextDay = fields[2] == "16" && minutes <= 60;
        EXPECT_TRUE(sameDay || nextDay) << lines[i];
    }
}

TEST_F(TideProgram, CurrentStationsGiveSpeedsAndSlackWater) {
    if (!HaveDatabase()) GTEST_SKIP() << "no harmonic database installed";
    ASSERT_EQ(Run(Arguments("Hell Gate (off Mill Rock), New York Current"), database_), kTideSuccess);
    const auto lines = OutputLines();
    EXPECT_EQ(lines[1], "Year,Month,Day,Hour,Minute,Speed (knots),Type");
    std::string codes;
    // The last character of each row is its type code.
    for (std::size_t i = 2; i < lines.size(); ++i) codes += lines[i].back();
    EXPECT_NE(codes.find('S'), std::string::npos);
    EXPECT_NE(codes.find('F'), std::string::npos);
    EXPECT_NE(codes.find('E'), std::string::npos);
}

TEST_F(TideProgram, FailuresWriteAnErrorLineAndAStatus) {
    if (!HaveDatabase()) GTEST_SKIP() << "no harmonic database installed";
    const fs::path notADatabase = folder_ / "bogus.tcd";
    std::ofstream(notADatabase) << "this is not a harmonic database\n";
    const fs::path damaged = folder_ / "damaged.tcd";
    std::ofstream(damaged) << "[VERSION] = PFM ";
    struct Case {
        std::vector<std::string> arguments;
        std::string database;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {Arguments("Sydney, Australia"), database_, kTideUnknownStation,
         "ERROR: no tide station is named \"Sydney, Australia\""},
        {Arguments("\"; touch pwned; echo \""), database_, kTideUnknownStation,
         "ERROR: no tide station is named \"\"; touch pwned; echo \"\""},
        {Arguments("Boston, Boston Harbor, Massachusetts", "2026:02:30:01:00"), database_, kTideBadArguments,
         "ERROR: the start time must read YYYY:MM:DD:HH:MM"},
        {Arguments("Boston, Boston Harbor, Massachusetts", "2101:01:01:01:00"), database_, kTideCannotPredict,
         "ERROR: the tide database has no predictions for that date"},
        {Arguments("Boston, Boston Harbor, Massachusetts"), (folder_ / "missing.tcd").string(), kTideNoDatabase,
         "ERROR: the tide database " + (folder_ / "missing.tcd").string() + " cannot be read: No such file or directory"},
        {Arguments("Boston, Boston Harbor, Massachusetts"), notADatabase.string(), kTideNoDatabase,
         "ERROR: the file " + notADatabase.string() + " is not a tide database"},
        {Arguments("Boston, Boston Harbor, Massachusetts"), damaged.string(), kTideNoDatabase,
         "ERROR: the tide database " + damaged.string() + " is damaged: its header is incomplete"},
        {Arguments("Boston, Boston Harbor, Massachusetts"), "", kTideNoDatabase,
         "ERROR: no tide database is installed (install the xtide-data package)"},
    };
    for (const Case& c : cases) {
        // Removing the output first keeps a file from an earlier case from passing this one.
        fs::remove(output_);
        EXPECT_EQ(Run(c.arguments, c.database), c.status) << c.message;
        const auto lines = OutputLines();
        ASSERT_EQ(lines.size(), 1u) << c.message;
        EXPECT_EQ(lines[0], c.message);
        // substr(7) drops the "ERROR: " prefix; the same message must also reach the diagnostics
        // stream.
        EXPECT_NE(diagnostics_.str().find(c.message.substr(7)), std::string::npos);
    }
    // The name made of shell commands must create no file, neither in the test folder nor in the
    // working directory.
    EXPECT_FALSE(fs::exists(folder_ / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(TideProgram, WithoutAnOutputFileOnlyTheStatusTells) {
    // Without "-textfile" there is nowhere to write, so only the status and diagnostics tell, and
    // the folder stays empty. No database is needed.
    EXPECT_EQ(Run({"-gstart", "2026:03:15:01:00", "-location", "x"}, database_), kTideBadArguments);
    EXPECT_NE(diagnostics_.str().find("no output file"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 0);
}

TEST_F(TideProgram, AnUnwritableOutputIsReported) {
    if (!HaveDatabase()) GTEST_SKIP() << "no harmonic database installed";
    auto arguments = Arguments("Boston, Boston Harbor, Massachusetts");
    // The output goes into a subfolder that does not exist, so writing it fails.
    arguments.back() = (folder_ / "missing" / "WXTIDE32.INF").string();
    EXPECT_EQ(Run(arguments, database_), kTideCannotWrite);
}

}  // namespace
}  // namespace corvane::tide
