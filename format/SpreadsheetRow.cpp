/*
 * Builds one day's spreadsheet row as an ordered list of name and value cells. The CSV writer uses
 * the first row's names as its header, so every day must give the same names in the same order.
 * TideGroupsOf therefore fixes the number of tide groups for the whole span, and SpreadsheetRow
 * fills the groups a day lacks with empty cells. Each event and period adds a plain clock cell and
 * a status cell, so a time cell never holds a placeholder code.
 */
#include "format/SpreadsheetRow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "format/SkyTexts.h"
#include "base/ShortText.h"
#include "core/ZoneInForce.h"
#include "format/DayTexts.h"
#include "format/TideTexts.h"

namespace corvane::format {

namespace {

// Turns a minute of the day into "HH:nn": 75 gives "01:15" and 1440 gives "24:00".
std::string Clock(int minute) { return TwoDigits(minute / 60) + ":" + TwoDigits(minute % 60); }

// Up to three decimals, without trailing zeros: "1.52", "-0.3", "2".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string number = text;
    // "%.3f" always writes a point, so stripping stops there: "1.520" becomes "1.52", and "20.000"
    // becomes "20." and then "20", never "2".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') number.pop_back();
    // A small negative value such as -0.0004 prints as "-0.000", is stripped to "-0", and is shown
    // as "0".
    return number == "-0" ? "0" : number;
}

struct EventWords {
    const char* happens;  // "rises"
    const char* missing;  // "no rise"
};

void AddEvent(std::vector<NamedCell>& cells, const std::string& name, const astro::SkyEvent& event,
              EventWords words) {
    std::string status;
    switch (event.Kind) {
        case astro::SkyEventKind::At: status = words.happens; break;
        case astro::SkyEventKind::AlwaysAbove: status = "always up"; break;
        case astro::SkyEventKind::AlwaysBelow: status = "always down"; break;
        case astro::SkyEventKind::None: status = words.missing; break;
    }
    // Only an event of kind At gets a time. The other kinds leave the time empty, and the status
    // says why.
    cells.push_back({name, event.IsTime() ? Clock(event.Minute) : ""});
    cells.push_back({name + "_status", status});
}

void AddPeriod(std::vector<NamedCell>& cells, const std::string& name,
               const std::optional<solunar::PeriodTimes>& period) {
    // The status is "none" for a missing period and empty for one that lies within the day. A
    // period that crosses midnight says which side it runs over.
    std::string status = "none";
    if (period) {
        status = period->Run == solunar::PeriodRun::FromDayBefore ? "starts the day before"
                 : period->Run == solunar::PeriodRun::IntoNextDay ? "ends the next day"
                                                                  : "";
    }
    cells.push_back({name + "_start", period ? Clock(period->StartMinute) : ""});
    cells.push_back({name + "_end", period ? Clock(period->EndMinute) : ""});
    cells.push_back({name + "_status", status});
}

constexpr EventWords kRise{"rises", "no rise"};
constexpr EventWords kSet{"sets", "no set"};

}  // namespace

std::optional<std::size_t> TideGroupsOf(std::span<const day::TableDay> days) {
    std::optional<std::size_t> most;
    for (const day::TableDay& day : days) {
        // Days without a tide table are skipped. A day whose table has no rows still counts as 0,
        // which differs from no value: the station column is still written.
        if (day.Result.Tide) most = std::max(most.value_or(0), day.Result.Tide->rows.size());
    }
    return most;
}

std::vector<NamedCell> SpreadsheetRow(const day::TableDay& table, const std::string& place,
                                      std::optional<std::size_t> tideGroups) {
    const day::DayResult& result = table.Result;
    const solunar::Day& day = result.Day;
    // The cells appear in the order they are pushed, and that order is also the CSV header's
    // column order.
    std::vector<NamedCell> cells{{"place", place},
                                 {"date", IsoDate(day.Date)},
                                 {"utc_offset", OffsetText(result.NoonOffset)},
                                 {"category_digit", std::to_string(table.Category)},
                                 {"category_name", table.CategoryName}};
    const astro::SunRiseSetEvents& sun = day.Sun;
    AddEvent(cells, "sun_rise", sun.SunRise, kRise);
    AddEvent(cells, "sun_set", sun.SunSet, kSet);
    // Solar noon uses the truncated form, the same as its window text. Without a solar noon the
    // cell is empty.
    cells.push_back({"sun_transit", day.SolarNoonHours ? format::FormatTruncatedHoursMinutes(*day.SolarNoonHours) : ""});
    AddEvent(cells, "civil_rise", sun.CivilRise, kRise);
    AddEvent(cells, "civil_set", sun.CivilSet, kSet);
    AddEvent(cells, "nautical_rise", sun.NauticalRise, kRise);
    AddEvent(cells, "nautical_set", sun.NauticalSet, kSet);
    AddEvent(cells, "astro_rise", sun.AstroRise, kRise);
    AddEvent(cells, "astro_set", sun.AstroSet, kSet);
    AddEvent(cells, "moon_rise", day.Moon.Rise, kRise);
    AddEvent(cells, "moon_set", day.Moon.Set, kSet);
    AddEvent(cells, "moon_transit", day.Moon.Transit, {"transits", "no transit"});
    cells.push_back({"moon_phase", MoonPhaseText(day.Phase)});
    cells.push_back({"moon_age_days", std::to_string(day.MoonAgeDays)});
    cells.push_back({"moon_distance_km", std::to_string(std::lround(day.MoonDistanceKm))});
    const solunar::SolunarPeriods& periods = day.Periods;
    AddPeriod(cells, "major1", periods.Major1);
    AddPeriod(cells, "major2", periods.Major2);
    AddPeriod(cells, "minor1", periods.Minor1);
    AddPeriod(cells, "minor2", periods.Minor2);
    cells.push_back({"tidal_range", day.TidalRange ? TidalRangeText(*day.TidalRange) : ""});
    // Without a tidal range the gauge shows 0, so this column always holds a number.
    cells.push_back({"tidal_range_gauge", std::to_string(day.TidalRange ? day.TidalRange->Gauge : 0)});
    // Without tide groups the row ends here, so a span where no day asked for tides has no station
    // or tide columns.
    if (!tideGroups) return cells;
    cells.push_back({"tide_station", result.Tide ? result.Tide->WxtideDesc : ""});
    const std::size_t rows = result.Tide ? result.Tide->rows.size() : 0;
    for (std::size_t n = 0; n < *tideGroups; ++n) {
        const std::string name = "tide" + std::to_string(n + 1);
        // A day with fewer events than the span's groups leaves the rest empty; with 4 groups and
        // 3 rows, every tide4 cell is blank.
        const solunar::TideRow* tide = n < rows ? &result.Tide->rows[n] : nullptr;
        // Height rows fill the metres cell and every other kind fills the knots cell, so each
        // filled group has exactly one of the two.
        const bool height = tide && solunar::IsHeight(tide->Kind);
        cells.push_back({name + "_time", tide ? Clock(tide->Minute) : ""});
        cells.push_back({name + "_type", tide ? TideKindText(*tide) : ""});
        cells.push_back({name + "_height_m", height ? Number(tide->Value) : ""});
        cells.push_back({name + "_speed_knots", tide && !height ? Number(tide->Value) : ""});
    }
    return cells;
}

}  // namespace corvane::format
