/*
 * Turns a month's predictions and the settings in force into a PredictionSheet, then lays that
 * sheet out in two ways: as the log file text with CR LF line ends, and as the printed sheet's
 * lines. PredictionSheetOf fills every field once. FormatPredictionLog and PrintedSheetLines only
 * read the sheet, walking days 1..DaysInMonth while stepping a weekday from FirstWeekday and
 * wrapping after Saturday. StoredMonthSheet runs the month's prediction before building its sheet,
 * and the two preset-name functions build save-dialog file names from the category type and the
 * place name.
 */
#include "files/PredictionSheet.h"

#include "base/CalendarDate.h"
#include "core/SettingKeys.h"
#include "format/PlaceTexts.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"
#include "format/PhaseTexts.h"

namespace corvane::files {

namespace {

// Indexed by weekday - 1, so weekday 1 gives "SUN"; a weekday outside 1..7 would index past the
// array.
constexpr std::array<std::string_view, 7> kWeekdays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr int kSaturday = 7;
// Width of the underscore rules in the log. The rule closing a Saturday is two characters shorter,
// at 117.
constexpr std::size_t kLogWidth = 119;
// With the gaps below, a heading row is 24+1+41+1+8+1+8+2+33 = 119 characters, the same as
// kLogWidth.
constexpr std::array<std::size_t, 5> kHeadingWidths{24, 41, 8, 8, 33};
// Each gap goes before its column, so the first column starts at the margin.
constexpr std::array<std::string_view, 5> kHeadingGaps{"", " ", " ", " ", "  "};

// The gap between the year and the zone is two blanks in the log and one on the printed sheet.
std::string SheetTitle(const PredictionSheet& sheet, std::string_view gap) {
    return "C O R V A N E  -  " + UpperCase(sheet.MonthName) + ", " + std::to_string(sheet.Year) +
           std::string(gap) + sheet.TimeZoneDesc;
}

std::string JoinedItems(const PredictionSheet& sheet, std::size_t first, std::size_t last) {
    std::string joined;
    // first and last are slot numbers from 1, so (1, 5) joins PhaseItems[0..4] with two blanks
    // between them. An empty slot is " ", which keeps its place in the spacing.
    for (std::size_t k = first; k <= last; ++k) joined += (k == first ? "" : "  ") + sheet.PhaseItems[k - 1];
    return joined;
}

// 0 best .. 3 poor.
std::size_t CategoryIndex(const PredictionSheet& sheet, int day) {
    // Ratings is indexed by the day number itself, not day - 1. The category ShownCategory returns
    // is lowered by one to index CategoryNames.
    return static_cast<std::size_t>(ShownCategory(sheet.Ratings[static_cast<std::size_t>(day)])) - 1;
}

std::string CategoryText(const PredictionSheet& sheet, int day) {
    // A fixed category type gives every day an empty category text.
    if (sheet.SpecialCategoryType) return {};
    return UpperCase(sheet.CategoryNames[CategoryIndex(sheet, day)]);
}

// For example, weekday 3 and day 5 give "TUE " followed by TwoDigits(5).
std::string DayLabel(int weekday, int day) { return std::string(kWeekdays[static_cast<std::size_t>(weekday - 1)]) + " " + TwoDigits(day); }

int NextWeekday(int weekday) { return weekday == kSaturday ? 1 : weekday + 1; }

// "2006_03_MAR": the number is empty for a name that is not a month's.
std::string MonthStamp(const std::string& monthName, int year) {
    // The month is matched on its first three letters, letter case aside. "March" gives "MAR",
    // which matches the third month name and yields "2006_03_MAR". With no match, the result is
    // "2006__MAR".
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

// month.Month counts from 1 into kMonthNames. Each phase slot becomes its name, a blank, its local
// day in two digits and the timing mark for its shift.
PredictionSheet PredictionSheetOf(const SettingsModel& settings, const MonthPrediction& month) {
    using namespace settings;
    const UserSettings& values = settings.Values();
    PredictionSheet sheet;
    sheet.MonthName = std::string(kMonthNames[static_cast<std::size_t>(month.Month - 1)]);
    sheet.Year = month.Year;
    sheet.DaysInMonth = month.DaysInMonth;
    sheet.FirstWeekday = month.FirstWeekday;
    for (std::size_t k = 0; k < sheet.PhaseItems.size(); ++k) {
        const std::optional<MonthPhase>& phase = month.Phases.Slots[k];
        sheet.PhaseItems[k] = phase ? format::MonthPhaseName(*phase) + " " + TwoDigits(phase->local.Day) +
                                          std::string(format::TimingMark(phase->shift))
                                    : " ";
    }
    sheet.Ratings = month.Ratings;
    sheet.CategoryNames = values.CategoryNames;
    sheet.SpecialCategoryType = IsFixedCategoryType(values.CategoryType);
    // The offset is taken for this month, so the description follows the zone's rule for that year
    // and month.
    sheet.TimeZoneDesc = DescribeTimeZone(ZoneInForce(values.Place.Zone).OffsetForMonth(month.Year, month.Month)).TimeZoneDesc;

    // The sheet names a place nothing was stored for in its own words; a
    // place in force for one run only (a command's --location) by its name.
    const std::string& title = values.ReportHeadings[0];
    // A place counts as stored when a location description is saved or when its name differs from
    // the default settings' name.
    const bool placeStored = settings.Holds(kLocationDesc) || values.Place.Name != UserSettings{}.Place.Name;
    // With no title, the line is the place name or the printed fallback. With the title "Lake" and
    // a stored place "Sydney", it reads "Lake - Sydney".
    sheet.TitleLine = title.empty() ? (placeStored ? values.Place.Name : std::string(kPrintedPlaceFallback))
                                    : title + " - " + (placeStored ? values.Place.Name
                                                                   : std::string(kPrintedTitledPlaceFallback));
    // ReportHeadings[0] is the title, so the five column headings are entries 1..5.
    for (std::size_t i = 0; i < 5; ++i) sheet.Headings[i] = values.ReportHeadings[i + 1];
    // Heading 5 takes its printed fallback unless the user stored one.
    if (!settings.Holds(kReportHeading[5])) sheet.Headings[4] = kPrintedHeading5Fallback;
    return sheet;
}

// Each call loads the phase table and builds the gradient array afresh before predicting.
PredictionSheet StoredMonthSheet(const SettingsModel& settings, int year, int month) {
    const MonthPrediction prediction = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                                                    CalendarMonthRequest(settings.Values(), year, month));
    return PredictionSheetOf(settings, prediction);
}

std::string FormatPredictionLog(const PredictionSheet& sheet) {
    std::string text;
    // Every line, blank ones included, ends with CR LF.
    const auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    const std::string underscores(kLogWidth, '_');

    line(SheetTitle(sheet, "  "));
    if (!sheet.TitleLine.empty()) {
        line("");
        line(sheet.TitleLine);
    }
    line("");
    line(JoinedItems(sheet, 1, 5));
    line("");
    line(underscores);

    // The heading and rule rows are built once and repeated under every day. FitToWidth cuts or
    // pads each heading so the columns start at the same place each time.
    std::string headings;
    std::string rules;
    for (std::size_t i = 0; i < kHeadingWidths.size(); ++i) {
        headings += std::string(kHeadingGaps[i]) + FitToWidth(sheet.Headings[i], kHeadingWidths[i]);
        rules += std::string(kHeadingGaps[i]) + std::string(kHeadingWidths[i], '-');
    }
    int weekday = sheet.FirstWeekday;
    for (int day = 1; day <= sheet.DaysInMonth; ++day) {
        // Each day's block is its label and category, a blank line, the headings, the rules, three
        // blank lines for entries, and a closing rule.
        line(DayLabel(weekday, day) + std::string(19, ' ') + CategoryText(sheet, day));
        line("");
        line(headings);
        line(rules);
        line("");
        line("");
        line("");
        // The shorter rule after Saturday marks the end of a week.
        line(weekday == kSaturday ? std::string(kLogWidth - 2, '_') : underscores);
        weekday = NextWeekday(weekday);
    }
    return text;
}

std::vector<std::string> PrintedSheetLines(const PredictionSheet& sheet) {
    // Three empty lines come before the title.
    std::vector<std::string> lines{"", "", "", SheetTitle(sheet, " ")};
    if (!sheet.TitleLine.empty()) {
        lines.emplace_back();
        lines.push_back(sheet.TitleLine);
    }
    lines.emplace_back();
    // The phase items are split across two lines: slots 1-3, then slots 4-5.
    lines.push_back(JoinedItems(sheet, 1, 3));
    lines.push_back(JoinedItems(sheet, 4, 5));
    lines.emplace_back();
    lines.push_back(std::string(49, '_') + "C O M M E N T S");

    int weekday = sheet.FirstWeekday;
    for (int day = 1; day <= sheet.DaysInMonth; ++day) {
        std::string dayLine = DayLabel(weekday, day) + std::string(8, ' ');
        if (!sheet.SpecialCategoryType) {
            const std::size_t category = CategoryIndex(sheet, day);
            // The category is indented six blanks per step, so the best sits directly after the
            // label and the poor (index 3) sits 18 blanks further in. Each category thus keeps its
            // own column.
            dayLine += std::string(6 * category, ' ') + CategoryText(sheet, day);
        }
        lines.push_back(dayLine);
        // Saturday is followed by two empty lines instead of the 64-character rule, which
        // separates the weeks.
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

std::string LogFilePresetName(const SettingsModel& settings, const std::string& monthName, int year) {
    // The activity in force, stored or not.
    return FileNamePart(MonthStamp(monthName, year) + "." + settings.Values().CategoryType + "." +
                        settings.Values().Place.Name) +
           ".txt";
}

std::string SettingsFilePresetName(const SettingsModel& settings) {
    // The slash replacement covers the category type as well as the place name, since both go
    // through FileNamePart.
    return FileNamePart(settings.Values().CategoryType + "." + settings.Values().Place.Name) + ".prd";
}

}  // namespace corvane::files
