#include "files/CalendarPage.h"

#include <algorithm>

namespace corvane::files {

namespace {

constexpr std::array<std::string_view, 7> kWeekdayHeads{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// The parts of the page in text lines of a day's box: title, subtitle,
// weekday heads and key, and the lines a day's box must hold (day number and
// phase, sun, two period lines and two tide lines).
constexpr double kTitleLines = 2.6;
constexpr double kSubtitleLines = 1.6;
constexpr double kHeadLines = 1.5;
constexpr double kKeyLines = 2.4;
constexpr double kLinesPerBox = 7.5;

}  // namespace

std::string_view WeekdayHead(int weekday) { return kWeekdayHeads[static_cast<std::size_t>((weekday + 6) % 7)]; }

CalendarPageLayout LayOutCalendarPage(double width, double height, int firstWeekday, int daysInMonth) {
    const int leading = (firstWeekday + 6) % 7;  // empty boxes before the 1st
    const int rows = (leading + daysInMonth + 6) / 7;
    CalendarPageLayout layout;
    layout.LineHeight =
        height / (kTitleLines + kSubtitleLines + kHeadLines + kKeyLines + kLinesPerBox * std::max(rows, 1));
    const double line = layout.LineHeight;
    layout.Title = {0, 0, width, kTitleLines * line};
    layout.Subtitle = {0, layout.Title.Bottom(), width, kSubtitleLines * line};
    const double column = width / 7;
    const double headTop = layout.Subtitle.Bottom();
    for (int d = 0; d < 7; ++d) layout.WeekdayHeads[static_cast<std::size_t>(d)] = {d * column, headTop, column, kHeadLines * line};
    const double gridTop = headTop + kHeadLines * line;
    const double boxHeight = kLinesPerBox * line;
    for (int day = 0; day < daysInMonth; ++day) {
        const int cell = leading + day;
        layout.DayBoxes.push_back({(cell % 7) * column, gridTop + (cell / 7) * boxHeight, column, boxHeight});
    }
    layout.Key = {0, gridTop + rows * boxHeight, width, kKeyLines * line};
    return layout;
}

}  // namespace corvane::files
