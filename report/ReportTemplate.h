#pragma once

// The HTML reports of the Sun and Moon and the Solunar Effect windows: a
// template whose #name# placeholders are filled with the captions the
// windows show. Window-free so that the command line makes the same page.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "format/TideTexts.h"

namespace corvane::report {

enum class ReportKind { Info, Effect };

inline constexpr std::string_view kReportPictureFileName = "solunar_report_01.bmp";
std::string_view ReportTemplateFileName(ReportKind kind);
std::string_view ReportOutputFileName(ReportKind kind);

// The captions as shown. Only Effect reports read the second group.
struct ReportCaptions {
    std::string MainCaption;  // the main window's caption, "Corvane - Fishing"
    std::string DateText;     // "15 March 2006"
    std::string LocationDesc, TimeZoneStatus, LatitudeText, LongitudeText, HemisphereName;
    std::string MoonAgeTxt, MoonDescTxt, MoonDistTxt;
    std::string SunRiseTxt, SunSetTxt, SunTransitTxt;
    std::string SunRiseCivilTxt, SunSetCivilTxt;
    std::string SunRiseNautTxt, SunSetNautTxt;
    std::string SunRiseAstroTxt, SunSetAstroTxt;
    std::string MoonRiseTxt, MoonSetTxt, MoonTransitTxt;

    std::string TideRangeText;
    std::string TideStation;  // the tide program's first line: the station that answered, or why none did
    std::string MajorTime1, MajorTime2, MinorTime1, MinorTime2;
    std::string MajorPeriod, MinorPeriod, ActivitySliderDisplay;
    std::vector<format::TideRowTexts> TideRows;  // the table's rows; only the first four are reported
};

// "15 March 2006" (two-digit day).
std::string ReportDateText(int year, int month, int day);
// The Solunar Effect window's length and adjustment captions: "2.5", "+1.5".
std::string PeriodHoursText(int quarterHours);
std::string AdjustmentHoursText(int halfHours);

// Text safe to place anywhere in HTML.
std::string EscapeHtml(std::string_view text);

// The template's lines joined with no line break between them.
std::string JoinTemplateLines(std::string_view text);

// Start and end of a period caption: its first and last five characters;
// "- - - -" twice for "No Moon"; two empty texts for an empty caption.
std::pair<std::string, std::string> PeriodStartEnd(std::string_view caption);

// A tide row as reported: "06:12 H" and "1.5m 4.92ft" for a high or low
// water, else "N.A." and "".
std::pair<std::string, std::string> TideRowValues(const format::TideRowTexts* row);

// Every placeholder of `kind` with its escaped value, in filling order.
// Fails when an Effect report's TideRangeText has no blank.
Result<std::vector<std::pair<std::string, std::string>>> ReportValues(ReportKind kind,
                                                                      const ReportCaptions& captions);

// The most a filled page may hold: far beyond any real report, but a template
// that repeats long placeholders cannot make a page to exhaust memory.
inline constexpr std::size_t kMaxReportPageBytes = 8 * 1024 * 1024;

// The joined template with every occurrence of each placeholder replaced.
// One pass: text that a value brings in is never read as a placeholder.
// Fails (ErrorCode::OutOfRange) when the page would pass kMaxReportPageBytes.
Result<std::string> FillReport(std::string_view joinedTemplate, ReportKind kind, const ReportCaptions& captions);

// The page from a template file, which must be UTF-8: its lines joined and
// filled. Fails with ErrorCode::Unreadable when the file cannot be read or
// names the first line that is not UTF-8, else as FillReport.
Result<std::string> FillReportTemplate(const std::filesystem::path& templateFile, ReportKind kind,
                                       const ReportCaptions& captions);

// The user's own template in the writable folder wins over the installed one.
std::filesystem::path FindReportTemplate(ReportKind kind, const std::filesystem::path& dataFolder,
                                         const std::filesystem::path& writableFolder);

}  // namespace corvane::report
