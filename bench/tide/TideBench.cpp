/*
 * Times the tide program end to end through RunTideProgram, with the arguments a command line
 * would give it, for a reference station, a subordinate station, a current, a worldwide station
 * found by name and a worldwide place. Every iteration opens the databases again and writes its
 * answer as CSV text to a temporary file. A second benchmark times opening the harmonic database
 * and building the text of its station list. Both database paths come from the
 * CORVANE_BENCH_TIDE_DATABASE and CORVANE_BENCH_WORLD_TIDE_DATABASE macros.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "tide/StationList.h"
#include "tide/TideDatabase.h"
#include "tide/TideProgram.h"

namespace {

namespace fs = std::filesystem;

// One day at one station as the program runs it: open the databases, find
// the station (the US database first, then the worldwide one), predict,
// write the file.
void BM_OneDayIncludingOpeningTheDatabase(benchmark::State& state, const char* location) {
    // The process id in the name keeps benchmark programs running at the same time from writing
    // one file; each iteration overwrites the file, and it is removed once after the loop.
    const fs::path output = fs::temp_directory_path() / ("corvane-tide-bench-" + std::to_string(::getpid()) + ".inf");
    const std::vector<std::string> arguments = {"-nowarn", "-gstart", "2026:03:15:01:00", "-tz", "-05:00",
                                                "-location", location, "-units", "m", "-text", "1", "-csv",
                                                "-textfile", output.string()};
    // One stream for all iterations, so warnings from every run pile up in it rather than reaching
    // the console.
    std::ostringstream diagnostics;
    for (auto _ : state) {
        const int status = corvane::tide::RunTideProgram(arguments, CORVANE_BENCH_TIDE_DATABASE, "/nonexistent",
                                                          diagnostics, {CORVANE_BENCH_WORLD_TIDE_DATABASE, {}});
        // A failed run ends the benchmark with an error, so the timings of failures are never
        // reported as the cost of a prediction.
        if (status != corvane::tide::kTideSuccess) {
            state.SkipWithError("the tide program failed");
            break;
        }
    }
    fs::remove(output);
}
BENCHMARK_CAPTURE(BM_OneDayIncludingOpeningTheDatabase, reference_tide, "Boston, Boston Harbor, Massachusetts")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneDayIncludingOpeningTheDatabase, subordinate_tide,
                  "Potrero Point, San Francisco Bay, California")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneDayIncludingOpeningTheDatabase, hydraulic_current,
                  "Hell Gate (off Mill Rock), New York Current")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneDayIncludingOpeningTheDatabase, worldwide_by_name, "Brest, France")
    ->Unit(benchmark::kMillisecond);
// A place name is looked for only after every station name missed.
BENCHMARK_CAPTURE(BM_OneDayIncludingOpeningTheDatabase, worldwide_by_place, "Sydney, Australia")
    ->Unit(benchmark::kMillisecond);

void BM_StationList(benchmark::State& state) {
    for (auto _ : state) {
        // Opened inside the loop, so each iteration pays for opening the database as well as for
        // listing its stations.
        const auto opened = corvane::tide::TideDatabase::Open(CORVANE_BENCH_TIDE_DATABASE);
        if (!opened) {
            state.SkipWithError("no harmonic database");
            break;
        }
        benchmark::DoNotOptimize(corvane::tide::StationListText((*opened)->Catalogue()));
    }
}
BENCHMARK(BM_StationList)->Unit(benchmark::kMillisecond);

}  // namespace
