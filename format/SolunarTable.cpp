#include "format/SolunarTable.h"

#include <algorithm>
#include <utility>

#include "base/CalendarDate.h"
#include "base/ShortText.h"
#include "format/MonthFormat.h"
#include "solunar/DayInZone.h"

namespace corvane::format {

namespace {

MonthPrediction CalendarMonth(const UserSettings& settings, const LocalDate& date) {
    return PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                        CalendarMonthRequest(settings, date.Year, date.Month));
}

DayResult ResultOf(const DaySettings& settings, const ZoneInForce& zone, solunar::Day day) {
    const UserSettings& user = settings.Settings;
    const UtcOffset offset = zone.OffsetOn(day.Date);
    return {std::move(day), user.Latitude, user.Longitude, offset, user.Zone.Name, user.Hemisphere, settings.Lengths,
            {}, user.LocationDesc};
}

}  // namespace

solunar::DayRequest DayRequestOf(const DaySettings& settings, const LocalDate& date, const MonthPrediction& month) {
    const UserSettings& user = settings.Settings;
    solunar::DayRequest request;
    request.Date = date;
    request.Place = astro::Place{user.Latitude, user.Longitude, ZoneInForce(user.Zone).OffsetOn(date)};
    request.Hemisphere = user.Hemisphere;
    request.Time = {settings.Hour, settings.Minute, settings.Second};
    // The moon age and phases as the calendar the day is picked from shows them.
    request.MoonAgeDays = MoonAgeOfDay(month, date.Day);
    request.Slots = month.Slots;
    request.Lengths = settings.Lengths;
    return request;
}

DayResult ComputeDayResult(const DaySettings& settings, const LocalDate& date) {
    const MonthPrediction month = CalendarMonth(settings.Settings, date);
    const ZoneInForce zone(settings.Settings.Zone);
    return ResultOf(settings, zone, solunar::ComputeDayInZone(DayRequestOf(settings, date, month), zone));
}

Result<int> TableDayCount(const LocalDate& from, const LocalDate& to) {
    for (const LocalDate& date : {from, to}) {
        if (!date.IsValid()) return Fail(ErrorCode::OutOfRange, "no such day " + Quoted(IsoDate(date)));
        if (date.Year < 2001 || date.Year > 2100) {
            return Fail(ErrorCode::OutOfRange, "dates must be within 2001..2100, not " + Quoted(IsoDate(date)));
        }
    }
    if (to < from) {
        return Fail(ErrorCode::OutOfRange, "the span ends before it starts: " + IsoDate(from) + " to " + IsoDate(to));
    }
    // Five years on from the first day (1 March for 29 February) is one day too many.
    LocalDate limit{from.Year + 5, from.Month, from.Day};
    if (!limit.IsValid()) limit = {limit.Year, 3, 1};
    if (!(to < limit)) {
        return Fail(ErrorCode::OutOfRange, "the span is longer than five years: " + IsoDate(from) + " to " + IsoDate(to));
    }
    return static_cast<int>((to.Days() - from.Days()).count()) + 1;
}

std::optional<std::vector<TableDay>> ComputeTable(const DaySettings& settings, const LocalDate& from,
                                                  const LocalDate& to, const TableProgress& progress) {
    const int total = static_cast<int>((to.Days() - from.Days()).count()) + 1;
    std::vector<TableDay> days;
    days.reserve(static_cast<std::size_t>(std::max(total, 0)));
    std::optional<MonthPrediction> month;
    std::string digits;
    const ZoneInForce zone(settings.Settings.Zone);
    for (LocalDate date = from; date <= to; date = date.PlusDays(1)) {
        if (!month || month->Year != date.Year || month->Month != date.Month) {
            month = CalendarMonth(settings.Settings, date);
            digits = CategoryDigits(*month);
        }
        const int category = digits[static_cast<std::size_t>(date.Day - 1)] - '0';
        days.push_back({ResultOf(settings, zone, solunar::ComputeDayInZone(DayRequestOf(settings, date, *month), zone)),
                        category,
                        settings.Settings.CategoryNames[static_cast<std::size_t>(category - 1)]});
        if (progress && !progress(static_cast<int>(days.size()), total)) return std::nullopt;
    }
    return days;
}

std::optional<TableFormat> TableFormatNamed(std::string_view name) {
    if (name == "text") return TableFormat::Text;
    if (name == "csv") return TableFormat::Csv;
    if (name == "json") return TableFormat::Json;
    if (name == "ics") return TableFormat::Ics;
    return std::nullopt;
}

}  // namespace corvane::format
