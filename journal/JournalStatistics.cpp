#include "journal/JournalStatistics.h"

#include "journal/PoissonInterval.h"

namespace corvane::journal {

namespace {

void Count(CatchRate& rate, const RatedOuting& outing) {
    ++rate.Outings;
    rate.Hours += outing.Hours;
    rate.Catch += outing.Catch;
}

void Finish(CatchRate& rate) {
    if (rate.Hours <= 0) return;
    const CountInterval interval = PoissonInterval95(rate.Catch);
    rate.Rate = static_cast<double>(rate.Catch) / rate.Hours;
    rate.RateLow = interval.Low / rate.Hours;
    rate.RateHigh = interval.High / rate.Hours;
}

Verdict Judge(const std::array<CatchRate, 4>& byCategory) {
    Verdict verdict;
    for (int digit = 1; digit <= 4; ++digit) {
        if (!byCategory[static_cast<std::size_t>(digit - 1)].Rate) continue;
        if (verdict.Best == 0) verdict.Best = digit;
        verdict.Poorest = digit;
    }
    if (verdict.Best == verdict.Poorest) return verdict;
    const CatchRate& best = byCategory[static_cast<std::size_t>(verdict.Best - 1)];
    const CatchRate& poorest = byCategory[static_cast<std::size_t>(verdict.Poorest - 1)];
    if (*best.RateLow > *poorest.RateHigh) {
        verdict.Outcome = Verdict::Kind::BestAhead;
    } else if (*poorest.RateLow > *best.RateHigh) {
        verdict.Outcome = Verdict::Kind::PoorestAhead;
    }
    return verdict;
}

}  // namespace

JournalStatistics SummariseOutings(std::span<const RatedOuting> outings) {
    JournalStatistics statistics;
    for (const RatedOuting& outing : outings) {
        Count(statistics.All, outing);
        if (outing.Category >= 1 && outing.Category <= 4) {
            Count(statistics.ByCategory[static_cast<std::size_t>(outing.Category - 1)], outing);
        }
        Count(statistics.ByPeriod[static_cast<std::size_t>(outing.Period)], outing);
    }
    Finish(statistics.All);
    for (CatchRate& rate : statistics.ByCategory) Finish(rate);
    for (CatchRate& rate : statistics.ByPeriod) Finish(rate);
    statistics.Judgement = Judge(statistics.ByCategory);
    return statistics;
}

}  // namespace corvane::journal
