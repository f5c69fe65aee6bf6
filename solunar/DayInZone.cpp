#include "solunar/DayInZone.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane::solunar {

namespace {

// Moves minutes of the local day read with one offset to the offset in force
// at their instant.
class MinuteMover {
public:
    MinuteMover(const LocalDate& date, UtcOffset computedWith, const ZoneInForce& zone)
        : midnight_(InstantOf({date.Year, date.Month, date.Day, 0, 0, 0}) - computedWith.Total()),
          computedWith_(computedWith.Total()),
          zone_(zone) {}

    // May fall outside the day: the clocks read it on the day before or after.
    int Unclamped(int minute) const {
        const Instant at = midnight_ + std::chrono::minutes{minute};
        const auto change = zone_.OffsetAt(at).Total() - computedWith_;
        return minute + static_cast<int>(change.count());
    }
    int Moved(int minute) const { return std::clamp(Unclamped(minute), 0, kMinutesPerDay); }
    void Move(astro::SkyEvent& event) const {
        if (event.IsTime()) event.Minute = Moved(event.Minute);
    }
    void Move(std::optional<PeriodTimes>& period) const {
        if (!period) return;
        period->StartMinute = Moved(period->StartMinute);
        period->EndMinute = Moved(period->EndMinute);
    }
    void Move(SolunarBar& bar) const {
        if (bar.Visible) bar.StartMinute = Moved(bar.StartMinute);
    }

private:
    Instant midnight_;
    std::chrono::minutes computedWith_;
    const ZoneInForce& zone_;
};

}  // namespace

void ShowInOwnOffsets(Day& day, UtcOffset computedWith, const ZoneInForce& zone) {
    if (!zone.ClocksChangeOn(day.Date)) return;
    const MinuteMover mover(day.Date, computedWith, zone);
    astro::SunRiseSetEvents& sun = day.Sun;
    for (astro::SkyEvent* event : {&sun.SunRise, &sun.SunSet, &sun.CivilRise, &sun.CivilSet, &sun.NauticalRise,
                                   &sun.NauticalSet, &sun.AstroRise, &sun.AstroSet, &day.Moon.Rise, &day.Moon.Set,
                                   &day.Moon.Transit}) {
        mover.Move(*event);
    }
    if (day.SolarNoonHours) {
        const auto minute = static_cast<int>(*day.SolarNoonHours * 60);
        *day.SolarNoonHours += (mover.Moved(minute) - minute) / 60.0;
    }
    ShowPeriodsInOwnOffsets(day.Periods, day.Date, computedWith, zone);
}

void ShowPeriodsInOwnOffsets(SolunarPeriods& periods, const LocalDate& date, UtcOffset computedWith,
                             const ZoneInForce& zone) {
    if (!zone.ClocksChangeOn(date)) return;
    const MinuteMover mover(date, computedWith, zone);
    for (std::optional<PeriodTimes>* period : {&periods.Major1, &periods.Major2, &periods.Minor1, &periods.Minor2}) {
        mover.Move(*period);
    }
    for (SolunarBar* bar : {&periods.MajorLine1, &periods.MajorLine2, &periods.MinorLine1, &periods.MinorLine2}) {
        mover.Move(*bar);
    }
}

Day ComputeDayInZone(DayRequest request, const ZoneInForce& zone) {
    request.Place.Zone = zone.OffsetOn(request.Date);
    Day day = ComputeDay(request);
    ShowInOwnOffsets(day, request.Place.Zone, zone);
    day.Positions = PositionsInZone(request, zone);
    return day;
}

SkyPositions PositionsInZone(DayRequest request, const ZoneInForce& zone) {
    const LocalDate& d = request.Date;
    const ClockTime& t = request.Time;
    request.Place.Zone = zone.OffsetAt(zone.UniversalOf({d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second}));
    return PositionsAt(request);
}

}  // namespace corvane::solunar
