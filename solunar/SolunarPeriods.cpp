#include "solunar/SolunarPeriods.h"

#include <algorithm>
#include <cmath>

namespace corvane::solunar {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kLastMinute = kMinutesPerDay - 1;  // "23:59"
constexpr int kFirstMinute = 1;                  // "00:01"

int WrapIntoDay(int minutes) { return ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay; }

bool IsTime(const std::optional<astro::SkyEvent>& event) { return event && event->IsTime(); }
bool IsMidnight(const std::optional<astro::SkyEvent>& event) { return IsTime(event) && event->Minute == 0; }

std::optional<PeriodTimes>& FirstPeriod(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.Major1 : p.Minor1;
}
std::optional<PeriodTimes>& SecondPeriod(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.Major2 : p.Minor2;
}
SolunarBar& FirstLine(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.MajorLine1 : p.MinorLine1;
}
SolunarBar& SecondLine(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.MajorLine2 : p.MinorLine2;
}

int QuarterHoursOf(PeriodKind kind, const SolunarLengths& lengths) {
    return kind == PeriodKind::Major ? lengths.MajorQuarterHours : lengths.MinorQuarterHours;
}

// A period that reaches midnight from either side continues into the day
// before or after: minor periods first, then major ones.
void ContinueAcrossMidnight(SolunarPeriods& p, PeriodKind kind, const SolunarLengths& lengths) {
    std::optional<PeriodTimes>& first = FirstPeriod(p, kind);
    std::optional<PeriodTimes>& second = SecondPeriod(p, kind);
    if (first && first->StartMinute == kFirstMinute) {
        first = FormatCrossMidnightPeriod(*first, kind, CrossMidnight::Prev, lengths);
    } else if (second && second->EndMinute == kLastMinute) {
        second = FormatCrossMidnightPeriod(*second, kind, CrossMidnight::Next, lengths);
    }
}

}  // namespace

int HalfLengthMinutes(int quarterHours) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(quarterHours * 7.5));
}

void PlaceSolunarPeriod(SolunarPeriods& p, int centreMinute, PeriodKind kind, int shiftMinutes,
                        const SolunarLengths& lengths) {
    // A centre at 24:00 stays within the day.
    const int c = std::min(centreMinute, kLastMinute) + shiftMinutes;
    const int half = HalfLengthMinutes(QuarterHoursOf(kind, lengths));
    int start = WrapIntoDay(c - half);
    int end = WrapIntoDay(c + half);

    // Clip at midnight: a start that fell back into the day before, or an end
    // that ran into the next day, stops at the day's edge.
    const int hourC = WrapIntoDay(c) / 60;
    if (start / 60 > hourC) start = kFirstMinute;
    if (end / 60 < hourC) end = kLastMinute;

    std::optional<PeriodTimes>& first = FirstPeriod(p, kind);
    std::optional<PeriodTimes>& second = SecondPeriod(p, kind);
    (first ? second : first) = PeriodTimes{start, end, PeriodRun::WithinDay};

    SolunarBar& line = FirstLine(p, kind).Visible ? SecondLine(p, kind) : FirstLine(p, kind);
    line.StartMinute = start;
    line.Minutes = end - start;
    line.Visible = true;

    // The periods go in order of their hours; the bars stay where they are.
    if (FirstLine(p, kind).Visible && SecondLine(p, kind).Visible && first && second &&
        second->StartMinute / 60 < first->StartMinute / 60) {
        std::swap(first, second);
    }
    if (second == first) second.reset();
}

PeriodTimes FormatCrossMidnightPeriod(const PeriodTimes& clipped, PeriodKind kind, CrossMidnight direction,
                                      const SolunarLengths& lengths) {
    const int length = 15 * QuarterHoursOf(kind, lengths);
    if (direction == CrossMidnight::Prev) {
        return {WrapIntoDay(clipped.EndMinute - length), clipped.EndMinute, PeriodRun::FromDayBefore};
    }
    return {clipped.StartMinute, WrapIntoDay(clipped.StartMinute + length), PeriodRun::IntoNextDay};
}

SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& r, astro::TransitState& t) {
    astro::MoonAzimuthSampler azimuth(r.Place, r.Date);
    return CalculateSolunarPeriods(r, t, azimuth);
}

PeriodCentres FindPeriodCentres(const SolunarPeriodRequest& r, astro::TransitState& t,
                                astro::MoonAzimuthSampler& azimuth) {
    PeriodCentres centres;
    // Each time found is the centre of a period; anything else centres none.
    const auto keep = [&](const std::optional<astro::SkyEvent>& centre, PeriodKind kind) {
        if (!IsTime(centre)) return;
        auto& [first, second] = kind == PeriodKind::Major ? centres.Major : centres.Minor;
        (first ? second : first) = centre->Minute;
    };
    const auto southCrossing = [&] {
        return astro::FindAzimuthCrossing(azimuth, t, 180);
    };

    t.MoonRise = r.MoonRise;
    t.MoonSet = r.MoonSet;
    t.TransitSeparationCheck = false;
    if (IsMidnight(t.MoonUpTime)) t.MoonUpTime.reset();
    if (IsMidnight(t.MoonDownTime)) t.MoonDownTime.reset();

    keep(t.MoonUpTime, PeriodKind::Major);
    if (!IsTime(t.MoonDownTime)) {
        t.TransitWindowCheck = false;
        t.MoonDownTime = southCrossing();
    }
    keep(t.MoonDownTime, PeriodKind::Major);
    if (t.MoonDownTime == t.MoonUpTime) t.MoonUpTime.reset();

    // One crossing is missing: look again, away from the one already found.
    if ((!IsTime(t.MoonUpTime) || !IsTime(t.MoonDownTime)) && r.MoonTransit.IsTime()) {
        t.TransitExclusionTime = IsTime(t.MoonDownTime) ? t.MoonDownTime : t.MoonUpTime;
        t.TransitWindowCheck = false;
        t.TransitSeparationCheck = true;
        t.MoonUpTime = astro::FindMoonTransit(azimuth, t);
        keep(t.MoonUpTime, PeriodKind::Major);

        if (!centres.Major[0]) {
            if (t.MoonDownTime == t.TransitExclusionTime) t.TransitExclusionTime = t.MoonUpTime;
            t.TransitWindowCheck = false;
            t.TransitSeparationCheck = true;
            t.MoonDownTime = southCrossing();
            keep(t.MoonDownTime, PeriodKind::Major);
        }
    }

    keep(r.MoonRise, PeriodKind::Minor);
    keep(r.MoonSet, PeriodKind::Minor);
    t.TransitWindowCheck = true;
    return centres;
}

SolunarPeriods PlaceSolunarPeriods(const PeriodCentres& centres, const SolunarLengths& lengths) {
    const int shift = lengths.ShiftHalfHours * 30;
    SolunarPeriods p;
    for (const auto& [kind, found] :
         {std::pair{PeriodKind::Major, centres.Major}, std::pair{PeriodKind::Minor, centres.Minor}}) {
        for (const std::optional<int>& centre : found) {
            if (centre) PlaceSolunarPeriod(p, *centre, kind, shift, lengths);
        }
    }
    ContinueAcrossMidnight(p, PeriodKind::Minor, lengths);
    ContinueAcrossMidnight(p, PeriodKind::Major, lengths);
    return p;
}

SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& r, astro::TransitState& t,
                                       astro::MoonAzimuthSampler& azimuth) {
    return PlaceSolunarPeriods(FindPeriodCentres(r, t, azimuth), r.Lengths);
}

}  // namespace corvane::solunar
