#include "core/MonthPrediction.h"

#include "core/MoonCycle.h"

namespace corvane {

MonthPrediction PredictMonth(const PhaseTable& table, const IlluminationGradient& gradient,
                             const MonthRequest& request) {
    MonthPrediction result;
    result.Year = request.Year;
    result.Month = request.Month;
    if (request.Month < 1 || request.Month > 12) return result;
    result.DaysInMonth = DaysInCalendarMonth(request.Year, request.Month);
    result.FirstWeekday = FirstWeekdayOfMonth(request.Year, request.Month);
    result.PhaseList = BuildMonthPhaseList(table, request.Month, request.Year, request.ZoneOffsetSeconds);
    result.Slots = GetFullMoonDay(result.PhaseList, request.PhaseTimingFlag);
    result.Marks = CreateMoonPhasePredictions(result.Slots, result.PhaseList, result.DaysInMonth,
                                              request.PhaseTimingFlag, request.Settings);
    result.MoonAgeAtMonthStart = MoonAgeAtMonthStart(table, request.Month, request.Year, request.MoonAgeZoneHours,
                                                     request.MoonAgeDayLightSaving);
    result.Cells = ColourCellsByMoonAge(result.FirstWeekday, result.DaysInMonth, result.Slots,
                                        result.MoonAgeAtMonthStart, request.FixedCategoryType, gradient);
    return result;
}

}  // namespace corvane
