/*
 * Builds the month's calendar page from the computed days. The page gets a title, a subtitle of
 * place, zone and category type, and a colour key. It holds one box per day of the month with that
 * day's colour, sun times, period lines and paired tide lines. Days in the span that fall outside
 * the month are skipped. Boxes are filled in date order, and AddPhases later finds them by day
 * number. The legend names tides only when some day had them.
 */
#include "format/CalendarPageOfMonth.h"

#include <algorithm>
#include <cstdio>

#include "base/CalendarDate.h"
#include "format/PlaceTexts.h"
#include "format/DayTexts.h"
#include "format/PhaseTexts.h"
#include "format/TideTexts.h"

namespace corvane::format {

namespace {

std::string Period(const std::optional<solunar::PeriodTimes>& period) {
    if (!period) return "";
    char text[48];
    // Minutes since midnight become hours and minutes: StartMinute 345 and EndMinute 435 give
    // 05:45-07:15.
    std::snprintf(text, sizeof text, "%02d:%02d-%02d:%02d", period->StartMinute / 60, period->StartMinute % 60,
                  period->EndMinute / 60, period->EndMinute % 60);
    return text;
}

std::string PeriodLine(const char* label, const std::optional<solunar::PeriodTimes>& first,
                       const std::optional<solunar::PeriodTimes>& second) {
    std::string line = label;
    for (const std::string& period : {Period(first), Period(second)}) {
        if (!period.empty()) line += " " + period;
    }
    // When both periods are missing the line is still just the label, and an empty string is
    // returned instead.
    return line == label ? "" : line;
}

std::vector<std::string> TideLinesOf(const solunar::TideTable& table) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const solunar::TideRow& row = table.rows[i];
        char item[64];
        // High and low water by their capitals, a current event by its word's first letter.
        const std::string letter = row.Kind == solunar::TideEventKind::HighWater  ? "H"
                                   : row.Kind == solunar::TideEventKind::LowWater ? "L"
                                                                                  : TideKindText(row).substr(0, 1);
        if (solunar::IsHeight(row.Kind)) {
            std::snprintf(item, sizeof item, "%s %02d:%02d %.2f", letter.c_str(), row.Minute / 60, row.Minute % 60,
                          row.Value);
        } else {
            std::snprintf(item, sizeof item, "%s %02d:%02d", letter.c_str(), row.Minute / 60, row.Minute % 60);
        }
        // Two events share a line: even rows start one and odd rows are appended after two spaces,
        // so three rows give two lines, the second holding a single event.
        if (i % 2 == 0) {
            lines.emplace_back(item);
        } else {
            lines.back() += "  " + std::string(item);
        }
    }
    return lines;
}

std::string ZoneName(const ZoneChoice& zone) {
    if (zone.IsNamed()) return zone.Name;
    std::string desc = DescribeTimeZone(zone.Fixed).TimeZoneDesc;  // "[GMT +10:00] "
    desc.erase(std::remove_if(desc.begin(), desc.end(), [](char c) { return c == '[' || c == ']'; }), desc.end());
    // After the brackets are removed, trailing spaces are cut, so [GMT +10:00] with its trailing
    // space becomes GMT +10:00.
    desc = desc.substr(0, desc.find_last_not_of(' ') + 1);
    // The times are the clock's, an hour on while daylight saving is on.
    return zone.Fixed.DaylightSaving ? desc + " with daylight saving" : desc;
}

// A phase slot's day in the month on show: its letter and the line saying when.
void AddPhases(const MonthPrediction& month, std::vector<files::CalendarPageDay>& days) {
    for (const std::optional<MonthPhase>& phase : month.Phases.Slots) {
        // Skips empty slots, phases after the month and day numbers outside 1 to days.size(); the
        // index below relies on the boxes holding the month's days from the 1st in order.
        if (!phase || phase->afterMonth || phase->local.Day < 1 || phase->local.Day > static_cast<int>(days.size())) {
            continue;
        }
        files::CalendarPageDay& day = days[static_cast<std::size_t>(phase->local.Day - 1)];
        day.PhaseOfDay = phase->event.phase;
        day.PhaseLine = std::string(PhaseName(phase->event.phase)) + " " + PhaseTimeText(*phase);
    }
}

}  // namespace

files::CalendarPage CalendarPageOf(const MonthPrediction& month, std::span<const day::TableDay> days,
                                   const UserSettings& settings, const std::array<int, 4>& colors) {
    files::CalendarPage page;
    // Month is 1-based, so month 1 reads kMonthNames[0].
    page.Title = std::string(kMonthNames[static_cast<std::size_t>(month.Month - 1)]) + " " + std::to_string(month.Year);
    page.Subtitle = settings.Place.Name + "  -  " + ZoneName(settings.Place.Zone) + "  -  " + settings.CategoryType;
    page.FirstWeekday = month.FirstWeekday;
    page.Hemisphere = settings.Hemisphere;
    const bool fixed = IsFixedCategoryType(settings.CategoryType);
    // Fixed category types are coloured by grey from the month's cells and get no key; other types
    // get one key entry for each of the four category names with its colour.
    if (!fixed) {
        for (std::size_t i = 0; i < colors.size(); ++i) page.Key.emplace_back(settings.CategoryNames[i], colors[i]);
    }
    bool withTides = false;
    for (const day::TableDay& table : days) {
        const solunar::Day& day = table.Result.Day;
        if (day.Date.Year != month.Year || day.Date.Month != month.Month) continue;
        const DayTexts t = TextsOf(day);
        files::CalendarPageDay box;
        box.Day = day.Date.Day;
        // The calendar's cell of the day: the first cell is the 1st's weekday.
        const std::size_t cell = static_cast<std::size_t>(month.FirstWeekday + day.Date.Day - 1);
        if (fixed) {
            // 65793 is 0x010101, so the grey byte is copied into all three colour bytes: 128 gives
            // 0x808080, and a cell with no grey gives white, 0xFFFFFF.
            box.Color = month.Cells.GreyByte[cell].value_or(255) * 65793;
        } else {
            // Categories outside 1 to 4 are clamped, so 0 takes the first colour and 6 the fourth.
            box.Color = colors[static_cast<std::size_t>(std::clamp(table.Category, 1, 4) - 1)];
        }
        box.SunLine = "Sun " + t.SunRise + " - " + t.SunSet;
        box.MajorLine = PeriodLine("Maj", day.Periods.Major1, day.Periods.Major2);
        box.MinorLine = PeriodLine("Min", day.Periods.Minor1, day.Periods.Minor2);
        if (table.Result.Tide) {
            withTides = true;
            box.TideLines = TideLinesOf(*table.Result.Tide);
        }
        page.Days.push_back(std::move(box));
    }
    AddPhases(month, page.Days);
    page.Legend = "Sun: rise - set   Maj, Min: major and minor solunar periods";
    // The tide key is added only when some box of the month received tide lines.
    if (withTides) page.Legend += "   H, L: high and low water (time, metres)";
    page.Legend += "   **** always up   ____ always down   - - - - no rise or set";
    return page;
}

}  // namespace corvane::format
