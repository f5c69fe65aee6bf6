#include "solunar/DayInZone.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "astro/MoonMeridian.h"
#include "base/ShortText.h"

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

// Picks each event of a day the clocks change from two computations: one with
// the offset in force at the day's first instant (its minutes are minutes
// since that instant) and one with the offset after the change.
class EventPicker {
public:
    explicit EventPicker(const DayClock& clock) : clock_(clock) {}

    // A rise and a set (`later` and `early`: the computations after and
    // before the change): the result, shown on the clocks, replaces `later`;
    // returned in minutes since the day's first instant.
    std::pair<astro::SkyEvent, astro::SkyEvent> Pair(astro::SkyEvent& laterRise, astro::SkyEvent& laterSet,
                                                     const astro::SkyEvent& earlyRise,
                                                     const astro::SkyEvent& earlySet) const {
        astro::SkyEvent rise = One(laterRise, earlyRise);
        astro::SkyEvent set = One(laterSet, earlySet);
        if (!rise.IsTime() && !set.IsTime() && !earlyRise.IsTime() && !earlySet.IsTime()) {
            // Neither crossing all day: as the day's first instant saw it.
            rise = earlyRise;
            set = earlySet;
        }
        laterRise = Shown(rise);
        laterSet = Shown(set);
        return {rise, set};
    }

private:
    // The time found before the change by the early computation, else the
    // one found after it by the later, in minutes since the day's first
    // instant; None when the day has neither.
    astro::SkyEvent One(const astro::SkyEvent& later, const astro::SkyEvent& early) const {
        if (early.IsTime() && early.Minute < clock_.ChangeMinute) return early;
        if (later.IsTime() && later.Minute - clock_.ChangeBy >= clock_.ChangeMinute) {
            return astro::SkyEvent::AtMinute(later.Minute - clock_.ChangeBy);
        }
        return astro::SkyEvent{};
    }
    astro::SkyEvent Shown(const astro::SkyEvent& elapsed) const {
        return elapsed.IsTime() ? astro::SkyEvent::AtMinute(clock_.ClockMinute(elapsed.Minute)) : elapsed;
    }

    DayClock clock_;
};

}  // namespace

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

void ShowRowsInOwnOffsets(TideTable& table, const LocalDate& date, UtcOffset computedWith, const ZoneInForce& zone) {
    if (!zone.ClocksChangeOn(date)) return;
    const MinuteMover mover(date, computedWith, zone);
    std::vector<TideRow> kept;
    for (TideRow& row : table.rows) {
        const int moved = mover.Unclamped(row.Minute);
        // A row the clocks read on another day is not this day's.
        if (moved < 0 || moved >= kMinutesPerDay) continue;
        row.Minute = moved;
        row.TimeLabel = TwoDigits(moved / 60) + ":" + TwoDigits(moved % 60);
        kept.push_back(std::move(row));
    }
    table.rows = std::move(kept);
}

void ShowLevelsInOwnOffsets(TideCurve& curve, const LocalDate& date, UtcOffset computedWith, const ZoneInForce& zone) {
    if (!zone.ClocksChangeOn(date)) return;
    const MinuteMover mover(date, computedWith, zone);
    std::vector<TideLevel> kept;
    for (const TideLevel& level : curve.levels) {
        const int moved = mover.Unclamped(level.Minutes);
        if (moved < 0 || moved > kMinutesPerDay) continue;
        if (!kept.empty() && moved <= kept.back().Minutes) continue;
        kept.push_back({moved, level.Value});
    }
    curve.levels = std::move(kept);
}

Day ComputeDayInZone(DayRequest request, const ZoneInForce& zone) {
    const LocalDate& date = request.Date;
    request.Place.Zone = zone.OffsetOn(date);
    if (!zone.ClocksChangeOn(date)) {
        Day day = ComputeDay(request);
        day.Positions = PositionsInZone(request, zone);
        return day;
    }
    // The day computed with the offset before the change and with the one
    // after it (at noon): each event is taken from the computation whose
    // clocks were in force at its instant.
    const ZoneDay span = zone.Rules()->Day(date);
    const UtcOffset before = span.AtStart.AsFixedOffset();
    const UtcOffset after = span.Changes.back().After.AsFixedOffset();
    const DayClock clock{static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(
                                              span.Changes.front().At - span.Start)
                                              .count()),
                         static_cast<int>((after.Total() - before.Total()).count())};
    Day day = ComputeDay(request);
    DayRequest early = request;
    early.Place.Zone = before;
    const Day beforeChange = ComputeDay(early);
    const EventPicker pick(clock);
    astro::SunRiseSetEvents& sun = day.Sun;
    const astro::SunRiseSetEvents& earlySun = beforeChange.Sun;
    pick.Pair(sun.SunRise, sun.SunSet, earlySun.SunRise, earlySun.SunSet);
    pick.Pair(sun.CivilRise, sun.CivilSet, earlySun.CivilRise, earlySun.CivilSet);
    pick.Pair(sun.NauticalRise, sun.NauticalSet, earlySun.NauticalRise, earlySun.NauticalSet);
    pick.Pair(sun.AstroRise, sun.AstroSet, earlySun.AstroRise, earlySun.AstroSet);
    const auto [moonRise, moonSet] =
        pick.Pair(day.Moon.Rise, day.Moon.Set, beforeChange.Moon.Rise, beforeChange.Moon.Set);

    // The crossings over the day's real length, from its first instant.
    const std::vector<astro::MeridianCrossing> crossings =
        astro::MoonMeridianCrossings(early.Place, date, clock.Length());
    day.Moon.Transit = {};
    for (const astro::MeridianCrossing& crossing : crossings) {
        if (crossing.Upper) {
            day.Moon.Transit = astro::SkyEvent::AtMinute(clock.ClockMinute(crossing.Minute));
            break;
        }
    }
    day.Centres = PeriodCentresOf(crossings, moonRise, moonSet);
    day.Clock = clock;
    day.Periods = PlaceSolunarPeriods(day.Centres, request.Lengths, clock);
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
