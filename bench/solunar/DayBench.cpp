/*
 * Times the solunar day computation for Sydney in 2006 in three ways: a single day, every day of
 * the year, and the per-second refresh of positions. It also times the astronomical steps one by
 * one (moon position, moon meridian search, sun rise and set, moon rise and set) to show where a
 * day's time goes. Every request comes from Request with the same place, clock time and moon age,
 * so only the date changes between runs. Each search starts at the local day start that DayStartOf
 * gives for the fixed kSydneyClock offset.
 */
#include <benchmark/benchmark.h>

#include "astro/MoonMeridian.h"
#include "astro/MoonPosition.h"
#include "astro/MoonRiseSet.h"
#include "astro/Sun.h"
#include "solunar/Day.h"

namespace corvane {
namespace {

// Sydney's coordinates, shared by the day requests and by each astronomical step timed on its own.
constexpr astro::Observer kSydney{-33.8667, 151.2167};
constexpr UtcOffset kSydneyClock{600, false};

// Fixes the time of day at noon and the moon age at 15 days, so runs differ only in their date.
solunar::DayRequest Request(int year, int month, int day) {
    solunar::DayRequest r;
    r.Date = {year, month, day};
    r.Where = kSydney;
    r.Time = {12, 0, 0};
    r.MoonAgeDays = 15;
    return r;
}

astro::UtTime Midnight(const LocalDate& date) { return solunar::DayStartOf(date, kSydneyClock); }

void OneDay(benchmark::State& state) {
    const solunar::DayRequest r = Request(2006, 3, 15);
    for (auto _ : state) benchmark::DoNotOptimize(solunar::ComputeDay(r, kSydneyClock));
}
BENCHMARK(OneDay)->Unit(benchmark::kMicrosecond);

void WholeYear(benchmark::State& state) {
    // Month lengths of a common year; 2006 is one, so the loops below make 365 requests, the same
    // count the days counter reports.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (auto _ : state) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= kDays[month - 1]; ++day) {
                benchmark::DoNotOptimize(solunar::ComputeDay(Request(2006, month, day), kSydneyClock));
            }
        }
    }
    // kIsIterationInvariantRate multiplies 365 by the iteration count and divides by the time
    // taken, so the counter reads as days computed per second.
    state.counters["days"] = benchmark::Counter(365, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(WholeYear)->Unit(benchmark::kMillisecond);

// The one-second refresh.
void Positions(benchmark::State& state) {
    const solunar::DayRequest r = Request(2006, 3, 15);
    for (auto _ : state) benchmark::DoNotOptimize(solunar::PositionsAt(r, kSydneyClock));
}
BENCHMARK(Positions)->Unit(benchmark::kMicrosecond);

// The parts, to see where a day's time goes.
void MoonPositionOnce(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(astro::MoonPosition(kSydney, {{2006, 3, 15}, 12}));
}
BENCHMARK(MoonPositionOnce);

void MoonMeridianSearch(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(astro::MoonMeridianCrossings(kSydney, Midnight({2006, 3, 20})));
}
BENCHMARK(MoonMeridianSearch)->Unit(benchmark::kMicrosecond);

void SunRiseSetAllFour(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(astro::SunRiseSetTimes(kSydney, Midnight({2006, 3, 15})));
}
BENCHMARK(SunRiseSetAllFour)->Unit(benchmark::kMicrosecond);

void MoonRiseSetOnce(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(astro::MoonRiseSet(kSydney, Midnight({2006, 3, 15})));
}
BENCHMARK(MoonRiseSetOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
