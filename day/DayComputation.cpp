/*
 * Builds day requests from the shared settings and the calendar's month prediction, runs the
 * solunar day computation in the settings' zone, and wraps each result with its place, noon
 * offset, hemisphere and lengths. ComputeDayResult does this for one date. ComputeTable walks a
 * span that TableDayCount has accepted, reusing one phase table and one zone for every day.
 */
#include "day/DayComputation.h"

#include <algorithm>
#include <utility>

#include "base/CalendarDate.h"
#include "base/ShortText.h"
#include "solunar/DayInZone.h"

namespace corvane::day {

namespace {

// The calendar's month of `date`, from the phase table loaded once per computation.
class CalendarMonths {
public:
    // The phase table and gradient are loaded here once, so every call to Of on the same object
    // reuses them.
    explicit CalendarMonths(const UserSettings& settings)
        : settings_(settings), table_(LoadPhaseTable()), gradient_(InitializePhaseGradientArray()) {}

    MonthPrediction Of(const LocalDate& date) const {
        return PredictMonth(table_, gradient_, CalendarMonthRequest(settings_, date.Year, date.Month));
    }

private:
    const UserSettings& settings_;
    PhaseTable table_;
    IlluminationGradient gradient_;
};

// The offset stored is the one at the date's local noon; the tide table is left empty for
// AddTableTides to fill.
DayResult ResultOf(const DaySettings& settings, const ZoneInForce& zone, solunar::Day day) {
    const UserSettings& user = settings.Settings;
    const UtcOffset offset = zone.OffsetOn(day.Date);
    return {std::move(day), user.Place, offset, user.Hemisphere, settings.Lengths, {}};
}

}  // namespace

solunar::DayRequest DayRequestOf(const DaySettings& settings, const LocalDate& date) {
    const UserSettings& user = settings.Settings;
    solunar::DayRequest request;
    request.Date = date;
    request.Where = astro::Observer{user.Place.Latitude, user.Place.Longitude};
    request.Hemisphere = user.Hemisphere;
    request.Time = {settings.Hour, settings.Minute, settings.Second};
    request.Lengths = settings.Lengths;
    return request;
}

solunar::DayRequest DayRequestOf(const DaySettings& settings, const LocalDate& date, const MonthPrediction& month) {
    solunar::DayRequest request = DayRequestOf(settings, date);
    // The moon age and phases as the calendar the day is picked from shows them.
    request.MoonAgeDays = MoonAgeOfDay(month, date.Day);
    request.Phases = month.Phases.Slots;
    return request;
}

DayResult ComputeDayResult(const DaySettings& settings, const LocalDate& date) {
    // A one-off CalendarMonths loads the phase table for this single date.
    const MonthPrediction month = CalendarMonths(settings.Settings).Of(date);
    const ZoneInForce zone(settings.Settings.Place.Zone);
    return ResultOf(settings, zone, solunar::ComputeDayInZone(DayRequestOf(settings, date, month), zone));
}

Result<int> TableDayCount(const LocalDate& from, const LocalDate& to) {
    for (const LocalDate& date : {from, to}) {
        if (!date.IsValid()) return Fail(ErrorCode::OutOfRange, "no such day " + Quoted(IsoDate(date)));
        if (!kSupportedYears.Contains(date.Year)) {
            return Fail(ErrorCode::OutOfRange, "dates must be within " + std::to_string(kSupportedYears.First) + ".." +
                                                   std::to_string(kSupportedYears.Last) + ", not " + Quoted(IsoDate(date)));
        }
    }
    if (to < from) {
        return Fail(ErrorCode::OutOfRange, "the span ends before it starts: " + IsoDate(from) + " to " + IsoDate(to));
    }
    // Five years on from the first day (1 March for 29 February) is one day too many.
    LocalDate limit{from.Year + 5, from.Month, from.Day};
    // 29 February five years on does not exist: from 2024-02-29 the limit becomes 2029-03-01, so
    // 2029-02-28 is the last day accepted.
    if (!limit.IsValid()) limit = {limit.Year, 3, 1};
    if (!(to < limit)) {
        return Fail(ErrorCode::OutOfRange, "the span is longer than five years: " + IsoDate(from) + " to " + IsoDate(to));
    }
    // The count is inclusive: 2020-03-10 to 2025-03-09 are 1825 days apart, giving 1826, and equal
    // dates give 1.
    return static_cast<int>((to.Days() - from.Days()).count()) + 1;
}

std::optional<std::vector<TableDay>> ComputeTable(const DaySettings& settings, const LocalDate& from,
                                                  const LocalDate& to, const TableProgress& progress) {
    const int total = static_cast<int>((to.Days() - from.Days()).count()) + 1;
    std::vector<TableDay> days;
    // A reversed span gives a total of zero or less; the reserve clamps it and the loop computes
    // no day.
    days.reserve(static_cast<std::size_t>(std::max(total, 0)));
    const CalendarMonths months(settings.Settings);
    std::optional<MonthPrediction> month;
    const ZoneInForce zone(settings.Settings.Place.Zone);
    for (LocalDate date = from; date <= to; date = date.PlusDays(1)) {
        // The month is predicted again only when the date enters a new month.
        if (!month || month->Year != date.Year || month->Month != date.Month) month = months.Of(date);
        // The rating is indexed by day of month, and the category it shows (1 best .. 4 poorest)
        // less one picks its name.
        const int category = static_cast<int>(ShownCategory(month->Ratings[static_cast<std::size_t>(date.Day)]));
        days.push_back({ResultOf(settings, zone, solunar::ComputeDayInZone(DayRequestOf(settings, date, *month), zone)),
                        category,
                        settings.Settings.CategoryNames[static_cast<std::size_t>(category - 1)]});
        // Stopping discards the days already computed and returns nothing.
        if (progress && !progress(static_cast<int>(days.size()), total)) return std::nullopt;
    }
    return days;
}

}  // namespace corvane::day
