#include "journal/JournalStatistics.h"

#include <algorithm>
#include <cmath>

#include "journal/PoissonInterval.h"

namespace corvane::journal {

namespace {

// The normal distribution's two-sided 95 % point.
constexpr double kZ95 = 1.959963984540054;

void Count(CatchRate& rate, const RatedOuting& outing) {
    ++rate.Outings;
    rate.Hours += outing.Hours;
    rate.Catch += outing.Catch;
}

// `squaredResiduals` is the sum of (c - R h)^2 over the group's outings.
void Finish(CatchRate& rate, double squaredResiduals) {
    if (rate.Hours <= 0) return;
    const double catchRate = static_cast<double>(rate.Catch) / rate.Hours;
    const CountInterval poisson = PoissonInterval95(rate.Catch);
    rate.Rate = catchRate;
    rate.RateLow = poisson.Low / rate.Hours;
    rate.RateHigh = poisson.High / rate.Hours;
    if (rate.Outings < 2 || rate.Catch <= 0) return;
    // The sandwich standard error of the ratio C / H with the small-sample
    // factor n / (n - 1), taken to the log scale, where the interval keeps
    // above 0.
    const double n = rate.Outings;
    const double standardError = std::sqrt(n / (n - 1) * squaredResiduals) / rate.Hours;
    const double spread = StudentTQuantile(0.975, n - 1) * standardError / catchRate;
    rate.RateLow = std::min(*rate.RateLow, catchRate * std::exp(-spread));
    rate.RateHigh = std::max(*rate.RateHigh, catchRate * std::exp(spread));
}

struct LogRate {
    double Value = 0;
    double Error = 0;
};

// A category's log rate and the standard error the verdict weighs it by: its
// interval's half-width on the log scale over 1.96 (so the t factor of a
// group of few outings widens it too), and never below the Poisson error
// 1/sqrt(C). A category without catch counts as half a fish, so that the
// ratio and its error stay finite and are wide.
LogRate LogRateOf(const CatchRate& rate) {
    if (rate.Catch <= 0) return {std::log(0.5 / rate.Hours), std::sqrt(2.0)};
    const double halfWidth = (std::log(*rate.RateHigh) - std::log(*rate.RateLow)) / 2;
    return {std::log(*rate.Rate), std::max(halfWidth / kZ95, 1 / std::sqrt(static_cast<double>(rate.Catch)))};
}

// The best category fished against the poorest by the log of their rate
// ratio: a difference of at least 1.96 standard errors is clear.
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
    if (best.Catch + poorest.Catch <= 0) return verdict;
    const LogRate bestLog = LogRateOf(best);
    const LogRate poorestLog = LogRateOf(poorest);
    const double difference = bestLog.Value - poorestLog.Value;
    const double standardError = std::hypot(bestLog.Error, poorestLog.Error);
    if (difference >= kZ95 * standardError) {
        verdict.Outcome = Verdict::Kind::BestAhead;
    } else if (-difference >= kZ95 * standardError) {
        verdict.Outcome = Verdict::Kind::PoorestAhead;
    }
    return verdict;
}

}  // namespace

std::vector<CatchRate> RatesByGroup(std::span<const RatedOuting> outings, std::size_t count, const GroupOf& groupOf) {
    std::vector<CatchRate> rates(count);
    for (const RatedOuting& outing : outings) {
        if (const auto group = groupOf(outing)) Count(rates[*group], outing);
    }
    // The residuals need each group's rate, hence a second pass.
    std::vector<double> squaredResiduals(count, 0.0);
    for (const RatedOuting& outing : outings) {
        const auto group = groupOf(outing);
        if (!group || rates[*group].Hours <= 0) continue;
        const double residual =
            outing.Catch - static_cast<double>(rates[*group].Catch) / rates[*group].Hours * outing.Hours;
        squaredResiduals[*group] += residual * residual;
    }
    for (std::size_t group = 0; group < count; ++group) Finish(rates[group], squaredResiduals[group]);
    return rates;
}

CatchRate OverallRate(std::span<const RatedOuting> outings) {
    return RatesByGroup(outings, 1, [](const RatedOuting&) { return std::optional<std::size_t>(0); })[0];
}

JournalStatistics SummariseOutings(std::span<const RatedOuting> outings) {
    JournalStatistics statistics;
    statistics.All = OverallRate(outings);
    const std::vector<CatchRate> categories =
        RatesByGroup(outings, statistics.ByCategory.size(), [](const RatedOuting& outing) {
            return outing.Category >= 1 && outing.Category <= 4
                       ? std::optional<std::size_t>(static_cast<std::size_t>(outing.Category - 1))
                       : std::nullopt;
        });
    std::ranges::copy(categories, statistics.ByCategory.begin());
    const std::vector<CatchRate> periods =
        RatesByGroup(outings, statistics.ByPeriod.size(), [](const RatedOuting& outing) {
            return std::optional<std::size_t>(static_cast<std::size_t>(outing.Period));
        });
    std::ranges::copy(periods, statistics.ByPeriod.begin());
    statistics.Judgement = Judge(statistics.ByCategory);
    return statistics;
}

}  // namespace corvane::journal
