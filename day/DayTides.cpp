/*
 * Fills each table day's tide table from a single run of the tide program, starting at the first
 * day's date and spanning as many days as the table holds.
 */
#include "day/DayTides.h"

#include "solunar/TideRunner.h"

namespace corvane::day {

const std::string& TideStationOf(const DaySettings& settings) {
    return settings.TideStation.empty() ? settings.Settings.Place.Name : settings.TideStation;
}

std::optional<LocalDate> AddTableTides(std::vector<TableDay>& days, const DaySettings& settings) {
    // An empty table runs nothing.
    if (days.empty()) return std::nullopt;
    solunar::SpanTides span =
        solunar::RunSpanTides(TideStationOf(settings), days.front().Result.Day.Date, static_cast<int>(days.size()),
                              ZoneInForce(settings.Settings.Place.Zone), solunar::FindTideProgram());
    for (std::size_t i = 0; i < days.size(); ++i) days[i].Result.Tide = std::move(span.tables[i]);
    return span.stalledFrom;
}

}  // namespace corvane::day
