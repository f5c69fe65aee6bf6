#include "tide/TideFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tide/CivilTime.h"
#include "tests/support/TestFolder.h"

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double Utc(int year, int month, int day, int hour, int minute, double seconds = 0) {
    return SecondsFromCivil({year, month, day, hour, minute}) + seconds;
}

TEST(TideFile, TideLayoutLineByLine) {
    const StationEntry station{0, "Boston, Boston Harbor, Massachusetts", 42.3548, -71.0534};
    const std::vector<TideEvent> events = {
        {Utc(2026, 3, 15, 5, 3, 29), 2.954, TideEventType::HighWater},
        {Utc(2026, 3, 15, 11, 20, 31), -0.001, TideEventType::LowWater},  // rounds up to 11:21
        {Utc(2026, 3, 15, 23, 59, 50), 0.1, TideEventType::LowWater},     // to the next hour
    };
    EXPECT_EQ(FormatTideFile(station, StationKind::Tide, events, UtcOffset{-240}, false),
              "Boston, Boston Harbor, Massachusetts,42.3548,-71.0534\r\n"
              "Year,Month,Day,Hour,Minute,Height (m),Type\r\n"
              "2026,03,15,01,03,2.95,H\r\n"
              "2026,03,15,07,21,0.00,L\r\n"
              "2026,03,15,20,00,0.10,L\r\n");
}

TEST(TideFile, SmallLevelsArePrintedAsThemselves) {
    const StationEntry station{0, "Somewhere", 0, 0};
    std::vector<TideEvent> events;
    for (const double level : {0.006, 0.02, -0.03, 0.049, 0.004, -0.004}) {
        events.push_back({Utc(2026, 3, 15, 6, 0), level, TideEventType::LowWater});
    }
    const std::string text = FormatTideFile(station, StationKind::Tide, events, UtcOffset{0}, false);
    EXPECT_EQ(text.substr(text.find("L\r\n") - 22),
              "2026,03,15,06,00,0.01,L\r\n"
              "2026,03,15,06,00,0.02,L\r\n"
              "2026,03,15,06,00,-0.03,L\r\n"
              "2026,03,15,06,00,0.05,L\r\n"
              "2026,03,15,06,00,0.00,L\r\n"
              "2026,03,15,06,00,0.00,L\r\n");
}

TEST(TideFile, ZoneEastCrossesMidnightAndFeetConvert) {
    const StationEntry station{0, "Somewhere", -10.5, 150.25};
    const std::vector<TideEvent> events = {{Utc(2026, 12, 31, 14, 30), 1.524, TideEventType::HighWater}};
    EXPECT_EQ(FormatTideFile(station, StationKind::Tide, events, UtcOffset{630}, true),
              "Somewhere,-10.5000,150.2500\r\n"
              "Year,Month,Day,Hour,Minute,Height (ft),Type\r\n"
              "2027,01,01,01,00,5.00,H\r\n");
}

TEST(TideFile, CurrentLayoutUsesKnotsAndCodes) {
    const StationEntry station{0, "Narrows, Current", 47.0, -122.5};
    const std::vector<TideEvent> events = {
        {Utc(2026, 6, 1, 1, 0), 2.5, TideEventType::MaxFlood},
        {Utc(2026, 6, 1, 3, 0), 0.0, TideEventType::SlackBeforeEbb},
        {Utc(2026, 6, 1, 6, 0), -1.75, TideEventType::MaxEbb},
        {Utc(2026, 6, 1, 9, 0), 0.0, TideEventType::SlackBeforeFlood},
    };
    EXPECT_EQ(FormatTideFile(station, StationKind::Current, events, UtcOffset{0}, true),
              "Narrows, Current,47.0000,-122.5000\r\n"
              "Year,Month,Day,Hour,Minute,Speed (knots),Type\r\n"
              "2026,06,01,01,00,2.50,F\r\n"
              "2026,06,01,03,00,0.00,S\r\n"
              "2026,06,01,06,00,-1.75,E\r\n"
              "2026,06,01,09,00,0.00,S\r\n");
}

TEST(TideFile, ErrorFileIsOneLine) {
    EXPECT_EQ(FormatErrorFile("no tide station is named \"a\r\nb\""), "ERROR: no tide station is named \"a  b\"\r\n");
}

class TideFileWriting : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("corvane-tide-file");
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(TideFileWriting, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path file = folder_ / "WXTIDE32.INF";
    std::ofstream(file) << "an older and much longer prediction\r\nwith several lines\r\n";
    EXPECT_TRUE(WriteWholeFile(file, "new\r\n").ok());
    EXPECT_EQ(Slurp(file), "new\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The old writer used "<file>.part<pid>" opened with truncation: a link
// planted there redirected the write into the linked file.
TEST_F(TideFileWriting, APlantedLinkAtAPredictableNameIsNeverFollowed) {
    const fs::path file = folder_ / "WXTIDE32.INF";
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, file.string() + ".part" + std::to_string(::getpid()));
    fs::create_symlink(victim, folder_ / ".WXTIDE32.INF.part");
    EXPECT_TRUE(WriteWholeFile(file, "new\r\n").ok());
    EXPECT_EQ(Slurp(file), "new\r\n");
    EXPECT_EQ(Slurp(victim), "precious");
}

// Whatever is at the target and is not a regular file is left as it was, and
// the message names the file and why.
TEST_F(TideFileWriting, RefusesATargetThatIsNotARegularFile) {
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim) << "precious";
    const fs::path link = folder_ / "link";
    fs::create_symlink(victim, link);
    const fs::path directory = folder_ / "directory";
    fs::create_directory(directory);
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path target;
        fs::file_type type;
    };
    const std::vector<Case> cases = {
        {"/dev/null", fs::file_type::character},  {"/dev/full", fs::file_type::character},
        {link, fs::file_type::symlink},           {directory, fs::file_type::directory},
        {pipe, fs::file_type::fifo},
    };
    for (const Case& c : cases) {
        const std::string error = WriteWholeFile(c.target, "x").error().message;
        EXPECT_EQ(error, "cannot write " + c.target.string() + ": it exists and is not a regular file");
        EXPECT_EQ(fs::symlink_status(c.target).type(), c.type) << c.target;
    }
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 4);
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(TideFileWriting, FailuresNameTheFileAndTheReasonAndLeaveNothing) {
    const fs::path missing = folder_ / "missing" / "WXTIDE32.INF";
    EXPECT_EQ(WriteWholeFile(missing, "x").error().message, "cannot write " + missing.string() + ": No such file or directory");
    EXPECT_FALSE(fs::exists(folder_ / "missing"));

    const fs::path readOnly = folder_ / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) {
        EXPECT_EQ(WriteWholeFile(readOnly / "out", "x").error().message,
                  "cannot write " + (readOnly / "out").string() + ": Permission denied");
    }
    fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(readOnly));
}

}  // namespace
}  // namespace corvane::tide
