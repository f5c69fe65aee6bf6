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

struct DayAsked {
    LocalDate Date;
    const JournalPlace* Place;
};

}  // namespace

OutingPeriod PeriodOf(int startMinute, double hours, const DayContext& day) {
    const double start = startMinute;
    const double end = start + hours * 60;
    if (HalfInsideOne(start, end, day.Major)) return OutingPeriod::Major;
    if (HalfInsideOne(start, end, day.Minor)) return OutingPeriod::Minor;
    return OutingPeriod::None;
}

std::vector<RatedOuting> RateOutings(std::span<const Outing> outings, const DayContextSource& days) {
    // Each date and place once, however many outings share it.
    using Key = std::tuple<LocalDate, double, double>;
    std::map<Key, std::size_t> known;
    std::vector<DayAsked> asked;
    std::vector<std::size_t> dayOf;
    dayOf.reserve(outings.size());
    for (const Outing& outing : outings) {
        const Key key{outing.Date, outing.Place.Latitude, outing.Place.Longitude};
        const auto [found, added] = known.try_emplace(key, asked.size());
        if (added) asked.push_back({outing.Date, &outing.Place});
        dayOf.push_back(found->second);
    }
    std::vector<DayContext> predicted;
    predicted.reserve(asked.size());
    for (const DayAsked& day : asked) predicted.push_back(days(day.Date, *day.Place));

    std::vector<RatedOuting> rated;
    rated.reserve(outings.size());
    for (std::size_t i = 0; i < outings.size(); ++i) {
        const Outing& outing = outings[i];
        const DayContext& day = predicted[dayOf[i]];
        rated.push_back(
            {outing.Hours, outing.Catch, day.Category, PeriodOf(outing.StartMinute, outing.Hours, day), day.Slot});
    }
    return rated;
}

}  // namespace corvane::journal
