#pragma once

// The month as a calendar page to pin up: what each day's box says and where
// every part of the page goes, as numbers and texts. The drawing only paints
// what this gives, so the page's fit is tested without painting.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Phase.h"
#include "core/UserSettings.h"

namespace corvane::files {

struct CalendarPageDay {
    int Day = 1;
    int Color = 0xffffff;      // the category's colour, or the grey of the moonlight; red in the low byte
    std::optional<Phase> PhaseOfDay;  // on the day of a principal phase
    std::string PhaseLine;     // "Full Moon 18:35"
    std::string SunLine;       // "Sun 05:54 - 18:14", with the codes for a day without a rise or set
    std::string MajorLine;     // "Maj 11:15-13:15 23:40-01:40"
    std::string MinorLine;     // "Min 05:18-06:18 17:53-18:53"
    std::vector<std::string> TideLines;  // two tides a line: "H 05:19 3.43  L 11:30 0.93"
};

struct CalendarPage {
    std::string Title;     // "March 2006"
    std::string Subtitle;  // place, zone and category type
    int FirstWeekday = 1;  // Sunday = 1 .. Saturday = 7
    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    // The key: a swatch for each category; empty for a fixed category type,
    // whose boxes are shaded by moonlight instead.
    std::vector<std::pair<std::string, int>> Key;
    std::string Legend;  // what the abbreviations in the boxes mean
    std::vector<CalendarPageDay> Days;
};

struct PageBox {
    double X = 0, Y = 0, Width = 0, Height = 0;
    double Right() const { return X + Width; }
    double Bottom() const { return Y + Height; }
};

// Where everything goes on a printable area of `width` by `height` (any
// unit): the title lines, the weekday heads, one box a day in Sunday-first
// weeks of as many rows as the month needs, and the key along the foot. Text
// lines in a day's box are `LineHeight` apart.
struct CalendarPageLayout {
    PageBox Title, Subtitle;
    std::array<PageBox, 7> WeekdayHeads;
    std::vector<PageBox> DayBoxes;  // [0] is the 1st
    PageBox Key;
    double LineHeight = 0;
};
CalendarPageLayout LayOutCalendarPage(double width, double height, int firstWeekday, int daysInMonth);

// "SUN" .. "SAT" for 1..7.
std::string_view WeekdayHead(int weekday);

}  // namespace corvane::files
