#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QString>
#include <filesystem>
#include <string>

#include "core/SettingKeys.h"
#include "core/qt/QSettingsStore.h"
#include "day/DayComputation.h"
#include "format/SolunarTable.h"

namespace corvane {
namespace {

// A year of `days` as the programs run it: after the settings store has
// started and been read. QtCore leaves the vector registers in a state that
// slows the maths several times over unless the store clears it, and the
// plain YearOfDays beside this never meets it.
void YearOfDaysAfterStoreStarts(benchmark::State& state) {
    // A file of its own that is only read, so never created.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("corvane-store-bench-" + std::to_string(::getpid()) + ".ini");
    const QSettingsStore store(QString::fromStdString(file.string()));
    (void)store.ReadSetting(settings::kLocationSetting, "Location Desc");
    day::DaySettings settings;  // the settings' defaults are Sydney
    settings.Hour = 12;
    for (auto _ : state) benchmark::DoNotOptimize(day::ComputeTable(settings, {2006, 1, 1}, {2006, 12, 31}));
    state.counters["days"] = benchmark::Counter(365, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(YearOfDaysAfterStoreStarts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane
