/*
 * Checks the CLI commands that touch files: opening and saving .prd prediction setting files,
 * writing the monthly log, and printing to PDF. A fixture gives each test its own folder, removed
 * afterwards, with helpers to write and read raw bytes there. kFile is a six-line CRLF settings
 * file, and altered copies of it serve as refused inputs. Later commands read the store that
 * settings open fills, so a test runs a series of commands against one store. PDF checks read text
 * and word positions through pdftotext and skip when it yields nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Cli.h"
#include "core/SettingKeys.h"
#include "files/PredictionSheet.h"
#include "tests/support/CliRun.h"
#include "tests/support/PdfWords.h"
#include "tests/support/TestFolder.h"

using namespace corvane;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

// One store shared across calls lets settings open feed later month, save, log or print runs.
CliRun RunCli(SettingsStore& store, std::vector<std::string> args) {
    return RunCliWith(store, args);
}

class FileCommands : public testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("corvane-cli-files");
    }
    // Removes the folder and everything in it, so files from one test never reach another.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode writes CRLF bytes unchanged; the temporary stream is closed at the end of
        // the statement, so the file is complete before the CLI reads it.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string Contents(const std::string& name) const {
        // Reads the whole file as bytes, so comparisons see line endings exactly as written.
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder_;
};

const std::string kFile =
    "\"Hunting\",\"Best\",\" 255\",\"Good\",\" 65280\",\"Fair\",\" 16711680\",\"Poor\",\" 8421504\"\r\n"
    "\"1111111\",\"\",\"2222222\",\"3333333\",\"N\",\"Y\"\r\n"
    "\"5\",\"30\",\"-\"\r\n"
    "\"Deer Log\",\"Stand\",\"Weather\",\"Up\",\"Down\",\"Seen\"\r\n"
    "1,-70.25,42.5,\"Cape Cod, MA\",\"Cape Cod\"\r\n"
    "\"12\",\"6\",\"-3\",\"15\"\r\n";

std::string WithHeading(const std::string& heading) {
    std::string file = kFile;
    // Replaces exactly the eight characters of "Deer Log", so the heading line's length follows
    // the given heading.
    file.replace(file.find("Deer Log"), 8, heading);
    return file;
}

}  // namespace

TEST_F(FileCommands, SettingsOpenFillsTheStoreThatMonthAndSaveRead) {
    Write("cape.PRD", kFile);
    MemorySettingsStore store;
    const CliRun open = RunCli(store, {"settings", "open", PathOf("cape.PRD")});
    ASSERT_EQ(open.status, 0) << open.err;
    EXPECT_EQ(settings::Read(store, settings::kLocationDesc), "Cape Cod, MA");
    EXPECT_EQ(settings::Read(store, settings::kCategoryColor[0]), " 255");

    const CliRun month = RunCli(store, {"month", "2006-03"});
    ASSERT_EQ(month.status, 0) << month.err;
    // The zone line's "5", "30" and "-" reach the month output as gmtd-05:30, and the first line's
    // first field gives Hunting.
    EXPECT_NE(month.out.find("gmtd-05:30, phase timing Y, Hunting"), std::string::npos) << month.out;

    const CliRun save = RunCli(store, {"settings", "save", PathOf("again.prd")});
    ASSERT_EQ(save.status, 0) << save.err;
    // The empty Last Quarter setting left the one in force, which is saved.
    std::string saved = kFile;
    // Only the two quote characters of the empty field before "2222222" are replaced, so every
    // other byte must match the input.
    saved.replace(saved.find("\"\",\"2222222\""), 2, "\"4433221\"");
    EXPECT_EQ(Contents("again.prd"), saved);
}

// A new user's settings, saved and opened by another user, give the same
// predictions.
TEST_F(FileCommands, ANewUsersSettingsOpenElsewhereToTheSamePredictions) {
    MemorySettingsStore newUser;
    ASSERT_EQ(RunCli(newUser, {"settings", "save", PathOf("new.prd")}).status, 0);
    MemorySettingsStore elsewhere;
    // Hemisphere, zone and category type differ from the new user's before opening, so equal
    // output afterwards shows the file replaced them.
    settings::Write(elsewhere, settings::kHemisphere, "N");
    settings::Write(elsewhere, settings::kTimeZoneHrs, "5");
    settings::Write(elsewhere, settings::kCategoryType, "Astronomy");
    const CliRun open = RunCli(elsewhere, {"settings", "open", PathOf("new.prd")});
    ASSERT_EQ(open.status, 0) << open.err;
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"month", "2006-03"}, std::vector<std::string>{"day", "2006-03-15"}}) {
        const CliRun mine = RunCli(newUser, command);
        const CliRun theirs = RunCli(elsewhere, command);
        ASSERT_EQ(mine.status, 0) << mine.err;
        EXPECT_EQ(theirs.out, mine.out) << command[0];
    }
}

TEST_F(FileCommands, RefusedFilesChangeNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    std::string badZone = kFile;
    badZone.replace(badZone.find("\"5\",\"30\""), 8, "\"5\",\"75\"");
    // Each case is refused for one reason. Minutes 75 exceed 0..59; cutting before the place line
    // leaves 4 lines; a 256-character heading exceeds 255; 70000 bytes exceed 64 KB.
    const Case cases[] = {
        {"cape.txt", kFile, "This is not a valid Prediction Setting File: its name must end in .prd"},
        {"zone.prd", badZone, "line 3: the time zone minutes \"75\" is outside 0..59"},
        {"short.prd", kFile.substr(0, kFile.find("1,-70")), "the file has 4 lines"},
        {"one.prd", kFile.substr(0, kFile.find('\n') + 1), "the file has 1 line;"},
        {"long.prd", WithHeading(std::string(256, 'h')), "is longer than 255 characters"},
        {"huge.prd", WithHeading(std::string(70000, 'h')), "it is larger than 64 KB"},
    };
    for (const Case& c : cases) {
        Write(c.name, c.bytes);
        MemorySettingsStore store;
        settings::Write(store, settings::kLocationDesc, "Home");
        const CliRun run = RunCli(store, {"settings", "open", PathOf(c.name)});
        EXPECT_EQ(run.status, 2) << c.name;
        // The message must name the file and its reason on a single line.
        EXPECT_NE(run.err.find(c.name), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // A refused file leaves the store as it was: the earlier place stays and no category type
        // appears.
        EXPECT_EQ(settings::Read(store, settings::kLocationDesc), "Home") << c.name;
        EXPECT_EQ(settings::Read(store, settings::kCategoryType, "unset"), "unset") << c.name;
    }
    // Neither waits for a writer nor reads without end.
    ASSERT_EQ(::mkfifo(PathOf("pipe.prd").c_str(), 0600), 0);
    std::filesystem::create_directory(folder_ / "folder.prd");
    for (const std::string& file : {PathOf("pipe.prd"), PathOf("folder.prd")}) {
        MemorySettingsStore store;
        const CliRun run = RunCli(store, {"settings", "open", file});
        EXPECT_EQ(run.status, 2);
        // rfind from position 0 is a prefix test: the message must begin with the path and the
        // reason.
        EXPECT_EQ(run.err.rfind("corvane-cli settings open: cannot read " + file + ": it is ", 0), 0u)
            << run.err;
    }
    MemorySettingsStore store;
    // A missing file, no path and an unknown subcommand are all refused with status 2.
    EXPECT_EQ(RunCli(store, {"settings", "open", PathOf("missing.prd")}).status, 2);
    EXPECT_EQ(RunCli(store, {"settings", "open"}).status, 2);
    EXPECT_EQ(RunCli(store, {"settings", "copy", "x.prd"}).status, 2);
}

TEST_F(FileCommands, LogToStandardOutputOrAFile) {
    MemorySettingsStore store;
    settings::Write(store, settings::kCategoryType, "Fishing");
    settings::Write(store, settings::kTimeZoneName, "");  // the fixed +10:00
    const CliRun toOut = RunCli(store, {"log", "2011-01"});
    ASSERT_EQ(toOut.status, 0) << toOut.err;
    // Standard output must be exactly the formatted log of the stored month sheet, with no extra
    // text.
    EXPECT_EQ(toOut.out, files::FormatPredictionLog(files::StoredMonthSheet(SettingsModel(store), 2011, 1)));
    // 48 characters take in the whole first line with its CRLF.
    EXPECT_EQ(toOut.out.substr(0, 48), "C O R V A N E  -  JANUARY, 2011  [GMT +10:00] \r\n");

    const CliRun toFile = RunCli(store, {"log", "2011-01", "--out", PathOf("jan.txt")});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_TRUE(toFile.out.empty());
    // Writing to a file gives the same bytes and leaves standard output empty.
    EXPECT_EQ(Contents("jan.txt"), toOut.out);

    EXPECT_EQ(RunCli(store, {"log", "2011-13"}).status, 2);
    // A bad month is a usage error with status 2, while a write that fails is status 1.
    EXPECT_EQ(RunCli(store, {"log", "2011-01", "--out", PathOf("no-such-folder/x.txt")}).status, 1);
}

TEST_F(FileCommands, PrintWritesTheSheetAsPdf) {
    MemorySettingsStore store;
    settings::Write(store, settings::kReportHeading[0], "Trout Log");
    settings::Write(store, settings::kLocationDesc, "Lake Taupo");
    settings::Write(store, settings::kTimeZoneName, "");  // the fixed +10:00
    EXPECT_EQ(RunCli(store, {"print", "2006-03"}).status, 2) << "--pdf is required";
    const CliRun run = RunCli(store, {"print", "2006-03", "--pdf", PathOf("march.pdf")});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Contents("march.pdf").substr(0, 5), "%PDF-");

    // Standard error is discarded, so a missing pdftotext shows only as a non-zero pclose status.
    const std::string command = "pdftotext -layout '" + PathOf("march.pdf") + "' - 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[4096];
    // Reads the pipe in 4096-byte chunks until fread returns 0.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    // The PDF header was checked above before any skip, so a missing tool only skips the text
    // checks.
    if (::pclose(pipe) != 0) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* line : {"C O R V A N E - MARCH, 2006 [GMT +10:00]", "Trout Log - Lake Taupo",
                             "First Quarter 07 Full Moon 15 Last Quarter 23", "New Moon 29 First Quarter > Month 05",
                             "C O M M E N T S", "WED 01", "MON 13", "HIGHEST", "FRI 31"}) {
        std::string squeezed;
        for (const char c : text) {
            // Runs of spaces collapse to one, so layout spacing does not affect the match.
            if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
        }
        EXPECT_NE(squeezed.find(line), std::string::npos) << line << "\n" << text;
    }
}

// Both layouts on both papers: one page for the calendar, every day on it,
// and no word within 15 mm of the paper's edge.
TEST_F(FileCommands, PrintLayoutsStayInsideTheMarginsOfEitherPaper) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, "Lake Taupo");
    settings::Write(store, settings::kTimeZoneName, "");  // the fixed +10:00
    const struct {
        std::vector<std::string> options;
        double width, height;  // points
        bool onePage;
    } cases[] = {
        {{}, 595, 842, false},
        {{"--layout", "sheet", "--paper", "letter"}, 612, 792, false},
        {{"--layout", "calendar"}, 842, 595, true},
        {{"--layout", "calendar", "--paper", "letter"}, 792, 612, true},
    };
    // 15 mm is 15 / 25.4 × 72 ≈ 42.5 points; the 0.5-point allowance is subtracted below.
    constexpr double kMarginPoints = 15 / 25.4 * 72;
    for (const auto& c : cases) {
        std::vector<std::string> args{"print", "2006-03", "--pdf", PathOf("march.pdf")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // args[5] is the first option's value and back the last, so a calendar on A4 shows as
        // "calendar calendar".
        SCOPED_TRACE(args.size() > 4 ? args[5] + " " + args.back() : "default");
        const CliRun run = RunCli(store, args);
        ASSERT_EQ(run.status, 0) << run.err;
        const testing_support::PdfWords pdf = testing_support::ReadPdfWords(PathOf("march.pdf"));
        // No pages is taken to mean pdftotext is missing.
        if (pdf.pages.empty()) GTEST_SKIP() << "pdftotext is not installed";
        // A4 is 595 × 842 points and letter 612 × 792; the calendar layout swaps them to
        // landscape.
        EXPECT_NEAR(pdf.pages[0].width, c.width, 1);
        EXPECT_NEAR(pdf.pages[0].height, c.height, 1);
        if (c.onePage) {
            EXPECT_EQ(pdf.pages.size(), 1u);
        }
        for (const testing_support::PdfWord& word : testing_support::WordsInMargin(pdf, kMarginPoints - 0.5)) {
            ADD_FAILURE() << "\"" << word.text << "\" at " << word.xMin << "," << word.yMin << " on page " << word.page;
        }
        // Day numbers and captions are checked only for the one-page calendar layout.
        if (!c.onePage) continue;
        std::vector<std::string> texts;
        for (const testing_support::PdfWord& word : pdf.words) texts.push_back(word.text);
        for (int day = 1; day <= 31; ++day) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(day)), texts.end()) << "day " << day;
        }
        for (const char* shown : {"March", "2006", "Lake", "Taupo", "Highest", "Lowest", "Maj", "Min", "Sun"}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
        }
    }
}

TEST_F(FileCommands, PrintRefusesAnUnknownLayoutOrPaper) {
    MemorySettingsStore store;
    const struct {
        const char* option;
        const char* value;
        const char* said;
    } cases[] = {
        {"--layout", "poster", "corvane-cli print: --layout must be sheet or calendar, not \"poster\"\n"},
        {"--layout", "", "corvane-cli print: --layout must be sheet or calendar, not \"\"\n"},
        {"--paper", "a3", "corvane-cli print: --paper must be a4 or letter, not \"a3\"\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(store, {"print", "2006-03", "--pdf", PathOf("x.pdf"), c.option, c.value});
        EXPECT_EQ(run.status, 2) << c.value;
        EXPECT_EQ(run.err, c.said);
        // A refused option must write no PDF at all.
        EXPECT_FALSE(std::filesystem::exists(PathOf("x.pdf")));
    }
}

// A phase day's box keeps every tide line: the phase rides on the day's bar.
// Seattle's full moon of 12 August 2026 has H 04:09, L 11:07 and H 18:30.
TEST_F(FileCommands, ACalendarPagesPhaseDayKeepsEveryTide) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, "Seattle, Puget Sound, Washington");
    settings::Write(store, settings::kTimeZoneName, "America/Los_Angeles");
    settings::Write(store, settings::kLatitude, "47.6026");
    settings::Write(store, settings::kLongitude, "-122.3393");
    const CliRun run = RunCli(store, {"print", "2026-08", "--pdf", PathOf("august.pdf"), "--layout", "calendar"});
    ASSERT_EQ(run.status, 0) << run.err;
    const testing_support::PdfWords pdf = testing_support::ReadPdfWords(PathOf("august.pdf"));
    if (pdf.pages.empty()) GTEST_SKIP() << "pdftotext is not installed";
    // The calendar has seven day columns across the page, so one box is a seventh of its width.
    const double boxWidth = pdf.pages[0].width / 7;
    const auto word = [&](const char* text) {
        return std::find_if(pdf.words.begin(), pdf.words.end(),
                            [&](const testing_support::PdfWord& w) { return w.text == text; });
    };
    // The first words "12" and "19" are taken as the day labels; 19 falls a week later, in the box
    // directly below.
    const auto day = word("12");
    const auto weekLater = word("19");  // the box below
    ASSERT_NE(day, pdf.words.end());
    ASSERT_NE(weekLater, pdf.words.end());
    for (const char* time : {"04:09", "11:07", "18:30"}) {
        const bool inTheBox = std::any_of(pdf.words.begin(), pdf.words.end(), [&](const testing_support::PdfWord& w) {
            // A time is in the box when it lies within 0.6 of a box width across from the label,
            // and below day 12's label but above day 19's. This relies on yMin growing down the
            // page.
            return w.text == time && std::fabs(w.xMin - day->xMin) < boxWidth * 0.6 && w.yMin > day->yMin &&
                   w.yMin < weekLater->yMin;
        });
        EXPECT_TRUE(inTheBox) << time;
    }
}
