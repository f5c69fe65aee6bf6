#include "journal/OutingEvidence.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace corvane::journal {

namespace {

// Whether at least half of [start, end) lies inside one of the spans.
bool HalfInsideOne(double start, double end, const std::vector<MinuteSpan>& spans) {
    return std::any_of(spans.begin(), spans.end(), [&](const MinuteSpan& span) {
        const double inside = std::min(span.End, end) - std::max(span.Start, start);
        return 2 * inside >= end - start;
    });
}

}  // namespace

OutingPeriod PeriodOf(int startMinute, double hours, const DayContext& day) {
    const double start = startMinute;
    const double end = start + hours * 60;
    if (HalfInsideOne(start, end, day.Major)) return OutingPeriod::Major;
    if (HalfInsideOne(start, end, day.Minor)) return OutingPeriod::Minor;
    return OutingPeriod::None;
}

std::vector<RatedOuting> RateOutings(std::span<const Outing> outings, const DayContextSource& days) {
    // Each date and place once, however many outings share it, in order of
    // their dates: the outings in that order, and the days asked about as
    // they change; each day's outings are rated while it is at hand.
    const auto key = [&outings](std::size_t i) {
        return std::tie(outings[i].Date, outings[i].Place.Latitude, outings[i].Place.Longitude);
    };
    std::vector<std::size_t> order(outings.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, key);
    std::vector<RatedOuting> rated(outings.size());
    DayContext day;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Outing& outing = outings[order[n]];
        if (n == 0 || key(order[n]) != key(order[n - 1])) day = days(outing.Date, outing.Place);
        rated[order[n]] = {outing.Hours, outing.Catch, day.Category, PeriodOf(outing.StartMinute, outing.Hours, day),
                           day.Slot};
    }
    return rated;
}

}  // namespace corvane::journal
