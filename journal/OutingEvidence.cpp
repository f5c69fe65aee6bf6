#include "journal/OutingEvidence.h"

#include <algorithm>
#include <map>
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
    using Key = std::tuple<LocalDate, double, double>;
    std::map<Key, DayContext> known;
    std::vector<RatedOuting> rated;
    rated.reserve(outings.size());
    for (const Outing& outing : outings) {
        const Key key{outing.Date, outing.Place.Latitude, outing.Place.Longitude};
        auto found = known.find(key);
        if (found == known.end()) found = known.emplace(key, days(outing.Date, outing.Place)).first;
        const DayContext& day = found->second;
        rated.push_back(
            {outing.Hours, outing.Catch, day.Category, PeriodOf(outing.StartMinute, outing.Hours, day), day.Slot});
    }
    return rated;
}

}  // namespace corvane::journal
