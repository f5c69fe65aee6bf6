#include "journal/OutingEvidence.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace corvane::journal {

namespace {

// Minutes of [start, end) covered by the spans, each minute counted once
// even where spans overlap.
double MinutesInside(double start, double end, std::vector<MinuteSpan> spans) {
    std::sort(spans.begin(), spans.end(), [](const MinuteSpan& a, const MinuteSpan& b) { return a.Start < b.Start; });
    double covered = 0;
    double reached = start;
    for (const MinuteSpan& span : spans) {
        const double from = std::max(span.Start, reached);
        const double to = std::min(span.End, end);
        if (to > from) {
            covered += to - from;
            reached = to;
        }
    }
    return covered;
}

}  // namespace

OutingPeriod PeriodOf(int startMinute, double hours, const DayContext& day) {
    const double start = startMinute;
    const double minutes = hours * 60;
    const double end = start + minutes;
    if (2 * MinutesInside(start, end, day.Major) >= minutes) return OutingPeriod::Major;
    if (2 * MinutesInside(start, end, day.Minor) >= minutes) return OutingPeriod::Minor;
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
        rated.push_back({outing.Hours, outing.Catch, day.Category, PeriodOf(outing.StartMinute, outing.Hours, day),
                         day.Slot});
    }
    return rated;
}

}  // namespace corvane::journal
