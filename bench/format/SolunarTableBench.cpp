#include <benchmark/benchmark.h>

#include "day/DayComputation.h"
#include "format/SolunarTable.h"

namespace corvane {
namespace {

day::DaySettings Sydney() {
    day::DaySettings settings;  // the settings' defaults are Sydney
    settings.Hour = 12;
    return settings;
}

// Every day of a year with its category and solunar periods, as `days` computes it.
void YearOfDays(benchmark::State& state) {
    const day::DaySettings settings = Sydney();
    for (auto _ : state) benchmark::DoNotOptimize(day::ComputeTable(settings, {2006, 1, 1}, {2006, 12, 31}));
    state.counters["days"] = benchmark::Counter(365, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(YearOfDays)->Unit(benchmark::kMillisecond);

void OneDayWithPeriods(benchmark::State& state) {
    const day::DaySettings settings = Sydney();
    for (auto _ : state) benchmark::DoNotOptimize(day::ComputeDayResult(settings, {2006, 3, 15}));
}
BENCHMARK(OneDayWithPeriods)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvane
