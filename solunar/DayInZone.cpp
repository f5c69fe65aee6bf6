#include "solunar/DayInZone.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "astro/MoonMeridian.h"

namespace corvane::solunar {

namespace {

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

// A day the clocks change: the offsets either side and how its clock runs.
struct ChangeDay {
    UtcOffset Before, After;
    DayClock Clock;
};

ChangeDay ChangeDayOf(const LocalDate& date, const ZoneInForce& zone) {
    const ZoneDay span = zone.Rules()->Day(date);
    const UtcOffset before = span.AtStart.AsFixedOffset();
    const UtcOffset after = span.Changes.back().After.AsFixedOffset();
    const auto changeMinute = std::chrono::duration_cast<std::chrono::minutes>(span.Changes.front().At - span.Start);
    return {before, after,
            {static_cast<int>(changeMinute.count()), static_cast<int>((after.Total() - before.Total()).count())}};
}

// The moon's events of a change day, each on the clocks of its instant
// (`later` holds the events found with the offset after the change and
// takes the result), and the periods' centres from the day's first instant.
PeriodCentres MoonOnChangeDay(const ChangeDay& change, const LocalDate& date, const astro::Observer& observer,
                              MoonEvents& later, const MoonEvents& early) {
    const EventPicker pick(change.Clock);
    const auto [rise, set] = pick.Pair(later.Rise, later.Set, early.Rise, early.Set);
    // The crossings over the day's real length, from its first instant.
    const std::vector<astro::MeridianCrossing> crossings =
        astro::MoonMeridianCrossings(observer, DayStartOf(date, change.Before), change.Clock.Length());
    later.Transit = {};
    const auto upper = std::find_if(crossings.begin(), crossings.end(),
                                    [](const astro::MeridianCrossing& c) { return c.Upper; });
    if (upper != crossings.end()) later.Transit = astro::SkyEvent::AtMinute(change.Clock.ClockMinute(upper->Minute));
    return PeriodCentresOf(crossings, rise, set);
}

// The moon's rise and set in the 24 hours from the date's midnight on clocks `offset` ahead of UT.
MoonEvents MoonRiseSetWith(const LocalDate& date, const astro::Observer& observer, UtcOffset offset) {
    const astro::MoonRiseSetEvents events = astro::MoonRiseSet(observer, DayStartOf(date, offset));
    return {events.MoonRise, events.MoonSet, {}};
}

}  // namespace

Day ComputeDayInZone(const DayRequest& request, const ZoneInForce& zone) {
    const LocalDate& date = request.Date;
    const UtcOffset offset = zone.OffsetOn(date);
    if (!zone.ClocksChangeOn(date)) {
        Day day = ComputeDay(request, offset);
        day.Positions = PositionsInZone(request, zone);
        return day;
    }
    // The day computed with the offset before the change and with the one
    // after it (at noon): each event is taken from the computation whose
    // clocks were in force at its instant.
    const ChangeDay change = ChangeDayOf(date, zone);
    Day day = ComputeDay(request, offset);
    const Day beforeChange = ComputeDay(request, change.Before);
    const EventPicker pick(change.Clock);
    astro::SunRiseSetEvents& sun = day.Sun;
    const astro::SunRiseSetEvents& earlySun = beforeChange.Sun;
    pick.Pair(sun.SunRise, sun.SunSet, earlySun.SunRise, earlySun.SunSet);
    pick.Pair(sun.CivilRise, sun.CivilSet, earlySun.CivilRise, earlySun.CivilSet);
    pick.Pair(sun.NauticalRise, sun.NauticalSet, earlySun.NauticalRise, earlySun.NauticalSet);
    pick.Pair(sun.AstroRise, sun.AstroSet, earlySun.AstroRise, earlySun.AstroSet);
    day.Centres = MoonOnChangeDay(change, date, request.Where, day.Moon, beforeChange.Moon);
    day.Clock = change.Clock;
    day.Periods = PlaceSolunarPeriods(day.Centres, request.Lengths, day.Clock);
    day.Positions = PositionsInZone(request, zone);
    return day;
}

SolunarPeriods PeriodsInZone(const LocalDate& date, const astro::Observer& observer, const ZoneInForce& zone,
                             const SolunarLengths& lengths) {
    if (!zone.ClocksChangeOn(date)) {
        return PlaceSolunarPeriods(ComputePeriodCentres(date, observer, zone.OffsetOn(date)), lengths);
    }
    const ChangeDay change = ChangeDayOf(date, zone);
    MoonEvents later = MoonRiseSetWith(date, observer, change.After);
    const PeriodCentres centres =
        MoonOnChangeDay(change, date, observer, later, MoonRiseSetWith(date, observer, change.Before));
    return PlaceSolunarPeriods(centres, lengths, change.Clock);
}

SkyPositions PositionsInZone(const DayRequest& request, const ZoneInForce& zone) {
    const LocalDate& d = request.Date;
    const ClockTime& t = request.Time;
    return PositionsAt(request, zone.OffsetAt(zone.UniversalOf({d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second})));
}

}  // namespace corvane::solunar
