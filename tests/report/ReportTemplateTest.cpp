/*
 * Tests FillReport and its helpers on fixed captions for a Sydney day in March 2006. Placeholders
 * are replaced wherever they occur by escaped values, while unknown or differently cased ones stay
 * as written. Further tests cover period texts split into start and end, tide rows, placeholders
 * per report kind, the page size bound, the template lookup order and the refusal of a template
 * line that is not UTF-8.
 */
#include "report/ReportTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane::report {
namespace {

ReportCaptions EffectCaptions() {
    ReportCaptions c;
    c.MainCaption = "Corvane - Fishing";
    c.DateText = ReportDateText(2006, 3, 5);
    c.LocationDesc = "Sydney";
    c.SunRiseTxt = "06:57";
    c.MoonTransitTxt = "15:02";
    c.TideRangeText = "Increasing Tidal Range";
    c.MajorTime1 = "02:30 - 04:30";
    c.MajorTime2 = "No Moon";
    c.MinorTime1 = "23:10 > 00:10";
    // PeriodHoursText counts quarter hours: 8 reads "2" and 5 reads "1.25".
    c.MajorPeriod = PeriodHoursText(8);
    c.MinorPeriod = PeriodHoursText(5);
    // AdjustmentHoursText counts half hours: -3 reads "-1.5", 1 reads "+0.5" and 0 reads "0".
    c.ActivitySliderDisplay = AdjustmentHoursText(-3);
    c.TideRows = {{"06:12", " 1.5m / 4.92ft ", " H "}, {"09:00", "2.1 knots", "S"}};
    return c;
}

// Lines are joined first, as for a loaded template; a failed fill is recorded and gives "".
std::string Filled(std::string_view page, ReportKind kind = ReportKind::Effect) {
    const Result<std::string> filled = FillReport(JoinTemplateLines(page), kind, EffectCaptions());
    EXPECT_TRUE(filled);
    return filled ? filled.value() : "";
}

TEST(ReportTemplate, FillsEveryOccurrenceAndLeavesTheRestAsWritten) {
    EXPECT_EQ(Filled("#f03#|#f03#"), "Sydney|Sydney");
    // Line breaks vanish without a space, so "a\r\nb" becomes "ab".
    EXPECT_EQ(Filled("<p>a\r\nb</p>\n"), "<p>ab</p>");
    // An uppercase letter or a one-digit number is no placeholder, and in "##f03##" only the inner
    // one fills.
    EXPECT_EQ(Filled("#t28# #F03# #f3# ##f03##"), "#t28# #F03# #f3# #Sydney#");
    EXPECT_EQ(Filled("#page_title#|#f01#|#f02#"),
              "Solunar Report for 05 March 2006|Corvane - Fishing |05 March 2006");
    EXPECT_EQ(Filled("#page_title#", ReportKind::Info), "Solunar Report for 05 March 2006") << "the same title";
    // #f11# takes only "Increasing" from the range text.
    EXPECT_EQ(Filled("#f11#|#t01#|#t12#"), "Increasing|06:57|15:02");
}

TEST(ReportTemplate, TheEffectPageNamesTheTideStationThatAnswered) {
    ReportCaptions c = EffectCaptions();
    c.TideStation = "Fort Denison, Sydney Harbour";
    // The lambda holds c by reference, so each call sees the changes below.
    const auto fill = [&c] { return FillReport("#station#", ReportKind::Effect, c).value(); };
    EXPECT_EQ(fill(), "Tide station: Fort Denison, Sydney Harbour");
    c.TideRows.clear();
    c.TideStation = "WXTIDE32 Not Installed";
    // With no rows, the station text stands bare, without the "Tide station: " prefix.
    EXPECT_EQ(fill(), "WXTIDE32 Not Installed") << "no rows: the program's status";
    c.TideStation.clear();
    EXPECT_EQ(fill(), "No tide information");
    EXPECT_EQ(FillReport("#station#", ReportKind::Info, c).value(), "#station#") << "the Sun and Moon page has no tides";
}

TEST(ReportTemplate, PeriodsSplitIntoStartAndEnd) {
    EXPECT_EQ(Filled("#t13#,#t15#|#t14#,#t16#|#t17#,#t19#|#t18#,#t20#"),
              "02:30,04:30|- - - -,- - - -|23:10,00:10|,");
    EXPECT_EQ(Filled("#t21#,#t22#|#t25#,#t26#|#t23#,#t24#,#t27#,#t29#"), "2,2|1.25,1.25|-1.5,-1.5,-1.5,-1.5");
    EXPECT_EQ(AdjustmentHoursText(1), "+0.5");
    EXPECT_EQ(AdjustmentHoursText(0), "0");
}

TEST(ReportTemplate, TideRowsReportHighAndLowWaterOnly) {
    // The knots row is skipped, so slots two to four read N.A. The height loses its " / " and
    // spaces, and the type is trimmed beside the time.
    EXPECT_EQ(Filled("#t30#|#t31#|#t32#|#t33#|#t34#|#t35#|#t36#|#t37#"), "06:12 H|1.5m 4.92ft|N.A.||N.A.||N.A.|");
    ReportCaptions noTides = EffectCaptions();
    noTides.TideRows.clear();
    // With no rows, the time slot says "N.A." and the height slot is empty.
    EXPECT_EQ(FillReport("#t30##t31#/#t36##t37#", ReportKind::Effect, noTides).value(), "N.A./N.A.");
}

TEST(ReportTemplate, EveryValueIsEscaped) {
    ReportCaptions c = EffectCaptions();
    c.LocationDesc = "Fish & Chips <Bay> \"'";
    c.MainCaption = "<script>";
    c.TideRows = {{"<i>", "1m / <b>", "H"}};
    const std::string page = FillReport("#f03#|#f01#|#t30#|#t31#", ReportKind::Effect, c).value();
    // Tide cells are escaped as well as captions.
    EXPECT_EQ(page, "Fish &amp; Chips &lt;Bay&gt; &quot;&#39;|&lt;script&gt; |&lt;i&gt; H|1m &lt;b&gt;");
}

TEST(ReportTemplate, ValuesAreNotReadAsPlaceholders) {
    ReportCaptions c = EffectCaptions();
    c.LocationDesc = "#t01#";
    // The single pass leaves an inserted "#t01#" as written, while the template's own #t01# fills.
    EXPECT_EQ(FillReport("#f03# #t01#", ReportKind::Info, c).value(), "#t01# 06:57");
}

TEST(ReportTemplate, InfoReportLeavesEffectPlaceholdersAndNeedsNoRange) {
    ReportCaptions c = EffectCaptions();
    c.TideRangeText.clear();
    // The Info kind fills #f03# but leaves the effect placeholders. An empty range text is
    // accepted here, though the Effect fill below refuses it.
    EXPECT_EQ(FillReport("#f03#|#f11#|#t13#|#t30#", ReportKind::Info, c).value(), "Sydney|#f11#|#t13#|#t30#");
    const Result<std::string> effect = FillReport("#f03#", ReportKind::Effect, c);
    EXPECT_FALSE(effect);
}

TEST(ReportTemplate, UsersOwnTemplateWinsOverTheInstalledOne) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "corvane-report-template-test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "user");
    const std::filesystem::path installed = root / "data" / "solunar_report.template";
    std::ofstream(installed) << "installed";
    EXPECT_EQ(FindReportTemplate(ReportKind::Effect, root / "data", root / "user"), installed);
    std::ofstream(root / "user" / "solunar_report.template") << "own";
    EXPECT_EQ(FindReportTemplate(ReportKind::Effect, root / "data", root / "user"),
              root / "user" / "solunar_report.template");
    // The installed path for Info comes back even though no file was made there.
    EXPECT_EQ(FindReportTemplate(ReportKind::Info, root / "data", root / "user"),
              root / "data" / "solunar_info_report.template");
    std::filesystem::remove_all(root);
}

TEST(ReportTemplate, APageLargerThanTheBoundIsRefused) {
    ReportCaptions c = EffectCaptions();
    // Each #f03# grows the page by 195 bytes, so the cases sit one byte either side of the bound,
    // both before and after filling.
    c.LocationDesc = std::string(200, 'x');
    const struct {
        std::string joined;
        bool filled;
    } cases[] = {
        {std::string(kMaxReportPageBytes, 'x'), true},
        {std::string(kMaxReportPageBytes + 1, 'x'), false},
        {std::string(kMaxReportPageBytes - 1, 'x') + "#", true},
        {std::string(kMaxReportPageBytes - 1, 'x') + "##", false},
        {std::string(kMaxReportPageBytes - 200, 'x') + "#f03#", true},
        {std::string(kMaxReportPageBytes - 199, 'x') + "#f03#", false},
        // A megabyte of placeholders would fill forty.
        {[] {
             std::string repeated;
             // 200000 placeholders of 5 bytes each make a one-megabyte template.
             for (int i = 0; i < 200000; ++i) repeated += "#f03#";
             return repeated;
         }(),
         false},
    };
    for (const auto& k : cases) {
        const Result<std::string> page = FillReport(k.joined, ReportKind::Effect, c);
        EXPECT_EQ(page.ok(), k.filled) << k.joined.size();
        if (page) {
            EXPECT_LE(page->size(), kMaxReportPageBytes);
        } else {
            // Every refusal is OutOfRange, whether the input is too large or the filled page would
            // be.
            EXPECT_EQ(page.error().code, ErrorCode::OutOfRange);
        }
    }
}

TEST(ReportTemplate, ATemplateThatIsNotUtf8IsRefusedNamingItsLine) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "corvane-report-latin1.template";
    std::ofstream(file, std::ios::binary) << "<p>#f03#</p>\n<p>Caf\xC3\xA9</p>\n<p>Caf\xE9</p>\n";
    const Result<std::string> page = FillReportTemplate(file, ReportKind::Effect, EffectCaptions());
    // The file is removed before the assertion can return early.
    std::filesystem::remove(file);
    ASSERT_FALSE(page);
    EXPECT_NE(page.error().message.find("line 3: not UTF-8 text"), std::string::npos) << page.error().message;
}

}  // namespace
}  // namespace corvane::report
