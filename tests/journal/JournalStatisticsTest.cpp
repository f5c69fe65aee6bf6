#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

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

// Student's t quantiles from mpmath (40 digits, see below), which agree with
// the published tables (12.706, 4.303, 3.182, 2.262, 2.045, 1.984, 1.962).
TEST(PoissonInterval, StudentTQuantilesMatchTables) {
    struct Case {
        double p, degrees, expected;
    };
    for (const Case& c : {Case{0.975, 1, 12.7062047362}, Case{0.975, 2, 4.30265272975}, Case{0.975, 3, 3.18244630528},
                          Case{0.975, 9, 2.2621571628}, Case{0.975, 29, 2.04522964213},
                          Case{0.975, 99, 1.98421695159}, Case{0.975, 999, 1.96234146113},
                          Case{0.975, 2999, 1.96075531921}, Case{0.995, 5, 4.03214298356},
                          Case{0.9, 1.5, 2.19639841757}, Case{0.025, 2, -4.30265272975}}) {
        EXPECT_NEAR(StudentTQuantile(c.p, c.degrees), c.expected, 1e-9 * std::abs(c.expected))
            << c.p << " " << c.degrees;
    }
    EXPECT_NEAR(StudentTQuantile(0.5, 7), 0, 1e-12);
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

RatedOuting Fished(double hours, int caught, int category, OutingPeriod period = OutingPeriod::None) {
    return RatedOuting{hours, caught, category, period, std::nullopt};
}

// Reference values worked with python3 and mpmath (40 digits): the t quantile
// by bisection on P(T > t) = I_{v/(v+t^2)}(v/2, 1/2) / 2 with mpmath.betainc,
// the chi-square quantiles by bisection on mpmath.gammainc; then
//   R = C / H,  se = sqrt(n / (n - 1) * sum (c - R h)^2) / H,
//   robust = R exp(-+ t se / R),  Poisson = Garwood(C) / H.
TEST(Statistics, RobustIntervalsAgainstHandWorkedGroups) {
    const std::vector<RatedOuting> outings{
        // Category 1, n = 3: C = 9, H = 6, R = 1.5; residuals -3, 4.5, -1.5 square to 31.5;
        // se = sqrt(1.5 * 31.5) / 6 = 1.1456439237; t(0.975, 2) = 4.3026527297;
        // robust 1.5 exp(-+3.2862040) = 0.0560932275 .. 40.1117942483, wider on both sides than
        // the Poisson 4.1153731 / 6 = 0.6858955 .. 17.0848035 / 6 = 2.8474672.
        Fished(2, 0, 1, OutingPeriod::Major),
        Fished(1, 6, 1, OutingPeriod::Major),
        Fished(3, 3, 1, OutingPeriod::Minor),
        // Category 4, n = 4 of an hour each: C = 9, H = 4, R = 2.25; squares 1.5625 + 0.0625 +
        // 0.5625 * 2 = 2.75; se = sqrt(4 / 3 * 2.75) / 4 = 0.4787135539; t(0.975, 3) = 3.1824463053;
        // robust 1.1431960743 .. 4.4283741994, Poisson 1.0288432743 .. 4.2712008629: the wider
        // interval takes the Poisson low and the robust high.
        Fished(1, 1, 4),
        Fished(1, 2, 4),
        Fished(1, 3, 4),
        Fished(1, 3, 4),
    };
    const JournalStatistics statistics = SummariseOutings(outings);
    EXPECT_EQ(statistics.All.Outings, 7);
    EXPECT_EQ(statistics.All.Hours, 10);
    EXPECT_EQ(statistics.All.Catch, 18);
    const CatchRate& best = statistics.ByCategory[0];
    EXPECT_DOUBLE_EQ(*best.Rate, 1.5);
    EXPECT_NEAR(*best.RateLow, 0.0560932275, 1e-9);
    EXPECT_NEAR(*best.RateHigh, 40.1117942483, 1e-8);
    const CatchRate& poorest = statistics.ByCategory[3];
    EXPECT_DOUBLE_EQ(*poorest.Rate, 2.25);
    EXPECT_NEAR(*poorest.RateLow, 1.0288432743, 1e-8);
    EXPECT_NEAR(*poorest.RateHigh, 4.4283741994, 1e-8);
    EXPECT_FALSE(statistics.ByCategory[1].Rate);
    // The periods take the same intervals: the major one's two outings, C = 6, H = 3, R = 2,
    // residuals -4 and 4, se = sqrt(2 * 32) / 3; t(0.975, 1) = 12.7062047362.
    const CatchRate& major = statistics.ByPeriod[0];
    EXPECT_EQ(major.Catch, 6);
    EXPECT_NEAR(*major.RateHigh, 2 * std::exp(12.7062047362 * 8.0 / 3 / 2), 1e-6 * *major.RateHigh);
    EXPECT_EQ(statistics.ByPeriod[1].Catch, 3);
    EXPECT_EQ(statistics.ByPeriod[2].Catch, 9);
    // ln(1.5 / 2.25) = -0.405 against 1.96 * 1.718 for the two log-scale errors.
    EXPECT_EQ(statistics.Judgement.Outcome, Verdict::Kind::NotEnoughEvidence);
    EXPECT_EQ(statistics.Judgement.Best, 1);
    EXPECT_EQ(statistics.Judgement.Poorest, 4);
}

TEST(Statistics, ThePoissonIntervalStandsAloneForOneOutingNoCatchOrNoSpread) {
    const auto single = SummariseOutings(std::vector<RatedOuting>{Fished(4, 10, 2)}).ByCategory[1];
    EXPECT_NEAR(*single.RateLow, 4.795389 / 4, 1e-6);
    EXPECT_NEAR(*single.RateHigh, 18.390356 / 4, 1e-6);
    const auto empty = SummariseOutings(std::vector<RatedOuting>{Fished(2, 0, 2), Fished(3, 0, 2)}).ByCategory[1];
    EXPECT_EQ(*empty.Rate, 0);
    EXPECT_EQ(*empty.RateLow, 0);
    EXPECT_NEAR(*empty.RateHigh, 3.688879 / 5, 1e-6);
    // Catches exactly in proportion to the hours: the robust interval shrinks to the rate.
    const auto even = SummariseOutings(std::vector<RatedOuting>{Fished(1, 5, 2), Fished(1, 5, 2)}).ByCategory[1];
    EXPECT_NEAR(*even.RateLow, 4.795389 / 2, 1e-6);
    EXPECT_NEAR(*even.RateHigh, 18.390356 / 2, 1e-6);
    EXPECT_FALSE(SummariseOutings(std::vector<RatedOuting>{Fished(0, 0, 2)}).ByCategory[1].Rate);
}

std::vector<RatedOuting> Repeated(std::size_t times, std::vector<RatedOuting> outings) {
    std::vector<RatedOuting> all;
    for (std::size_t i = 0; i < times; ++i) all.insert(all.end(), outings.begin(), outings.end());
    return all;
}

std::vector<RatedOuting> Joined(std::vector<RatedOuting> first, const std::vector<RatedOuting>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(Statistics, TheVerdictWeighsTheRateRatioByTheSpreadOfTheOutings) {
    struct Case {
        const char* what;
        std::vector<RatedOuting> outings;
        Verdict::Kind expected;
    };
    const std::vector<Case> cases{
        {"steady catches, twice the rate",
         Joined(Repeated(20, {Fished(1, 4, 1)}), Repeated(20, {Fished(1, 2, 4)})), Verdict::Kind::BestAhead},
        {"steady catches, half the rate",
         Joined(Repeated(20, {Fished(1, 2, 1)}), Repeated(20, {Fished(1, 4, 4)})), Verdict::Kind::PoorestAhead},
        // 40 fish in ten hours against 10: the Poisson intervals 2.86..5.45 and 0.48..1.84 lie
        // apart, but the 40 came in one school.
        {"one school",
         Joined(Joined(Repeated(9, {Fished(1, 0, 1)}), {Fished(1, 40, 1)}), Repeated(10, {Fished(1, 1, 4)})),
         Verdict::Kind::NotEnoughEvidence},
        {"the same schools on both", Repeated(20, {Fished(1, 0, 1), Fished(1, 9, 1), Fished(1, 0, 4), Fished(1, 9, 4)}),
         Verdict::Kind::NotEnoughEvidence},
        // No catch counts as half a fish: ln(2 / (0.5 / 20)) = 4.38 against 1.96 * 1.42.
        {"nothing on the poorest days", Joined(Repeated(20, {Fished(1, 2, 1)}), Repeated(20, {Fished(1, 0, 4)})),
         Verdict::Kind::BestAhead},
        {"nothing on the best days", Joined(Repeated(20, {Fished(1, 0, 1)}), Repeated(20, {Fished(1, 2, 4)})),
         Verdict::Kind::PoorestAhead},
        {"one fish against none", Joined(Repeated(20, {Fished(1, 0, 1)}), {Fished(20, 1, 4)}),
         Verdict::Kind::NotEnoughEvidence},
        {"nothing on either", Joined(Repeated(5, {Fished(1, 0, 1)}), Repeated(50, {Fished(4, 0, 3)})),
         Verdict::Kind::NotEnoughEvidence},
        // One outing of 30 fish each: log-scale errors of 0.19119269 (the Garwood interval's
        // half-width over 1.96, above 1/sqrt(30)), so the ratio must reach
        // exp(1.96 * sqrt(2) * 0.19119269) = 1.6988463.
        {"just past the threshold", {Fished(1, 30, 1), Fished(1.6990, 30, 4)}, Verdict::Kind::BestAhead},
        {"just short of it", {Fished(1, 30, 1), Fished(1.6987, 30, 4)}, Verdict::Kind::NotEnoughEvidence},
        {"just past it the other way", {Fished(1.6990, 30, 1), Fished(1, 30, 4)}, Verdict::Kind::PoorestAhead},
    };
    for (const Case& c : cases) EXPECT_EQ(SummariseOutings(c.outings).Judgement.Outcome, c.expected) << c.what;
}

TEST(Statistics, VerdictNeedsTwoCategoriesFished) {
    const Verdict single = SummariseOutings(std::vector<RatedOuting>{Fished(4, 50, 2), Fished(1, 0, 2)}).Judgement;
    EXPECT_EQ(single.Outcome, Verdict::Kind::NotEnoughEvidence);
    EXPECT_EQ(single.Best, 2);
    EXPECT_EQ(single.Poorest, 2);
    EXPECT_EQ(SummariseOutings({}).Judgement.Best, 0);
    const Verdict between = SummariseOutings(std::vector<RatedOuting>{Fished(4, 5, 2), Fished(4, 3, 3)}).Judgement;
    EXPECT_EQ(between.Best, 2);
    EXPECT_EQ(between.Poorest, 3);
}

TEST(Statistics, EachDateAndPlaceIsPredictedOnce) {
    int asked = 0;
    const DayContextSource days = [&](const LocalDate& date, const Site&) {
        ++asked;
        return DayContext{date.Day == 1 ? 1 : 3, std::nullopt, {{0, 1440}}, {}};
    };
    const Site here{"Here", 1, 2}, there{"There", 3, 4};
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
    const auto categoryOf = [](const LocalDate& date, const Site& place) {
        return 1 + (date.Day + date.Month + static_cast<int>(place.Latitude)) % 4;
    };
    const DayContextSource days = [&](const LocalDate& date, const Site& place) {
        ++asked;
        return DayContext{categoryOf(date, place), std::nullopt, {{0, 1440}}, {}};
    };
    const Site here{"Here", 1, 2}, there{"There", 3, 4};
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
