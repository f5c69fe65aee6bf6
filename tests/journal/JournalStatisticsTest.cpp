#include <gtest/gtest.h>

#include <atomic>

#include "journal/JournalStatistics.h"
#include "journal/PoissonInterval.h"

namespace corvane::journal {
namespace {

// Quantiles from published chi-square tables (e.g. NIST/SEMATECH e-Handbook, 1.3.6.7.4).
TEST(PoissonInterval, ChiSquareQuantilesMatchTables) {
    struct Case {
        double p, degrees, expected;
    };
    for (const Case& c : {Case{0.025, 2, 0.050636}, Case{0.975, 2, 7.377759}, Case{0.975, 4, 11.143287},
                          Case{0.025, 20, 9.590777}, Case{0.975, 22, 36.780712}, Case{0.975, 100, 129.561}}) {
        EXPECT_NEAR(ChiSquareQuantile(c.p, c.degrees), c.expected, 1e-3 * c.expected) << c.p << " " << c.degrees;
    }
}

TEST(PoissonInterval, ExactIntervalsOfCounts) {
    // Garwood's intervals, as tabulated for counts 0, 1 and 10.
    const CountInterval none = PoissonInterval95(0);
    EXPECT_EQ(none.Low, 0);
    EXPECT_NEAR(none.High, 3.688879, 1e-5);
    const CountInterval one = PoissonInterval95(1);
    EXPECT_NEAR(one.Low, 0.025318, 1e-5);
    EXPECT_NEAR(one.High, 5.571643, 1e-5);
    const CountInterval ten = PoissonInterval95(10);
    EXPECT_NEAR(ten.Low, 4.795389, 1e-5);
    EXPECT_NEAR(ten.High, 18.390356, 1e-5);
    // Large counts approach the normal interval k +- 1.96 sqrt(k).
    const CountInterval many = PoissonInterval95(1000000);
    EXPECT_NEAR(many.Low, 1000000 - 1960, 5);
    EXPECT_NEAR(many.High, 1000000 + 1960, 5);
}

DayContext DayWith(std::vector<MinuteSpan> major, std::vector<MinuteSpan> minor) {
    return DayContext{1, std::nullopt, std::move(major), std::move(minor)};
}

TEST(PeriodRule, ExactlyHalfInsideCounts) {
    // Major 06:00-08:00, minor 12:00-13:00.
    const DayContext day = DayWith({{360, 480}}, {{720, 780}});
    struct Case {
        int start;
        double hours;
        OutingPeriod expected;
    };
    for (const Case& c : {
             Case{420, 2, OutingPeriod::Major},    // 07:00-09:00: exactly half inside
             Case{421, 2, OutingPeriod::None},     // a minute less than half
             Case{300, 2, OutingPeriod::Major},    // 05:00-07:00: half, from the other side
             Case{360, 2, OutingPeriod::Major},    // wholly inside
             Case{750, 1, OutingPeriod::Minor},    // 12:30-13:30: half of the minor one
             Case{690, 1, OutingPeriod::Minor},    // 11:30-12:30
             Case{600, 4, OutingPeriod::None},     // 10:00-14:00: a quarter
             Case{1000, 0.5, OutingPeriod::None},  // far from both
         }) {
        EXPECT_EQ(PeriodOf(c.start, c.hours, day), c.expected) << c.start << " " << c.hours;
    }
}

TEST(PeriodRule, MajorWinsAndHalfMustLieInsideOnePeriod) {
    // A major period that began the evening before, one in the afternoon, and
    // a minor one inside the first.
    const DayContext day = DayWith({{-60, 60}, {720, 840}}, {{0, 60}});
    EXPECT_EQ(PeriodOf(0, 2, day), OutingPeriod::Major);
    EXPECT_EQ(PeriodOf(0, 1, day), OutingPeriod::Major);
    // 00:00-14:00 has four of its fourteen hours in the two major periods,
    // neither of which holds half of it.
    EXPECT_EQ(PeriodOf(0, 14, day), OutingPeriod::None);
    EXPECT_EQ(PeriodOf(1380, 1, day), OutingPeriod::None);  // the next evening's major period is not this day's
}

TEST(Statistics, HandWorkedJournal) {
    // Category 1: 10 fish in 4 hours over two outings; category 4: 1 fish in 5 hours.
    const std::vector<RatedOuting> outings{
        {2, 6, 1, OutingPeriod::Major, std::nullopt},
        {2, 4, 1, OutingPeriod::Minor, std::nullopt},
        {5, 1, 4, OutingPeriod::None, std::nullopt},
    };
    const JournalStatistics statistics = SummariseOutings(outings);
    EXPECT_EQ(statistics.All.Outings, 3);
    EXPECT_EQ(statistics.All.Hours, 9);
    EXPECT_EQ(statistics.All.Catch, 11);
    const CatchRate& best = statistics.ByCategory[0];
    EXPECT_DOUBLE_EQ(*best.Rate, 2.5);
    EXPECT_NEAR(*best.RateLow, 4.795389 / 4, 1e-5);
    EXPECT_NEAR(*best.RateHigh, 18.390356 / 4, 1e-5);
    const CatchRate& poorest = statistics.ByCategory[3];
    EXPECT_NEAR(*poorest.RateLow, 0.025318 / 5, 1e-6);
    EXPECT_NEAR(*poorest.RateHigh, 5.571643 / 5, 1e-6);
    EXPECT_FALSE(statistics.ByCategory[1].Rate);
    EXPECT_EQ(statistics.ByPeriod[0].Catch, 6);
    EXPECT_EQ(statistics.ByPeriod[1].Catch, 4);
    EXPECT_EQ(statistics.ByPeriod[2].Catch, 1);
    // At most 1.114 fish an hour on the poorest days, at least 1.199 on the best.
    EXPECT_EQ(statistics.Judgement.Outcome, Verdict::Kind::BestAhead);
    EXPECT_EQ(statistics.Judgement.Best, 1);
    EXPECT_EQ(statistics.Judgement.Poorest, 4);
}

TEST(Statistics, VerdictWaitsWhileIntervalsOverlapOrOneCategoryIsFished) {
    const std::vector<RatedOuting> close{{4, 5, 2, OutingPeriod::None, std::nullopt},
                                         {4, 3, 3, OutingPeriod::None, std::nullopt}};
    const Verdict overlap = SummariseOutings(close).Judgement;
    EXPECT_EQ(overlap.Outcome, Verdict::Kind::NotEnoughEvidence);
    EXPECT_EQ(overlap.Best, 2);
    EXPECT_EQ(overlap.Poorest, 3);

    const std::vector<RatedOuting> single{{4, 50, 2, OutingPeriod::None, std::nullopt}};
    EXPECT_EQ(SummariseOutings(single).Judgement.Outcome, Verdict::Kind::NotEnoughEvidence);
    EXPECT_EQ(SummariseOutings({}).Judgement.Best, 0);

    const std::vector<RatedOuting> reversed{{10, 1, 1, OutingPeriod::None, std::nullopt},
                                            {10, 40, 4, OutingPeriod::None, std::nullopt}};
    EXPECT_EQ(SummariseOutings(reversed).Judgement.Outcome, Verdict::Kind::PoorestAhead);
}

TEST(Statistics, EachDateAndPlaceIsPredictedOnce) {
    int asked = 0;
    const DayContextSource days = [&](const LocalDate& date, const JournalPlace&) {
        ++asked;
        return DayContext{date.Day == 1 ? 1 : 3, std::nullopt, {{0, 1440}}, {}};
    };
    const JournalPlace here{"Here", 1, 2}, there{"There", 3, 4};
    std::vector<Outing> outings(4);
    outings[0].Date = outings[1].Date = outings[2].Date = {2026, 3, 1};
    outings[3].Date = {2026, 3, 2};
    outings[0].Place = outings[1].Place = outings[3].Place = here;
    outings[2].Place = there;
    const std::vector<RatedOuting> rated = RateOutings(outings, days);
    EXPECT_EQ(asked, 3);
    ASSERT_EQ(rated.size(), 4u);
    EXPECT_EQ(rated[0].Category, 1);
    EXPECT_EQ(rated[3].Category, 3);
    EXPECT_EQ(rated[3].Period, OutingPeriod::Major);
}

// A long journal's days are predicted on several threads: still once each,
// and every outing rated by its own day.
TEST(Statistics, ALongJournalsDaysArePredictedOnceEachAndMatchTheirOutings) {
    std::atomic<int> asked = 0;
    const auto categoryOf = [](const LocalDate& date, const JournalPlace& place) {
        return 1 + (date.Day + date.Month + static_cast<int>(place.Latitude)) % 4;
    };
    const DayContextSource days = [&](const LocalDate& date, const JournalPlace& place) {
        ++asked;
        return DayContext{categoryOf(date, place), std::nullopt, {{0, 1440}}, {}};
    };
    const JournalPlace here{"Here", 1, 2}, there{"There", 3, 4};
    std::vector<Outing> outings(3000);
    LocalDate date{2026, 1, 1};
    for (std::size_t i = 0; i < outings.size(); ++i) {
        // Each date twice at one place, once at the other.
        outings[i].Date = date;
        outings[i].Place = i % 3 == 2 ? there : here;
        if (i % 3 == 2) date = date.PlusDays(1);
    }
    const std::vector<RatedOuting> rated = RateOutings(outings, days);
    EXPECT_EQ(asked, 2000);
    ASSERT_EQ(rated.size(), outings.size());
    for (std::size_t i = 0; i < outings.size(); ++i) {
        ASSERT_EQ(rated[i].Category, categoryOf(outings[i].Date, outings[i].Place)) << i;
    }
}

}  // namespace
}  // namespace corvane::journal
