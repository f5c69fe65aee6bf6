/*
 * Checks the two month layouts built from stored settings: the CR/LF text log from
 * FormatPredictionLog and the printed sheet from PrintedSheetLines. Each test starts from a fresh
 * MemorySettingsStore that holds only the settings it writes, builds a PredictionSheet through
 * SheetOf, and compares whole lines. Any change in column widths, padding or line counts therefore
 * fails here. The last test checks the preset file names taken from the settings model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "core/SettingKeys.h"
#include "files/PredictionSheet.h"

#include "tests/files/CrLfLines.h"

using namespace corvane;
using namespace corvane::files;

namespace {

// Each call wraps the store in a new SettingsModel, so the sheet reflects whatever the test wrote
// to the store just before.
PredictionSheet SheetOf(SettingsStore& store, int year, int month) {
    return StoredMonthSheet(SettingsModel(store), year, month);
}

// The text must be no longer than the width, because the subtraction is unsigned.
std::string Padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// The column widths add up to 24+1+41+1+8+1+8+2+33 = 119, the full width of the log.
const std::string kHeadingLine = Padded("Location", 24) + " " + Padded("Specific Conditions", 41) + " " +
                                 Padded("Start", 8) + " " + Padded("Finish", 8) + "  " + Padded("Results / Other", 33);
const std::string kRuleLine = std::string(24, '-') + " " + std::string(41, '-') + " " + std::string(8, '-') + " " +
                              std::string(8, '-') + "  " + std::string(33, '-');

}  // namespace

TEST(PredictionLog, MonthOnShowWithDefaultSettings) {
    MemorySettingsStore store;
    const std::vector<std::string> lines = CrLfLines(FormatPredictionLog(SheetOf(store, 2006, 3)));
    // Seven heading lines, then a block of eight lines for each of the 31 days.
    ASSERT_EQ(lines.size(), 7u + 8u * 31u);
    // Sydney keeps summer time on 1 March.
    EXPECT_EQ(lines[0], "C O R V A N E  -  MARCH, 2006  [GMT +11:00] ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Sydney") << "the title line's own fallback";
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "First Quarter 07  Full Moon 15  Last Quarter 23  New Moon 29  First Quarter > Month 05");
    EXPECT_EQ(lines[5], "");
    // The heading ends with a 119-wide rule, the same as the one that closes each day block.
    EXPECT_EQ(lines[6], std::string(119, '_'));
    // March 2006 reads 2233444433221112233444443322122 and began on a Wednesday.
    const std::vector<std::string> day1(lines.begin() + 7, lines.begin() + 15);
    // A day block holds the weekday and date, the rating 19 spaces later, a blank line, the column
    // headings, their rule, three empty lines and a closing rule.
    EXPECT_EQ(day1, (std::vector<std::string>{"WED 01" + std::string(19, ' ') + "GOOD", "", kHeadingLine, kRuleLine, "",
                                              "", "", std::string(119, '_')}));
    EXPECT_EQ(kHeadingLine.size(), 119u);
    EXPECT_EQ(lines[7 + 8 * 12], "MON 13" + std::string(19, ' ') + "HIGHEST");
    EXPECT_EQ(lines[7 + 8 * 5], "MON 06" + std::string(19, ' ') + "LOWEST");
    EXPECT_EQ(lines[7 + 8 * 2], "FRI 03" + std::string(19, ' ') + "POOR");
    // The closing rule is the eighth line of the block, at offset 7, and after a Saturday it is
    // two characters shorter.
    EXPECT_EQ(lines[7 + 8 * 3 + 7], std::string(117, '_')) << "after Saturday the 4th";
}

TEST(PredictionLog, ThirtyOneDaysFromASaturday) {
    MemorySettingsStore store;
    const PredictionSheet month = SheetOf(store, 2011, 1);  // 1 January 2011 was a Saturday
    // The test checks that weekdays are numbered so that Saturday is 7.
    ASSERT_EQ(month.FirstWeekday, 7);
    const std::vector<std::string> lines = CrLfLines(FormatPredictionLog(month));
    ASSERT_EQ(lines.size(), 7u + 8u * 31u);
    const char* const weekdays[] = {"SAT", "SUN", "MON", "TUE", "WED", "THU", "FRI"};
    for (int day = 1; day <= 31; ++day) {
        const std::size_t block = 7 + 8 * static_cast<std::size_t>(day - 1);
        EXPECT_EQ(lines[block].substr(0, 3), weekdays[(day - 1) % 7]);
        // Counting from a Saturday on the 1st, days 1, 8, 15, 22 and 29 are Saturdays, so each of
        // them ends with the 117-wide rule.
        const bool saturday = day % 7 == 1;
        EXPECT_EQ(lines[block + 7], std::string(saturday ? 117 : 119, '_')) << "after day " << day;
    }
}

TEST(PredictionLog, TitleLineCases) {
    struct Case {
        const char* title;     // nullptr: never stored
        const char* location;  // nullptr: never stored
        const char* line;      // nullptr: the title lines are left out
    };
    // A set title and location are joined with " - ". An empty title leaves only the location, and
    // a missing location reads NO TITLE SETUP. When both are stored empty, the title lines go
    // away.
    const Case cases[] = {
        {nullptr, nullptr, "Sydney"},
        {nullptr, "Sydney, Australia", "Sydney, Australia"},
        {"", "Lake Taupo", "Lake Taupo"},
        {"Trout Log", "Lake Taupo", "Trout Log - Lake Taupo"},
        {"Trout Log", nullptr, "Trout Log - NO TITLE SETUP"},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        if (c.title) settings::Write(store, settings::kReportHeading[0], c.title);
        if (c.location) settings::Write(store, settings::kLocationDesc, c.location);
        const PredictionSheet month = SheetOf(store, 2006, 3);
        const std::vector<std::string> log = CrLfLines(FormatPredictionLog(month));
        const std::vector<std::string> sheet = PrintedSheetLines(month);
        if (c.line) {
            EXPECT_EQ(log[2], c.line);
            EXPECT_EQ(sheet[5], c.line);
            EXPECT_EQ(log.size(), 7u + 8u * 31u);
        } else {
            EXPECT_EQ(log[1], "") << "no title lines";
            EXPECT_EQ(log[2].substr(0, 13), "First Quarter");
            EXPECT_EQ(log.size(), 5u + 8u * 31u);
            EXPECT_EQ(sheet[5].substr(0, 13), "First Quarter");
        }
    }
}

TEST(PredictionLog, HeadingsAreCutOrPaddedToTheirColumns) {
    MemorySettingsStore store;
    using settings::kReportHeading;
    settings::Write(store, kReportHeading[1], "A location name far longer than its column");
    settings::Write(store, kReportHeading[3], "Started at");
    settings::Write(store, kReportHeading[4], "");
    settings::Write(store, kReportHeading[5], "R\xC3\xA9sultats");
    const std::vector<std::string> lines = CrLfLines(FormatPredictionLog(SheetOf(store, 2006, 2)));
    // The padding after the non-ASCII heading counts characters, so it fills the 33-character
    // column with 24 spaces.
    EXPECT_EQ(lines[9], "A location name far long " + Padded("Specific Conditions", 41) + " Started " +
                            std::string(9, ' ') + "  R\xC3\xA9sultats" + std::string(24, ' '));
}

TEST(PredictionLog, FixedCategoryTypeHasNoCategoryTexts) {
    MemorySettingsStore store;
    settings::Write(store, settings::kCategoryType, "Astronomy");
    const PredictionSheet month = SheetOf(store, 2006, 3);
    const std::vector<std::string> lines = CrLfLines(FormatPredictionLog(month));
    for (int day = 1; day <= 31; ++day) {
        const std::string& line = lines[7 + 8 * static_cast<std::size_t>(day - 1)];
        // Only the weekday, the date and the 19 spaces of padding are left; no rating text
        // follows.
        EXPECT_EQ(line.size(), 6u + 19u) << line;
    }
    const std::vector<std::string> sheet = PrintedSheetLines(month);
    // On the printed sheet the day line keeps its 8 spaces of padding but has no rating.
    EXPECT_EQ(sheet[11], "WED 01        ");
}

TEST(PrintedSheet, LinesOfTheMonth) {
    MemorySettingsStore store;
    settings::Write(store, settings::kReportHeading[0], "Trout Log");
    settings::Write(store, settings::kLocationDesc, "Sydney, Australia");
    const std::vector<std::string> lines = PrintedSheetLines(SheetOf(store, 2006, 3));
    // March 2006 has Saturdays on the 4th, 11th, 18th and 25th, and each of them is followed by
    // two blank lines instead of one rule.
    ASSERT_EQ(lines.size(), 11u + 31u * 2u + 4u) << "four Saturdays take a line more";
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11),
              (std::vector<std::string>{"", "", "", "C O R V A N E  -  MARCH, 2006 [GMT +11:00] ", "",
                                        "Trout Log - Sydney, Australia", "",
                                        "First Quarter 07  Full Moon 15  Last Quarter 23",
                                        "New Moon 29  First Quarter > Month 05", "",
                                        std::string(49, '_') + "C O M M E N T S"}));
    const std::string rule(64, '_');
    // The rating is indented 6 more spaces for each step down. HIGHEST sits after 8 spaces, GOOD
    // after 14, POOR after 20 and LOWEST after 26.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.begin() + 21),
              (std::vector<std::string>{"WED 01" + std::string(8 + 6, ' ') + "GOOD", rule,
                                        "THU 02" + std::string(8 + 6, ' ') + "GOOD", rule,
                                        "FRI 03" + std::string(8 + 12, ' ') + "POOR", rule,
                                        "SAT 04" + std::string(8 + 12, ' ') + "POOR", "", "",
                                        "SUN 05" + std::string(8 + 18, ' ') + "LOWEST"}));
    // Day 13 is at 11 + 2*12 plus 2 for the Saturday lines after the 4th and the 11th.
    EXPECT_EQ(lines[11 + 2 * 12 + 2], "MON 13        HIGHEST");
}

TEST(PredictionLog, PresetNames) {
    MemorySettingsStore store;
    SettingsModel model(store);
    // The activity in force names the log even before it is stored.
    EXPECT_EQ(LogFilePresetName(model, "March", 2006), "2006_03_MAR.Fishing.Sydney, Australia.txt");
    EXPECT_EQ(SettingsFilePresetName(model), "Fishing.Sydney, Australia.prd");
    model.Change([](UserSettings& s) {
        s.CategoryType = "Hunting";
        s.Place.Name = "North/South Fork";
    });
    // A name is built as year_month_abbreviation.category.location.txt, and the slash in the place
    // name becomes a hyphen.
    EXPECT_EQ(LogFilePresetName(model, "December", 2010), "2010_12_DEC.Hunting.North-South Fork.txt");
    EXPECT_EQ(SettingsFilePresetName(model), "Hunting.North-South Fork.prd");
}
