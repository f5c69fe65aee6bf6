/*
 * Assembles everything one redraw of a month needs. CalendarMonthRequest copies the relevant user
 * settings into a request. PredictMonth then derives, in order, the month's length and first
 * weekday, its phases, the day ratings, the moon age on the 1st and the cell colours, each from
 * the results before it. The three-argument overload looks up the zone and forwards to the
 * four-argument one.
 */
#include "core/MonthPrediction.h"

#include "core/MoonCycle.h"

namespace corvane {

MonthRequest CalendarMonthRequest(const UserSettings& settings, int year, int month) {
    MonthRequest request;
    request.Year = year;
    request.Month = month;
    request.Zone = settings.Place.Zone;
    request.Timing = settings.PhaseTiming;
    request.Settings = settings.Phases;
    request.FixedCategoryType = IsFixedCategoryType(settings.CategoryType);
    request.MoonAgeDayLightSaving = settings.MoonAgeDayLightSaving;
    return request;
}

MonthPrediction PredictMonth(const PhaseTable& table, const IlluminationGradient& gradient,
                             const MonthRequest& request) {
    return PredictMonth(table, gradient, request, ZoneInForce(request.Zone));
}

MonthPrediction PredictMonth(const PhaseTable& table, const IlluminationGradient& gradient,
                             const MonthRequest& request, const ZoneInForce& zone) {
    MonthPrediction result;
    result.Year = request.Year;
    result.Month = request.Month;
    // A bad month returns with only the year and month set and every other field at its default.
    if (request.Month < 1 || request.Month > 12) return result;
    result.DaysInMonth = DaysInMonth(request.Year, request.Month);
    result.FirstWeekday = FirstWeekdayOfMonth(request.Year, request.Month);
    // lastYear is left at its default, so the following month's first phase is used whenever the
    // table holds it.
    result.Phases = GetFullMoonDay(table, request.Year, request.Month, zone, request.Timing);
    result.Ratings = CreateMoonPhasePredictions(result.Phases, result.DaysInMonth, request.Settings);
    const UtcOffset firstDay = zone.OffsetOn({request.Year, request.Month, 1});
    // Only a fixed offset gets the extra daylight-saving hour; a named zone's offset on the 1st
    // already includes it.
    const bool addDaylightSaving = !request.Zone.IsNamed() && request.MoonAgeDayLightSaving;
    result.MoonAgeAtMonthStart = MoonAgeAtMonthStart(table, request.Year, request.Month, firstDay.ZoneHours(),
                                                     addDaylightSaving ? 1 : 0);
    result.Cells = ColourCellsByMoonAge(result.FirstWeekday, result.DaysInMonth, result.Phases.Slots,
                                        result.MoonAgeAtMonthStart, request.FixedCategoryType, gradient);
    return result;
}

int MoonAgeOfDay(const MonthPrediction& month, int day) {
    // Cells are numbered from 1 with Sunday as 1; e.g. a month starting on a Wednesday (4) shows
    // day 10 in cell 4+10-1 = 13. A cell without an age reads as 0.
    const auto cell = static_cast<std::size_t>(month.FirstWeekday + day - 1);
    return month.Cells.DayMoonAge[cell].value_or(0);
}

}  // namespace corvane
