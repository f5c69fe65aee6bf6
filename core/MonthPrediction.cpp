#include "core/MonthPrediction.h"

#include "core/MoonCycle.h"
#include "core/SettingKeys.h"

namespace corvane {

MonthRequest CalendarMonthRequest(const SharedState& state, const SettingsStore& store, int year, int month) {
    MonthRequest request;
    request.Year = year;
    request.Month = month;
    request.ZoneOffsetSeconds = state.ZoneOffsetSeconds;
    request.PhaseTimingFlag = state.PhaseTimingFlag;
    request.Settings = ReadPhaseSettings(store);
    request.FixedCategoryType = state.SpecialCategoryType;
    request.MoonAgeZoneHours = ZoneHours(state);
    request.MoonAgeDayLightSaving =
        SettingToInt(settings::Read(store, settings::kSetupDayLightSaving)) != 0 ? 1 : 0;
    return request;
}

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

int MoonAgeOfDay(const MonthPrediction& month, int day) {
    const auto cell = static_cast<std::size_t>(month.FirstWeekday + day - 1);
    return month.Cells.DayMoonAge[cell].value_or(0);
}

}  // namespace corvane
