/*
 * Tests the prediction setting file, a comma-separated text of six CRLF lines, or seven when a
 * named zone is set. The writer path runs CollectPredictionSettings over a SettingsModel with the
 * swatch colours and a write instant, then FormatPredictionSettings. The reader path runs
 * ParsePredictionSettings, which checks the whole text and names the failing line, then
 * ApplyPredictionSettings into a model over a store. Round trips compare stored texts and model
 * values. Errors about the file as a whole carry an empty subject.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SettingKeys.h"
#include "core/MonthPrediction.h"
#include "files/PredictionSettingsFile.h"

#include "tests/files/CrLfLines.h"

using namespace corvane;
using namespace corvane::files;

namespace {

// These colour values are handed to the writer as the swatch colours; they appear on line one,
// each after a leading space, and are never taken from the settings model.
constexpr std::array<int, 4> kFirstRunColors{0, 6250335, 13619151, 16777215};

// This is the default write instant; with a named zone it decides which offset and daylight-saving
// flag go into lines three and five.
const Instant kDecember2026 = InstantOf({2026, 12, 13, 0, 0, 0});

// Produces the file a store would give: the model reads the store, the collected settings add the
// colours and instant, and the formatter renders the text.
std::string Save(SettingsStore& store, const std::array<int, 4>& colors = kFirstRunColors,
                 Instant writtenAt = kDecember2026) {
    return FormatPredictionSettings(CollectPredictionSettings(SettingsModel(store), colors, writtenAt));
}

// Line one holds the category type with four name and colour pairs, and line two four phase
// settings, hemisphere and phase timing. Line three holds zone hours, minutes and sign, and line
// four six report headings. Line five holds the daylight-saving flag, longitude, latitude, place
// name and abbreviation. Line six holds two activity periods and two adjustments.
const std::string kGoodFile =
    "\"Fishing\",\"Best\",\" 255\",\"Good\",\" 65280\",\"Fair\",\" 16711680\",\"Poor\",\" 8421504\"\r\n"
    "\"1111111\",\"\",\"2222222\",\"3333333\",\"S\",\"Y\"\r\n"
    "\"5\",\"30\",\"-\"\r\n"
    "\"My Log\",\"Where\",\"What\",\"From\",\"To\",\"Caught\"\r\n"
    "1,-70.25,42.5,\"Cape Cod, MA\",\"Cape Cod\"\r\n"
    "\"12\",\"6\",\"-3\",\"15\"\r\n";

std::string WithLine(std::size_t index, const std::string& replacement) {
    std::vector<std::string> lines = CrLfLines(kGoodFile);
    lines[index] = replacement;
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace

// The values in force, never the stored texts: a new user's file and one
// from a store holding values the reader would refuse open elsewhere to the
// same settings.
TEST(PredictionSettingsFile, WriterWritesTheValuesInForce) {
    // An empty store writes the model's defaults, including a seventh line holding the zone name.
    MemorySettingsStore store;
    EXPECT_EQ(CrLfLines(Save(store)),
              (std::vector<std::string>{
                  "\"Fishing\",\"Highest\",\" 0\",\"Good\",\" 6250335\",\"Poor\",\" 13619151\",\"Lowest\",\" 16777215\"",
                  "\"1223344\",\"4433221\",\"1223344\",\"4433221\",\"S\",\"N\"",
                  "\"10\",\"0\",\"+\"",
                  "\"\",\"Location\",\"Specific Conditions\",\"Start\",\"Finish\",\"Results / Comments\"",
                  "1,151.2167,-33.8667,\"Sydney, Australia\",\"Sydney\"",
                  "\"8\",\"4\",\"0\",\"0\"",
                  "\"Australia/Sydney\"",
              }));

    // Opens the written file into an empty store and expects the source model's values, apart from
    // the fields the file cannot carry over unchanged.
    const auto opensToTheSame = [](SettingsStore& source) {
        const SettingsModel saved(source);
        const Result<PredictionSettings> parsed = ParsePredictionSettings(Save(source));
        ASSERT_TRUE(parsed) << parsed.error().message;
        MemorySettingsStore elsewhere;
        SettingsModel opened(elsewhere);
        ApplyPredictionSettings(*parsed, opened);
        // The colours come from the main window's swatches, not the model.
        UserSettings expected = saved.Values();
        expected.CategoryColors = opened.Values().CategoryColors;
        // A named zone's file carries the offset then in force in its six
        // lines; the fixed offset waits unused while the zone is named.
        if (expected.Place.Zone.IsNamed()) expected.Place.Zone.Fixed = opened.Values().Place.Zone.Fixed;
        EXPECT_EQ(opened.Values(), expected);
        // An empty load report means nothing in the applied settings was refused or replaced.
        EXPECT_TRUE(opened.LoadReport().empty());
    };
    opensToTheSame(store);
    // Out-of-range hours and a tab in the description go straight into the store. The file still
    // opens to the same values, because the writer takes the model's values in force rather than
    // the stored texts.
    settings::Write(store, settings::kTimeZoneHrs, "99");
    settings::Write(store, settings::kLocationDesc, "Tab\there");
    settings::Write(store, settings::kCategoryType, "Hunting");
    opensToTheSame(store);
}

// A double quote inside text is written as a single quote so the quoted field stays closed, and a
// small longitude is written in plain decimal rather than exponent form.
TEST(PredictionSettingsFile, WriterQuotesTextAndWritesPlainNumbers) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, "The \"Gap\" Bay");
    settings::Write(store, settings::kLongitude, "0.00001");
    settings::Write(store, settings::kLatitude, "-0.5");
    const std::vector<std::string> lines = CrLfLines(Save(store));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4], "1,0.00001,-0.5,\"The 'Gap' Bay\",\"Sydney\"");
}

TEST(PredictionSettingsFile, RoundTripRestoresEveryStoredValue) {
    MemorySettingsStore original;
    using namespace settings;
    const std::vector<std::pair<Key, std::string>> values{
        {kCategoryType, "Hunting"},     {kCategoryName[0], "Top"},    {kCategoryName[1], "Fine"},
        {kCategoryName[2], "So-so"},    {kCategoryName[3], "Bad"},    {kFullSetting, "1234123"},
        {kLastSetting, "4321432"},      {kNewSetting, "1111222"},     {kFirstSetting, "3333444"},
        {kHemisphere, "S"},             {kPhaseTiming, "Y"},          {kTimeZoneHrs, "9"},
        {kTimeZoneMin, "30"},           {kTimeZoneSgn, "-"},          {kReportHeading[0], "Trip"},
        {kReportHeading[1], "Spot"},    {kReportHeading[2], "Sky"},   {kReportHeading[3], "In"},
        {kReportHeading[4], "Out"},     {kReportHeading[5], "Fish"},  {kDayLightSaving, "1"},
        {kLongitude, "-123.45"},        {kLatitude, "48.5"},          {kLocationDesc, "Victoria, BC"},
        {kLocationAbbrev, "Victoria"},  {kActivityMajorPeriod, "10"}, {kActivityMinorPeriod, "5"},
        {kActivityTimeAdjustment, "-2"}, {kLunitidalAdjustment, "7"},
    };
    for (const auto& [key, text] : values) Write(original, key, text);
    // Non-default colours make the round trip show that the colours pass through the file.
    const std::string file = Save(original, {255, 65280, 16711680, 8421504});

    MemorySettingsStore restored;
    SettingsModel model(restored);
    const Result<PredictionSettings> parsed = ParsePredictionSettings(file);
    ASSERT_TRUE(parsed) << parsed.error().message;
    ApplyPredictionSettings(*parsed, model);
    const UserSettings& state = model.Values();

    // Each key comes back as exactly the text written, so valid values are not reformatted on the
    // way through.
    for (const auto& [key, text] : values) EXPECT_EQ(Read(restored, key), text) << key.key;
    // The colours come from the swatches and keep the file's leading space.
    EXPECT_EQ(Read(restored, kCategoryColor[0]), " 255");
    EXPECT_EQ(Read(restored, kCategoryColor[3]), " 8421504");
    EXPECT_EQ(state.Place.Name, "Victoria, BC");
    // The offset -570 is -(9 × 60 + 30) minutes, from hours 9, minutes 30 and sign minus.
    EXPECT_EQ(state.Place.Zone, FixedZone({-570, true})) << "a six-line file sets the fixed offset";
    EXPECT_EQ(state.Hemisphere, Hemisphere::South);
    EXPECT_FALSE(IsFixedCategoryType(state.CategoryType));
    // A file written again from the restored store is the same file.
    EXPECT_EQ(Save(restored, {255, 65280, 16711680, 8421504}), file);
}

// Only the first phase setting on line two is filled in, so kLastSetting keeps its stored 4444444.
// The empty hemisphere and timing are applied as N and Off.
TEST(PredictionSettingsFile, EmptyPhaseSettingsLeaveTheStoredOnesAndEmptyFlagsReadAsN) {
    MemorySettingsStore store;
    settings::Write(store, settings::kLastSetting, "4444444");
    SettingsModel model(store);
    const auto parsed = ParsePredictionSettings(WithLine(1, "\"1111111\",\"\",\"\",\"\",\"\",\"\""));
    ASSERT_TRUE(parsed) << parsed.error().message;
    ApplyPredictionSettings(*parsed, model);
    const UserSettings& state = model.Values();
    EXPECT_EQ(settings::Read(store, settings::kFullSetting), "1111111");
    EXPECT_EQ(settings::Read(store, settings::kLastSetting), "4444444");
    EXPECT_EQ(settings::Read(store, settings::kHemisphere), "N");
    EXPECT_EQ(state.PhaseTiming, PhaseTiming::Off);
}

TEST(PredictionSettingsFile, ReaderTakesTheFormsOtherWritersUse) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::string lfOnly = kGoodFile;
    // Erasing one character at each CRLF removes its carriage return; each pass searches again
    // from the start until none is left.
    for (std::size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;) lfOnly.erase(at, 1);
    const Case cases[] = {
        {"line feeds alone", lfOnly},
        {"blank lines after the last", kGoodFile + "\r\n  \r\n"},
        {"spaces outside quotes and unquoted text", WithLine(2, " 5 , \"30\" ,- ")},
        {"quoted numbers and a number without a zero", WithLine(4, "\"1\",-70.25,.5,Cape Cod,\"Cape Cod\"")},
        {"a phase timing word", WithLine(1, "\"1111111\",\"\",\"2222222\",\"3333333\",\"S\",\"Yes\"")},
    };
    for (const Case& c : cases) {
        const auto parsed = ParsePredictionSettings(c.text);
        EXPECT_TRUE(parsed) << c.what << ": " << parsed.error().message;
    }
    // The timing word Yes is reduced to Y on parse.
    EXPECT_EQ(ParsePredictionSettings(cases[4].text)->PhaseTiming, "Y");
}

// No other encoding is guessed at: a UTF-8 file with one stray byte would be misread whole.
TEST(PredictionSettingsFile, TextThatIsNotUtf8IsRefusedNamingItsLine) {
    // Valid multibyte UTF-8 in the place name is kept byte for byte.
    const auto utf8 = ParsePredictionSettings(WithLine(4, "0,2.35,48.85,\"Caf\xC3\xA9 du Port\",\"Caf\xC3\xA9\""));
    ASSERT_TRUE(utf8) << utf8.error().message;
    EXPECT_EQ(utf8->LocationDesc, "Caf\xC3\xA9 du Port");
    // A byte that does not form a UTF-8 sequence fails the whole parse, with the subject naming
    // its line.
    const auto latin1 = ParsePredictionSettings(WithLine(4, "0,2.35,48.85,\"Caf\xE9 du Port\",\"Caf\xE9\""));
    ASSERT_FALSE(latin1);
    EXPECT_EQ(latin1.error().subject, "line 5");
    EXPECT_TRUE(latin1.error().message.starts_with("not UTF-8 text")) << latin1.error().message;
}

// A line of 0 stands for a whole-file fault with an empty subject; otherwise the subject gives the
// one-based line. Any line count but six or seven fails as a whole, and a seventh line must hold
// exactly one zone name the zone database knows. Fields keep their own ranges: colours from 0
// through 16777215, zone hours up to 12, minutes below 60, place names under 256 characters, and
// no control characters, tab included.
TEST(PredictionSettingsFile, CheckerRefusesTheWholeFileAndNamesTheLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"five lines", kGoodFile.substr(0, kGoodFile.rfind("\"12\"")), 0},
        {"eight lines", kGoodFile + "\"Europe/Paris\"\r\n\"extra\"\r\n", 0},
        {"a zone name the database lacks", kGoodFile + "\"Europe/Atlantis\"\r\n", 7},
        {"an empty zone name", kGoodFile + "\"\"\r\n", 7},
        {"two zone names", kGoodFile + "\"Europe/Paris\",\"UTC\"\r\n", 7},
        {"empty file", "", 0},
        {"a missing field", WithLine(0, "\"Fishing\",\"Best\",\" 255\",\"Good\",\" 65280\",\"Fair\",\" 1\",\"Poor\""), 1},
        {"an extra field", WithLine(2, "\"5\",\"30\",\"-\",\"x\""), 3},
        {"an unclosed quote", WithLine(3, "\"My Log,\"Where\",\"What\",\"From\",\"To\",\"Caught"), 4},
        {"text after a quote", WithLine(3, "\"My\" Log,\"Where\",\"What\",\"From\",\"To\",\"Caught\""), 4},
        {"colour not a number", WithLine(0, "\"F\",\"B\",\" red\",\"G\",\" 1\",\"F\",\" 2\",\"P\",\" 3\""), 1},
        {"colour too large", WithLine(0, "\"F\",\"B\",\" 16777216\",\"G\",\" 1\",\"F\",\" 2\",\"P\",\" 3\""), 1},
        {"colour negative", WithLine(0, "\"F\",\"B\",\" 1\",\"G\",\" 1\",\"F\",\" 2\",\"P\",\" -3\""), 1},
        {"phase setting digit 5", WithLine(1, "\"1111115\",\"\",\"\",\"\",\"S\",\"Y\""), 2},
        {"phase setting too short", WithLine(1, "\"\",\"111\",\"\",\"\",\"S\",\"Y\""), 2},
        {"hemisphere", WithLine(1, "\"\",\"\",\"\",\"\",\"E\",\"Y\""), 2},
        {"phase timing", WithLine(1, "\"\",\"\",\"\",\"\",\"N\",\"X\""), 2},
        {"zone hours 15", WithLine(2, "\"15\",\"0\",\"+\""), 3},
        {"zone hours 13", WithLine(2, "\"13\",\"0\",\"+\""), 3},
        {"zone minutes 60", WithLine(2, "\"5\",\"60\",\"+\""), 3},
        {"zone hours not whole", WithLine(2, "\"5.5\",\"0\",\"+\""), 3},
        {"zone sign", WithLine(2, "\"5\",\"0\",\"E\""), 3},
        {"daylight saving 2", WithLine(4, "2,-70.25,42.5,\"Cape Cod\",\"CC\""), 5},
        {"longitude 180.5", WithLine(4, "0,180.5,42.5,\"Cape Cod\",\"CC\""), 5},
        {"latitude -90.01", WithLine(4, "0,-70,-90.01,\"Cape Cod\",\"CC\""), 5},
        {"latitude not a number", WithLine(4, "0,-70,north,\"Cape Cod\",\"CC\""), 5},
        {"latitude infinite", WithLine(4, "0,-70,inf,\"Cape Cod\",\"CC\""), 5},
        {"longitude empty", WithLine(4, "0,,42.5,\"Cape Cod\",\"CC\""), 5},
        {"colour empty", WithLine(0, "\"F\",\"B\",\"\",\"G\",\" 1\",\"F\",\" 2\",\"P\",\" 3\""), 1},
        {"colour not whole", WithLine(0, "\"F\",\"B\",\" 1.5\",\"G\",\" 1\",\"F\",\" 2\",\"P\",\" 3\""), 1},
        {"major period 7", WithLine(5, "\"7\",\"6\",\"0\",\"0\""), 6},
        {"minor period 25", WithLine(5, "\"8\",\"25\",\"0\",\"0\""), 6},
        {"activity adjustment 11", WithLine(5, "\"8\",\"4\",\"11\",\"0\""), 6},
        {"lunitidal adjustment not whole", WithLine(5, "\"8\",\"4\",\"0\",\"1.5\""), 6},
        {"control character in a name", WithLine(3, "\"My\x01Log\",\"Where\",\"What\",\"From\",\"To\",\"Caught\""), 4},
        {"tab in a heading", WithLine(3, "\"My\tLog\",\"Where\",\"What\",\"From\",\"To\",\"Caught\""), 4},
        {"tab in the category type", WithLine(0, "\"F\tF\",\"B\",\" 1\",\"G\",\" 1\",\"F\",\" 2\",\"P\",\" 3\""), 1},
        {"place name of 256 characters", WithLine(4, "0,-70,42.5,\"" + std::string(256, 'a') + "\",\"CC\""), 5},
    };
    for (const Case& c : cases) {
        const auto parsed = ParsePredictionSettings(c.text);
        ASSERT_FALSE(parsed) << c.what;
        const std::string line = c.line == 0 ? "" : "line " + std::to_string(c.line);
        EXPECT_EQ(parsed.error().subject, line) << c.what << ": " << parsed.error().message;
        EXPECT_FALSE(parsed.error().message.empty()) << c.what;
    }
}

// Messages give the one-based field number and quote the offending text, with a control character
// shown as ? in the message. A trailing comma adds an empty fourth field.
TEST(PredictionSettingsFile, MalformedLinesAreRefusedWithTheirReason) {
    const struct {
        std::string text;
        const char* subject;
        const char* message;
    } cases[] = {
        {kGoodFile.substr(0, kGoodFile.rfind("\"12\"")), "", "the file has 5 lines; a prediction setting file has 6 or 7"},
        {kGoodFile + "x\r\ny\r\n", "", "the file has 8 lines; a prediction setting file has 6 or 7"},
        {WithLine(3, "\"My Log\",\"Where\",\"What\",\"From\",\"To\",\"Caught"), "line 4", "a quoted text is not closed"},
        {WithLine(3, "\"My Log\",\"Where\" x,\"What\",\"From\",\"To\",\"Caught\""), "line 4",
         "field 2 goes on after its closing quote"},
        {WithLine(3, "\"My Log\",Wh\"ere,\"What\",\"From\",\"To\",\"Caught\""), "line 4", "field 2 holds a stray quote"},
        {WithLine(2, "\"5\",\"30\""), "line 3", "the line has 2 fields; it needs 3"},
        {WithLine(2, "\"5\",\"30\",\"-\","), "line 3", "the line has 4 fields; it needs 3"},
        {WithLine(2, "\"5.5\",\"30\",\"-\""), "line 3", "the time zone hours \"5.5\" is not a whole number"},
        {WithLine(2, "\"5\",\"30\",\"\""), "line 3", "the time zone sign \"\" is empty"},
        {WithLine(3, "\"My\x01Log\",\"Where\",\"What\",\"From\",\"To\",\"Caught\""), "line 4",
         "the report title \"My?Log\" holds a control character"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParsePredictionSettings(c.text);
        ASSERT_FALSE(parsed) << c.message;
        EXPECT_EQ(parsed.error().message, c.message);
        EXPECT_EQ(parsed.error().subject, c.subject) << c.message;
    }
    // Blanks around a quoted field and its comma are no fault.
    EXPECT_TRUE(ParsePredictionSettings(WithLine(2, " \"5\" ,\t\"30\"\t, \"-\" ")));
}

// The writer splits the zone's offset at the write instant into a standard offset on line three
// and a daylight-saving flag leading line five, and writes the zone name on line seven. New York
// in July is written as 5 hours with sign minus and the flag set. Reading the file back restores
// the named zone.
TEST(PredictionSettingsFile, ANamedZoneTravelsInLineSevenWithTheClockOfTheDayInLinesThreeAndFive) {
    struct Case {
        const char* zone;
        LocalDate written;
        const char* line3;
        char daylightSaving;
    };
    const Case cases[] = {
        {"Australia/Sydney", {2026, 12, 13}, "\"10\",\"0\",\"+\"", '1'},
        {"Australia/Sydney", {2026, 6, 13}, "\"10\",\"0\",\"+\"", '0'},
        {"Australia/Lord_Howe", {2026, 6, 13}, "\"10\",\"30\",\"+\"", '0'},
        {"America/New_York", {2026, 7, 1}, "\"5\",\"0\",\"-\"", '1'},
        {"America/Phoenix", {2026, 7, 1}, "\"7\",\"0\",\"-\"", '0'},
        {"Asia/Kathmandu", {2026, 7, 1}, "\"5\",\"45\",\"+\"", '0'},
        {"Pacific/Apia", {2026, 7, 1}, "\"12\",\"0\",\"+\"", '1'},  // +13 as 12 hours and the flag
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        settings::Write(store, settings::kTimeZoneName, c.zone);
        const std::string file = Save(store, kFirstRunColors, InstantOf({c.written.Year, c.written.Month, c.written.Day, 0, 0, 0}));
        const std::vector<std::string> lines = CrLfLines(file);
        ASSERT_EQ(lines.size(), 7u) << c.zone;
        EXPECT_EQ(lines[2], c.line3) << c.zone;
        EXPECT_EQ(lines[4].front(), c.daylightSaving) << c.zone;
        EXPECT_EQ(lines[6], "\"" + std::string(c.zone) + "\"");

        MemorySettingsStore restored;
        SettingsModel model(restored);
        const Result<PredictionSettings> parsed = ParsePredictionSettings(file);
        ASSERT_TRUE(parsed) << c.zone << ": " << parsed.error().message;
        ApplyPredictionSettings(*parsed, model);
        EXPECT_EQ(model.Values().Place.Zone.Name, c.zone);
    }
}

// The prd extension matches regardless of letter case, and a name shorter than the extension does
// not match.
TEST(PredictionSettingsFile, OnlyPrdNamesAreOpened) {
    EXPECT_TRUE(HasPredictionSettingsExtension("/home/a/Fishing.Sydney.prd"));
    EXPECT_TRUE(HasPredictionSettingsExtension("LAKE.PRD"));
    EXPECT_TRUE(HasPredictionSettingsExtension("x.Prd"));
    EXPECT_FALSE(HasPredictionSettingsExtension("log.txt"));
    EXPECT_FALSE(HasPredictionSettingsExtension("rd"));
}

// Applying a later file replaces the category type, so a fixed type set by one file does not
// persist once the next file names a non-fixed one.
TEST(PredictionSettingsFile, FixedCategoryTypeFollowsTheFile) {
    MemorySettingsStore store;
    SettingsModel model(store);
    const std::string astronomy =
        WithLine(0, "\"Astronomy\",\"Best\",\" 255\",\"Good\",\" 65280\",\"Fair\",\" 16711680\",\"Poor\",\" 8421504\"");
    ApplyPredictionSettings(*ParsePredictionSettings(astronomy), model);
    EXPECT_TRUE(IsFixedCategoryType(model.Values().CategoryType));
    ApplyPredictionSettings(*ParsePredictionSettings(kGoodFile), model);
    EXPECT_FALSE(IsFixedCategoryType(model.Values().CategoryType));
}
