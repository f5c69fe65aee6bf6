#include <benchmark/benchmark.h>

#include "core/ZoneRules.h"

// A year's export asks for every day's offsets: the compiled table's years
// side by side with the years past it, where the zone's stated rule answers.

using namespace corvane;

namespace {

void YearOfDays(benchmark::State& state) {
    const ZoneRules sydney = *ZoneNamed("Australia/Sydney");
    const int year = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (LocalDate date{year, 1, 1}; date.Year == year; date = date.PlusDays(1)) {
            benchmark::DoNotOptimize(sydney.Day(date));
        }
    }
}
BENCHMARK(YearOfDays)->Arg(2026)->Arg(2050);

void FindingAZone(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ZoneNamed("Australia/Sydney"));
}
BENCHMARK(FindingAZone);

}  // namespace
