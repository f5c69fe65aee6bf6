/*
 * Fills the HTML report pages. ReportValues turns the captions into escaped values under #name#
 * placeholders. FillReport copies a joined template once, left to right, and swaps each
 * placeholder it meets for its value. FillReportTemplate reads and checks the template file and
 * joins its lines first. FindReportTemplate picks the file.
 */
#include "report/ReportTemplate.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "base/CalendarDate.h"
#include "base/ShortText.h"
#include "core/FileReader.h"
#include "files/TextEncoding.h"

namespace corvane::report {

namespace {

constexpr std::string_view kNoPeriod = "- - - -";
// Placeholders #t30# to #t37# hold two values for each of this many tide rows.
constexpr std::size_t kTideRowsReported = 4;

// "%g" drops trailing zeros, so 2.50 reads "2.5" and 2.00 reads "2".
std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string_view ReportTemplateFileName(ReportKind kind) {
    return kind == ReportKind::Info ? "solunar_info_report.template" : "solunar_report.template";
}

std::string_view ReportOutputFileName(ReportKind kind) {
    return kind == ReportKind::Info ? "solunar_info_report.html" : "solunar_report.html";
}

std::string ReportDateText(int year, int month, int day) {
    char text[48];
    // A month outside 1..12 gets an empty name, and the text keeps both blanks: day 5 of month 13
    // of 2006 reads "05  2006".
    const std::string_view name = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
    std::snprintf(text, sizeof text, "%02d %.*s %d", day, static_cast<int>(name.size()), name.data(), year);
    return text;
}

std::string PeriodHoursText(int quarterHours) { return NumberText(quarterHours * 0.25); }

std::string AdjustmentHoursText(int halfHours) {
    // Only a positive shift gets a "+", since "%g" already writes the minus: 3 half hours read
    // "+1.5", -2 read "-1" and 0 reads "0".
    return (halfHours > 0 ? "+" : "") + NumberText(halfHours * 0.5);
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Drops every carriage return and line feed, so a placeholder broken across two lines of the
// template becomes whole again.
std::string JoinTemplateLines(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (const char c : text) {
        if (c != '\r' && c != '\n') joined += c;
    }
    return joined;
}

std::pair<std::string, std::string> PeriodStartEnd(std::string_view caption) {
    if (caption.find("No Moon") != std::string_view::npos) return {std::string(kNoPeriod), std::string(kNoPeriod)};
    // A caption of five characters or fewer gives itself twice; "05:30 - 07:30" gives "05:30" and
    // "07:30".
    const std::size_t n = std::min<std::size_t>(5, caption.size());
    return {std::string(caption.substr(0, n)), std::string(caption.substr(caption.size() - n))};
}

std::pair<std::string, std::string> TideRowValues(const format::TideRowTexts* row) {
    // A null row counts as neither high nor low water, so row is read below only once its type is
    // "H" or "L".
    const std::string_view type = row ? TrimBlanks(row->TypeLabel) : std::string_view();
    if (type != "H" && type != "L") return {"N.A.", ""};
    std::string height(TrimBlanks(row->HeightLabel));
    // The slash is found in the untrimmed label and the same index splits it: "1.5m / 4.92ft"
    // becomes "1.5m 4.92ft".
    if (const std::size_t slash = row->HeightLabel.find('/'); slash != std::string::npos) {
        const std::string_view label = row->HeightLabel;
        height = std::string(TrimBlanks(label.substr(0, slash))) + ' ' + std::string(TrimBlanks(label.substr(slash + 1)));
    }
    return {row->TimeLabel + ' ' + std::string(type), height};
}

Result<std::vector<std::pair<std::string, std::string>>> ReportValues(ReportKind kind,
                                                                      const ReportCaptions& c) {
    std::vector<std::pair<std::string, std::string>> values{
        // Both pages have this title; their templates' headings tell them apart.
        {"#page_title#", "Solunar Report for " + c.DateText},
        {"#f01#", c.MainCaption + ' '},
        {"#f02#", c.DateText},
        {"#f03#", c.LocationDesc},
        {"#f04#", c.TimeZoneStatus},
        {"#f05#", c.LatitudeText},
        {"#f06#", c.LongitudeText},
        {"#f07#", c.HemisphereName},
        {"#f08#", c.MoonAgeTxt},
        {"#f09#", c.MoonDescTxt},
        {"#f10#", c.MoonDistTxt},
    };
    if (kind == ReportKind::Effect) {
        // #f11# takes the tidal range text up to its first blank; a text with no blank fails the
        // whole report.
        const std::size_t blank = c.TideRangeText.find(' ');
        if (blank == std::string::npos) {
            return Fail(ErrorCode::BadSyntax, "tidal range text without a blank: \"" + c.TideRangeText + '"');
        }
        values.emplace_back("#f11#", c.TideRangeText.substr(0, blank));
        // With tides read, the station that gave them (it may lie some way
        // from the place); else the tide program's status.
        values.emplace_back("#station#", c.TideRows.empty() ? (c.TideStation.empty() ? "No tide information" : c.TideStation)
                                                            : "Tide station: " + c.TideStation);
    }
    // The twelve times fill #t01# to #t12# in this order.
    const std::string* const times[] = {&c.SunRiseTxt,      &c.SunSetTxt,       &c.SunTransitTxt,  &c.SunRiseCivilTxt,
                                        &c.SunSetCivilTxt,  &c.SunRiseNautTxt,  &c.SunSetNautTxt,  &c.SunRiseAstroTxt,
                                        &c.SunSetAstroTxt,  &c.MoonRiseTxt,     &c.MoonSetTxt,     &c.MoonTransitTxt};
    char name[8];
    // Each call rewrites the shared buffer and returns a copy; "#t29#" and its terminator fit in
    // eight bytes.
    const auto placeholder = [&name](int number) {
        std::snprintf(name, sizeof name, "#t%02d#", number);
        return std::string(name);
    };
    for (int i = 0; i < 12; ++i) values.emplace_back(placeholder(i + 1), *times[i]);
    if (kind == ReportKind::Effect) {
        const auto [major1Start, major1End] = PeriodStartEnd(c.MajorTime1);
        const auto [major2Start, major2End] = PeriodStartEnd(c.MajorTime2);
        const auto [minor1Start, minor1End] = PeriodStartEnd(c.MinorTime1);
        const auto [minor2Start, minor2End] = PeriodStartEnd(c.MinorTime2);
        // Fifteen values for #t13# to #t27#: the major starts, the major ends, the same for the
        // minor periods, then lengths and shift as the template repeats them.
        const std::string* const periods[] = {
            &major1Start,   &major2Start,   &major1End,     &major2End,   &minor1Start,
            &minor2Start,   &minor1End,     &minor2End,     &c.MajorPeriod, &c.MajorPeriod,
            &c.ActivitySliderDisplay, &c.ActivitySliderDisplay, &c.MinorPeriod, &c.MinorPeriod,
            &c.ActivitySliderDisplay};
        for (int i = 0; i < 15; ++i) values.emplace_back(placeholder(13 + i), *periods[i]);
        // A "#t28#" in a template matches no entry and is left as written.
        values.emplace_back(placeholder(29), c.ActivitySliderDisplay);  // number 28 has no value
        // Row 0 fills #t30# and #t31#, row 3 fills #t36# and #t37#; rows the table lacks read
        // "N.A." and an empty height.
        for (std::size_t row = 0; row < kTideRowsReported; ++row) {
            const auto [timeAndType, height] = TideRowValues(row < c.TideRows.size() ? &c.TideRows[row] : nullptr);
            values.emplace_back(placeholder(30 + 2 * static_cast<int>(row)), timeAndType);
            values.emplace_back(placeholder(31 + 2 * static_cast<int>(row)), height);
        }
    }
    // Escaping last covers every value alike, the fixed page title included.
    for (auto& [placeholderName, value] : values) value = EscapeHtml(value);
    return values;
}

Result<std::string> FillReport(std::string_view joinedTemplate, ReportKind kind, const ReportCaptions& captions) {
    const auto values = ReportValues(kind, captions);
    // An Effect report whose tidal range has no blank stops here, before any page is built.
    if (!values) return values.error();
    std::string page;
    // Room for a page twice the template's size, but never more than the limit.
    page.reserve(std::min(joinedTemplate.size() * 2, kMaxReportPageBytes));
    const auto append = [&page](std::string_view piece) {
        if (piece.size() > kMaxReportPageBytes - page.size()) return false;
        page += piece;
        return true;
    };
    const Error tooLarge = Fail(ErrorCode::OutOfRange,
                                "the report would be larger than " + std::to_string(kMaxReportPageBytes / (1024 * 1024)) +
                                    " MB: the template repeats its placeholders too often");
    std::size_t at = 0;
    // The scan only moves forward through the template, so a value holding '#' or a placeholder
    // name is never read again: "a#f02#b" becomes "a", the date text and "b".
    while (at < joinedTemplate.size()) {
        const std::size_t hash = joinedTemplate.find('#', at);
        if (hash == std::string_view::npos) break;
        if (!append(joinedTemplate.substr(at, hash - at))) return tooLarge;
        const std::string_view rest = joinedTemplate.substr(hash);
        const std::pair<std::string, std::string>* match = nullptr;
        // The first entry whose name starts the rest wins. A '#' that starts no name is copied
        // alone, and the scan resumes one byte later.
        for (const auto& entry : *values) {
            if (rest.starts_with(entry.first)) {
                match = &entry;
                break;
            }
        }
        if (!append(match ? std::string_view(match->second) : std::string_view("#"))) return tooLarge;
        at = hash + (match ? match->first.size() : 1);
    }
    if (at < joinedTemplate.size() && !append(joinedTemplate.substr(at))) return tooLarge;
    return page;
}

Result<std::string> FillReportTemplate(const std::filesystem::path& templateFile, ReportKind kind,
                                       const ReportCaptions& captions) {
    const Result<std::string> bytes = ReadWholeFile(templateFile, kDocumentFileLimit);
    if (!bytes) return bytes.error();
    const Result<std::string_view> text = files::UserText(*bytes);
    // A text that UserText rejects becomes an Unreadable error naming the template, with
    // UserText's subject and message.
    if (!text) {
        return Fail(ErrorCode::Unreadable,
                    "cannot use " + templateFile.string() + ", " + text.error().subject + ": " + text.error().message,
                    templateFile.string());
    }
    return FillReport(JoinTemplateLines(*text), kind, captions);
}

std::filesystem::path FindReportTemplate(ReportKind kind, const std::filesystem::path& dataFolder,
                                         const std::filesystem::path& writableFolder) {
    // The error_code overload makes a folder that cannot be examined count as holding no template
    // instead of throwing. An empty writable folder is never looked in.
    const std::filesystem::path own = writableFolder / ReportTemplateFileName(kind);
    std::error_code error;
    if (!writableFolder.empty() && std::filesystem::is_regular_file(own, error)) return own;
    return dataFolder / ReportTemplateFileName(kind);
}

}  // namespace corvane::report
