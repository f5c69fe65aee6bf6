/*
 * Places the day's major and minor activity periods and turns them into clock readings. Periods
 * are placed around each centre in minutes since the day's first instant, clipped at the day's
 * edges and put in order. Only then does ShowOnClock read them through DayClock, rewriting a
 * clipped period as a continuation into the day before or after. Each placement fills a kind's
 * first empty slot and first hidden bar.
 */
#include "solunar/SolunarPeriods.h"

#include <algorithm>
#include <cmath>

namespace corvane::solunar {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kFirstMinute = 1;  // "00:01"

int WrapInto(int minutes, int dayMinutes) { return ((minutes % dayMinutes) + dayMinutes) % dayMinutes; }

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

// Each kind's periods read on the clock: one that reaches the day's edge from
// either side continues into the day before or after (the first period from
// the day before, else the second into the next day).
void ShowOnClock(SolunarPeriods& p, PeriodKind kind, const SolunarLengths& lengths, const DayClock& clock) {
    std::optional<PeriodTimes>& first = FirstPeriod(p, kind);
    std::optional<PeriodTimes>& second = SecondPeriod(p, kind);
    const auto read = [&clock](std::optional<PeriodTimes>& period) {
        if (!period) return;
        period->StartMinute = clock.ClockMinute(period->StartMinute);
        period->EndMinute = clock.ClockMinute(period->EndMinute);
    };
    // At most one period per kind is continued. The rewritten one is not passed to read, because
    // FormatCrossMidnightPeriod already returns clock minutes and reading it again would move it
    // twice.
    if (first && first->StartMinute == kFirstMinute) {
        first = FormatCrossMidnightPeriod(*first, kind, CrossMidnight::Prev, lengths, clock);
        read(second);
    } else if (second && second->EndMinute == clock.Length() - 1) {
        second = FormatCrossMidnightPeriod(*second, kind, CrossMidnight::Next, lengths, clock);
        read(first);
    } else {
        read(first);
        read(second);
    }
    for (SolunarBar* line : {&FirstLine(p, kind), &SecondLine(p, kind)}) {
        if (line->Visible) line->StartMinute = clock.ClockMinute(line->StartMinute);
    }
}

}  // namespace

int DayClock::ClockMinute(int elapsed) const {
    // Example with the clocks going forward an hour at 02:00 (ChangeMinute 120, ChangeBy 60,
    // Length 1380): elapsed 150 reads 210, 1380 reads 0 of the next day, and -40 reads 1400 of the
    // day before.
    if (elapsed < 0) return WrapInto(elapsed, kMinutesPerDay);
    if (elapsed >= Length()) return WrapInto(elapsed - Length(), kMinutesPerDay);
    return elapsed < ChangeMinute ? elapsed : elapsed + ChangeBy;
}

// Example: 8 quarter hours give 60, 5 give 37.5 and so 38, and 7 give 52.5 and so 52.
int HalfLengthMinutes(int quarterHours) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(quarterHours * 7.5));
}

PeriodCentres PeriodCentresOf(const std::vector<astro::MeridianCrossing>& crossings, const astro::SkyEvent& rise,
                              const astro::SkyEvent& set) {
    PeriodCentres centres;
    for (std::size_t i = 0; i < crossings.size() && i < centres.Major.size(); ++i) {
        centres.Major[i] = crossings[i].Minute;
    }
    auto& [first, second] = centres.Minor;
    for (const astro::SkyEvent* event : {&rise, &set}) {
        // Moonrise takes the first free slot and moonset the next; with no moonrise, moonset lands
        // in the first.
        if (event->IsTime()) (first ? second : first) = event->Minute;
    }
    return centres;
}

void PlaceSolunarPeriod(SolunarPeriods& p, int centreMinute, PeriodKind kind, int shiftMinutes,
                        const SolunarLengths& lengths, int dayMinutes) {
    const int lastMinute = dayMinutes - 1;  // "23:59" on a day of 24 hours
    // A centre at the day's end stays within the day.
    const int c = std::min(centreMinute, lastMinute) + shiftMinutes;
    const int half = HalfLengthMinutes(QuarterHoursOf(kind, lengths));
    int start = WrapInto(c - half, dayMinutes);
    int end = WrapInto(c + half, dayMinutes);

    // Clip at midnight: a start that fell back into the day before, or an end
    // that ran into the next day, stops at the day's edge.
    const int hourC = WrapInto(c, dayMinutes) / 60;
    // A start in a later hour than the centre can only have wrapped from the day before, so it
    // becomes minute 1. For example, centre 20 with half 60 gives start 1400 (hour 23), which
    // becomes 1, so the period is 1..80. Likewise an end of 50 for a centre at 1430 becomes the
    // last minute.
    if (start / 60 > hourC) start = kFirstMinute;
    if (end / 60 < hourC) end = lastMinute;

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
        // Periods are compared by starting hour only, so two that start in the same hour keep
        // their placement order.
        std::swap(first, second);
    }
    // A second period identical to the first (same start, end and run) is dropped, so the kind
    // shows one.
    if (second == first) second.reset();
}

PeriodTimes FormatCrossMidnightPeriod(const PeriodTimes& clipped, PeriodKind kind, CrossMidnight direction,
                                      const SolunarLengths& lengths, const DayClock& clock) {
    // This uses the full length, 15 minutes per quarter hour, not twice the rounded half: 5
    // quarter hours give 75 here but 76 in placement.
    const int length = 15 * QuarterHoursOf(kind, lengths);
    if (direction == CrossMidnight::Prev) {
        // Example: a major of 8 quarter hours clipped to 1..80 gets a start of -40, read as 23:20
        // of the day before, and keeps its end of 80.
        return {clock.ClockMinute(clipped.EndMinute - length), clock.ClockMinute(clipped.EndMinute),
                PeriodRun::FromDayBefore};
    }
    return {clock.ClockMinute(clipped.StartMinute), clock.ClockMinute(clipped.StartMinute + length),
            PeriodRun::IntoNextDay};
}

SolunarPeriods PlaceSolunarPeriods(const PeriodCentres& centres, const SolunarLengths& lengths,
                                   const DayClock& clock) {
    // Half hours become minutes: a shift of -2 moves every centre 60 minutes earlier.
    const int shift = lengths.ShiftHalfHours * 30;
    SolunarPeriods p;
    for (const auto& [kind, found] :
         {std::pair{PeriodKind::Major, centres.Major}, std::pair{PeriodKind::Minor, centres.Minor}}) {
        for (const std::optional<int>& centre : found) {
            if (centre) PlaceSolunarPeriod(p, *centre, kind, shift, lengths, clock.Length());
        }
    }
    ShowOnClock(p, PeriodKind::Minor, lengths, clock);
    ShowOnClock(p, PeriodKind::Major, lengths, clock);
    return p;
}

}  // namespace corvane::solunar
