/*
 * Times PredictMonth on one month and on every month of the phase table, and times loading the
 * table alone. The table and gradient are built before the timing loops, so the first two measure
 * prediction only.
 */
#include <benchmark/benchmark.h>

#include "core/MonthPrediction.h"

using namespace corvane;

namespace {

MonthRequest Request(int year, int month) {
    MonthRequest request;
    request.Year = year;
    request.Month = month;
    request.Zone = FixedZone({600, false});
    request.Timing = PhaseTiming::On;
    request.Settings = {"1223344", "4433221", "1223344", "4433221"};
    request.FixedCategoryType = true;
    return request;
}

void OneMonth(benchmark::State& state) {
    const PhaseTable table = LoadPhaseTable();
    const IlluminationGradient gradient = InitializePhaseGradientArray();
    const MonthRequest request = Request(2006, 3);
    // DoNotOptimize keeps the unused prediction from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(PredictMonth(table, gradient, request));
}
BENCHMARK(OneMonth);

void EveryMonthOfTheTable(benchmark::State& state) {
    const PhaseTable table = LoadPhaseTable();
    const IlluminationGradient gradient = InitializePhaseGradientArray();
    for (auto _ : state) {
        // Each year of the table is run for twelve months, and Request is rebuilt inside the loop,
        // so its cost is measured too.
        for (int year = PhaseTable::kFirstYear; year <= PhaseTable::kLastYear; ++year) {
            for (int month = 1; month <= 12; ++month) {
                benchmark::DoNotOptimize(PredictMonth(table, gradient, Request(year, month)));
            }
        }
    }
}
BENCHMARK(EveryMonthOfTheTable)->Unit(benchmark::kMillisecond);

void LoadTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadPhaseTable());
}
BENCHMARK(LoadTable);

}  // namespace
