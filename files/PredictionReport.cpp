/*
 * Builds the monthly prediction sheet in two steps. CollectPredictionReport gathers, from the
 * settings and one month's prediction, everything the sheet shows. FormatPredictionLog or
 * PrintedSheetLines then lays it out: the first as one CR LF text 119 columns wide, the second as
 * lines for printing. Both walk the days from FirstWeekday, counting 1 as Sunday and 7 as
 * Saturday, and set each week apart after its Saturday. The preset-name helpers build the file
 * names for saving the log and the settings from the month, the activity and the place.
 */
#include "files/PredictionReport.h"

#include "base/CalendarDate.h"
#include "core/SettingKeys.h"
#include "format/PlaceTexts.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"
#include "format/PhaseTexts.h"

namespace corvane::files {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
// Weekdays run from 1 (Sunday) to 7 (Saturday), so DayLabel indexes kWeekdays with weekday - 1.
constexpr int kSaturday = 7;
constexpr std::size_t kLogWidth = 119;
// These are the five heading columns with their leading gaps: 24 + (1+41) + (1+8) + (1+8) + (2+33)
// = 119 columns, the log's full width.
constexpr std::array<std::size_t, 5> kHeadingWidths{24, 41, 8, 8, 33};
constexpr std::array<std::string_view, 5> kHeadingGaps{"", " ", " ", " ", "  "};

std::string SheetTitle(const PredictionReport& report, std::string_view gap) {
    return "C O R V A N E  -  " + UpperCase(report.MonthName) + ", " + std::to_string(report.Year) +
           std::string(gap) + report.TimeZoneDesc;
}

std::string JoinedItems(const PredictionReport& report, std::size_t first, std::size_t last) {
    std::string joined;
    // Items are counted from 1, so first=1 and last=3 join PhaseItems[0] to PhaseItems[2], with
    // two spaces between each.
    for (std::size_t k = first; k <= last; ++k) joined += (k == first ? "" : "  ") + report.PhaseItems[k - 1];
    return joined;
}

// 0 best .. 3 poor.
std::size_t CategoryIndex(const PredictionReport& report, int day) {
    // Ratings is indexed by the day number itself, and the category it shows, counted from 1, less
    // one gives the index into CategoryNames.
    return static_cast<std::size_t>(ShownCategory(report.Ratings[static_cast<std::size_t>(day)])) - 1;
}

std::string CategoryText(const PredictionReport& report, int day) {
    // A fixed category type prints no category name for the day.
    if (report.SpecialCategoryType) return {};
    return UpperCase(report.CategoryNames[CategoryIndex(report, day)]);
}

std::string DayLabel(int weekday, int day) { return std::string(kWeekdays[static_cast<std::size_t>(weekday - 1)]) + " " + TwoDigits(day); }

int NextWeekday(int weekday) { return weekday == kSaturday ? 1 : weekday + 1; }

// "2006_03_MAR": the number is empty for a name that is not a month's.
std::string MonthStamp(const std::string& monthName, int year) {
    // Only the first three letters are compared, upper-cased, so "March" finds month 3 and gives
    // "2006_03_MAR". A name no month matches leaves the number empty, as in "2006__XYZ".
    const std::string letters = UpperCase(monthName.substr(0, 3));
    std::string number;
    for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
        if (UpperCase(kMonthNames[m].substr(0, 3)) == letters) number = TwoDigits(static_cast<int>(m + 1));
    }
    return std::to_string(year) + "_" + number + "_" + letters;
}

// A location name may hold a slash, which would put the preset in another folder.
std::string FileNamePart(std::string text) {
    for (char& c : text) {
        if (c == '/') c = '-';
    }
    return text;
}

}  // namespace

PredictionReport CollectPredictionReport(const SettingsModel& settings, const MonthPrediction& month) {
    using namespace settings;
    const UserSettings& values = settings.Values();
    PredictionReport report;
    report.MonthName = std::string(kMonthNames[static_cast<std::size_t>(month.Month - 1)]);
    report.Year = month.Year;
    report.DaysInMonth = month.DaysInMonth;
    report.FirstWeekday = month.FirstWeekday;
    for (std::size_t k = 0; k < report.PhaseItems.size(); ++k) {
        const std::optional<MonthPhase>& phase = month.Phases.Slots[k];
        // A slot with no phase becomes a single space, so it still takes its place between the
        // two-space separators of JoinedItems.
        report.PhaseItems[k] = phase ? format::MonthPhaseName(*phase) + " " + TwoDigits(phase->local.Day) +
                                           std::string(format::TimingMark(phase->shift))
                                     : " ";
    }
    report.Ratings = month.Ratings;
    report.CategoryNames = values.CategoryNames;
    report.SpecialCategoryType = IsFixedCategoryType(values.CategoryType);
    // The description comes from the zone's offset for this particular month, as OffsetForMonth
    // gives it, rather than the offset of today.
    report.TimeZoneDesc = DescribeTimeZone(ZoneInForce(values.Place.Zone).OffsetForMonth(month.Year, month.Month)).TimeZoneDesc;

    // The sheet names a place nothing was stored for in its own words; a
    // place in force for one run only (a command's --location) by its name.
    const std::string& title = values.ReportHeadings[0];
    // A place counts as stored when its key is held or its name differs from a default
    // UserSettings name. With no title, an unstored place prints as kPrintedPlaceFallback. With a
    // title, it prints as the title, " - ", and kPrintedTitledPlaceFallback.
    const bool placeStored = settings.Holds(kLocationDesc) || values.Place.Name != UserSettings{}.Place.Name;
    report.TitleLine = title.empty() ? (placeStored ? values.Place.Name : std::string(kPrintedPlaceFallback))
                                     : title + " - " + (placeStored ? values.Place.Name
                                                                    : std::string(kPrintedTitledPlaceFallback));
    // ReportHeadings[0] is the title, so headings 1 to 5 shift down by one.
    for (std::size_t i = 0; i < 5; ++i) report.Headings[i] = values.ReportHeadings[i + 1];
    // When heading 5 is not held in the store, it is replaced by its printed fallback, whatever
    // value is in force.
    if (!settings.Holds(kReportHeading[5])) report.Headings[4] = kPrintedHeading5Fallback;
    return report;
}

PredictionReport StoredMonthReport(const SettingsModel& settings, int year, int month) {
    const MonthPrediction prediction = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                                                    CalendarMonthRequest(settings.Values(), year, month));
    return CollectPredictionReport(settings, prediction);
}

std::string FormatPredictionLog(const PredictionReport& report) {
    std::string text;
    const auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    const std::string underscores(kLogWidth, '_');

    line(SheetTitle(report, "  "));
    if (!report.TitleLine.empty()) {
        line("");
        line(report.TitleLine);
    }
    line("");
    line(JoinedItems(report, 1, 5));
    line("");
    line(underscores);

    std::string headings;
    std::string rules;
    for (std::size_t i = 0; i < kHeadingWidths.size(); ++i) {
        headings += std::string(kHeadingGaps[i]) + FitToWidth(report.Headings[i], kHeadingWidths[i]);
        rules += std::string(kHeadingGaps[i]) + std::string(kHeadingWidths[i], '-');
    }
    int weekday = report.FirstWeekday;
    for (int day = 1; day <= report.DaysInMonth; ++day) {
        // The 19 spaces put the category name after the day label, as in "MON 05".
        line(DayLabel(weekday, day) + std::string(19, ' ') + CategoryText(report, day));
        line("");
        line(headings);
        line(rules);
        line("");
        line("");
        line("");
        // A Saturday closes its week with a rule two characters shorter than the other days'
        // rules.
        line(weekday == kSaturday ? std::string(kLogWidth - 2, '_') : underscores);
        weekday = NextWeekday(weekday);
    }
    return text;
}

std::vector<std::string> PrintedSheetLines(const PredictionReport& report) {
    std::vector<std::string> lines{"", "", "", SheetTitle(report, " ")};
    if (!report.TitleLine.empty()) {
        lines.emplace_back();
        lines.push_back(report.TitleLine);
    }
    lines.emplace_back();
    // The printed sheet splits the five phase items over two lines, three then two, where the log
    // keeps them on one line.
    lines.push_back(JoinedItems(report, 1, 3));
    lines.push_back(JoinedItems(report, 4, 5));
    lines.emplace_back();
    lines.push_back(std::string(49, '_') + "C O M M E N T S");

    int weekday = report.FirstWeekday;
    for (int day = 1; day <= report.DaysInMonth; ++day) {
        std::string dayLine = DayLabel(weekday, day) + std::string(8, ' ');
        if (!report.SpecialCategoryType) {
            const std::size_t category = CategoryIndex(report, day);
            // Each step down in category moves the name six columns right, so a poor day (index 3)
            // starts 18 spaces past where a best day's name starts.
            dayLine += std::string(6 * category, ' ') + CategoryText(report, day);
        }
        lines.push_back(dayLine);
        // After a Saturday, two blank lines mark the week's end in place of the 64-character rule.
        if (weekday == kSaturday) {
            lines.emplace_back();
            lines.emplace_back();
        } else {
            lines.push_back(std::string(64, '_'));
        }
        weekday = NextWeekday(weekday);
    }
    return lines;
}

// The whole name goes through FileNamePart, so a slash in either the activity or the place becomes
// a dash. For example, March 2006 with "Fishing" at "A/B" gives "2006_03_MAR.Fishing.A-B.txt".
std::string LogFilePresetName(const SettingsModel& settings, const std::string& monthName, int year) {
    // The activity in force, stored or not.
    return FileNamePart(MonthStamp(monthName, year) + "." + settings.Values().CategoryType + "." +
                        settings.Values().Place.Name) +
           ".txt";
}

std::string SettingsFilePresetName(const SettingsModel& settings) {
    // A settings preset name drops the month: it is the activity, a dot, the place and ".prd".
    return FileNamePart(settings.Values().CategoryType + "." + settings.Values().Place.Name) + ".prd";
}

}  // namespace corvane::files
