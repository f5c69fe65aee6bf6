// Seeded simulations of journals whose truth is known, run through the
// statistics the command line and the Journal window use: catches of
// gamma-Poisson outings (fish come in schools), with and without better
// catches on the best-rated days.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "journal/JournalStatistics.h"

namespace corvane::journal {
namespace {

struct Angler {
    double BaseRate = 0.8;         // fish an hour on ordinary days
    double BestDaysFactor = 1;     // the true rate on category 1 days over the others'
    double SchoolShape = 0.6;      // gamma shape of each outing's luck (mean 1)
    std::size_t Outings = 3000;
};

// Categories 1..4 as often as a year under the default phase settings gives them.
constexpr std::array<double, 4> kCategoryShares{0.14, 0.28, 0.28, 0.30};

double TrueRate(const Angler& angler, int category) {
    return angler.BaseRate * (category == 1 ? angler.BestDaysFactor : 1);
}

std::vector<RatedOuting> Journal(const Angler& angler, std::mt19937_64& random) {
    std::discrete_distribution<int> category(kCategoryShares.begin(), kCategoryShares.end());
    std::uniform_int_distribution<int> halfHours(2, 12);
    std::uniform_int_distribution<int> period(0, 2);
    std::gamma_distribution<double> luck(angler.SchoolShape, 1 / angler.SchoolShape);
    std::vector<RatedOuting> outings(angler.Outings);
    for (RatedOuting& outing : outings) {
        outing.Category = 1 + category(random);
        outing.Hours = halfHours(random) / 2.0;
        outing.Period = static_cast<OutingPeriod>(period(random));
        const double mean = TrueRate(angler, outing.Category) * outing.Hours * luck(random);
        outing.Catch = mean > 0 ? std::poisson_distribution<int>(mean)(random) : 0;
    }
    return outings;
}

struct Findings {
    int Journals = 0;
    int Better = 0;
    int Worse = 0;
    int Intervals = 0;
    int Covered = 0;
};

Findings Simulate(const Angler& angler, int journals, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    Findings findings;
    for (int i = 0; i < journals; ++i) {
        const JournalStatistics statistics = SummariseOutings(Journal(angler, random));
        ++findings.Journals;
        findings.Better += statistics.Judgement.Outcome == Verdict::Kind::BestAhead;
        findings.Worse += statistics.Judgement.Outcome == Verdict::Kind::PoorestAhead;
        for (int category = 1; category <= 4; ++category) {
            const CatchRate& rate = statistics.ByCategory[static_cast<std::size_t>(category - 1)];
            if (!rate.Rate) continue;
            ++findings.Intervals;
            const double truth = TrueRate(angler, category);
            findings.Covered += *rate.RateLow <= truth && truth <= *rate.RateHigh;
        }
    }
    std::printf("%.2f an hour, best days %.2f times, shape %.2f, %zu outings: %d journals, %d better, %d worse; "
                "%d of %d intervals cover\n",
                angler.BaseRate, angler.BestDaysFactor, angler.SchoolShape, angler.Outings, findings.Journals,
                findings.Better, findings.Worse, findings.Covered, findings.Intervals);
    return findings;
}

TEST(StatisticsSimulation, NoEffectIsSeldomClaimedAndTheIntervalsCoverTheTruth) {
    const Findings found = Simulate(Angler{}, 200, 1);
    EXPECT_LE(found.Better + found.Worse, 20);
    EXPECT_GE(found.Covered, 0.93 * found.Intervals);
}

TEST(StatisticsSimulation, BestDaysWithMoreFishAreFound) {
    const Findings found = Simulate(Angler{.BestDaysFactor = 1.4}, 200, 2);
    EXPECT_GE(found.Better, 160);
    EXPECT_EQ(found.Worse, 0);
    EXPECT_GE(found.Covered, 0.93 * found.Intervals);
}

// Groups of a handful of outings: the skew of schooling catches costs the
// intervals a little of their 95 % (about 92 % found), and the verdict stays
// as cautious.
TEST(StatisticsSimulation, ShortJournalsClaimNoMoreAndTheirIntervalsNearlyCover) {
    const Findings null = Simulate(Angler{.Outings = 60}, 400, 3);
    EXPECT_LE(null.Better + null.Worse, 40);
    EXPECT_GE(null.Covered, 0.9 * null.Intervals);
    const Findings effect = Simulate(Angler{.BestDaysFactor = 1.4, .Outings = 60}, 400, 4);
    EXPECT_GE(effect.Covered, 0.9 * effect.Intervals);
}

}  // namespace
}  // namespace corvane::journal
