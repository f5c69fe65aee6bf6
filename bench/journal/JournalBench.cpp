// A journal of 100 000 outings: the statistics over it, and an import of
// 100 000 CSV lines into an empty journal (read, placed and stored); the
// predictions the statistics take for each day against the whole day
// computation of each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "core/ZoneInForce.h"
#include "day/DayComputation.h"
#include "format/SolunarTable.h"
#include "journal/JournalDays.h"
#include "journal/JournalStatistics.h"
#include "journal/JournalStore.h"
#include "journal/OutingCsv.h"
#include "solunar/Day.h"

namespace {

using namespace corvane;
using namespace corvane::journal;

constexpr int kOutings = 100000;

// Outings on every day of 2001..2100 in turn, at a dozen places.
std::vector<Outing> SyntheticJournal() {
    std::vector<Outing> outings(kOutings);
    LocalDate date{2001, 1, 1};
    for (int i = 0; i < kOutings; ++i) {
        Outing& outing = outings[static_cast<std::size_t>(i)];
        outing.Date = date;
        outing.StartMinute = (i * 37) % 1200;
        outing.Hours = 1 + (i % 7) * 0.5;
        outing.Place = {"Place " + std::to_string(i % 12), -30.0 - i % 12, 150.0 + i % 12};
        outing.Catch = (i * 13) % 9;
        outing.Species = i % 3 ? "Bream" : "Flathead, dusky";
        date = date.PlusDays(1);
        if (date.Year > 2100) date = {2001, 1, 1};
    }
    return outings;
}

// Stands in for the predictions: a category and periods that vary by date.
DayContext Predicted(const LocalDate& date, const Site&) {
    const int n = static_cast<int>(date.Days().time_since_epoch().count());
    const double transit = (n * 50) % 1440;
    return DayContext{1 + n % 4,
                      PhaseDay{static_cast<Phase>(n % 4), 1 + n % 7},
                      {{transit - 60, transit + 60}, {transit + 685, transit + 805}},
                      {{transit + 330, transit + 390}, {transit - 390, transit - 330}}};
}

void JournalStatisticsOf100000Outings(benchmark::State& state) {
    const std::vector<Outing> outings = SyntheticJournal();
    for (auto _ : state) {
        const std::vector<RatedOuting> rated = RateOutings(outings, Predicted);
        benchmark::DoNotOptimize(SummariseOutings(rated));
    }
}
BENCHMARK(JournalStatisticsOf100000Outings)->Unit(benchmark::kMillisecond);

// The same with the predictions under a new user's settings: a day
// computation for each of the 100 000 dates and places.
void JournalStatisticsOf100000OutingsPredicted(benchmark::State& state) {
    const std::vector<Outing> outings = SyntheticJournal();
    for (auto _ : state) {
        PeriodCentreCache centres;
        const std::vector<RatedOuting> rated = RateOutings(outings, JournalDays(UserSettings{}, centres));
        benchmark::DoNotOptimize(SummariseOutings(rated));
    }
}
BENCHMARK(JournalStatisticsOf100000OutingsPredicted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// ...and with the moon's searches of those days kept from an earlier run.
void JournalStatisticsOf100000OutingsKeptSearches(benchmark::State& state) {
    const std::vector<Outing> outings = SyntheticJournal();
    PeriodCentreCache centres;
    RateOutings(outings, JournalDays(UserSettings{}, centres));
    for (auto _ : state) {
        const std::vector<RatedOuting> rated = RateOutings(outings, JournalDays(UserSettings{}, centres));
        benchmark::DoNotOptimize(SummariseOutings(rated));
    }
}
BENCHMARK(JournalStatisticsOf100000OutingsKeptSearches)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// 2 000 outings of the journal above, each on a day and at a place of its own.
std::vector<Outing> TwoThousandDays() {
    std::vector<Outing> outings = SyntheticJournal();
    outings.resize(2000);
    return outings;
}

// Their predictions as the statistics take them, the moon's part of each day
// on every core...
void JournalDaysOf2000Outings(benchmark::State& state) {
    const std::vector<Outing> outings = TwoThousandDays();
    for (auto _ : state) {
        PeriodCentreCache centres;
        benchmark::DoNotOptimize(RateOutings(outings, JournalDays(UserSettings{}, centres)));
    }
}
BENCHMARK(JournalDaysOf2000Outings)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// ...against the whole day of each (sun, positions, moon, periods and the
// rest) on one core, each month predicted once.
void WholeDaysOf2000Outings(benchmark::State& state) {
    const std::vector<Outing> outings = TwoThousandDays();
    day::DaySettings settings;
    for (auto _ : state) {
        std::map<std::pair<int, int>, MonthPrediction> months;
        for (const Outing& outing : outings) {
            const LocalDate& date = outing.Date;
            auto month = months.find({date.Year, date.Month});
            if (month == months.end()) {
                const MonthPrediction predicted = PredictMonth(
                    LoadPhaseTable(), InitializePhaseGradientArray(),
                    CalendarMonthRequest(settings.Settings, date.Year, date.Month));
                month = months.emplace(std::pair{date.Year, date.Month}, predicted).first;
            }
            settings.Settings.Place.Latitude = outing.Place.Latitude;
            settings.Settings.Place.Longitude = outing.Place.Longitude;
            benchmark::DoNotOptimize(solunar::ComputeDay(day::DayRequestOf(settings, date, month->second),
                                                         ZoneInForce(settings.Settings.Place.Zone).OffsetOn(date)));
        }
    }
}
BENCHMARK(WholeDaysOf2000Outings)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void ImportOf100000CsvLines(benchmark::State& state) {
    std::ostringstream text;
    WriteOutingCsv(SyntheticJournal(), text);
    const std::string csv = text.str();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-journal-bench";
    const Instant now{};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        const OutingCsv read = ParseOutingCsv(csv);
        const PlacedOutings placed = PlaceOutings(
            read.Outings, [](std::string_view) { return std::optional<Site>(); }, Site{"Home", 1, 2});
        Result<JournalStore> store = JournalStore::Open(JournalFileIn(folder), now);
        if (!store || !store->Import(placed.Outings, now)) state.SkipWithError("the import failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(ImportOf100000CsvLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// A journal of 100 000 outings on disk, made once for the benchmarks that
// read it.
const std::filesystem::path& FilledJournal() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane-journal-list-bench";
        std::filesystem::remove_all(folder);
        Result<JournalStore> store = JournalStore::Open(JournalFileIn(folder), Instant{});
        if (!store || !store->Import(SyntheticJournal(), Instant{})) std::abort();
        return JournalFileIn(folder);
    }();
    return file;
}

// Opening the journal, with its integrity check, and reading every outing,
// as the Journal window and the statistics do; and each part alone.
void OpenAndListOf100000Outings(benchmark::State& state) {
    for (auto _ : state) {
        Result<JournalStore> store = JournalStore::Open(FilledJournal(), Instant{});
        benchmark::DoNotOptimize(store->List());
    }
}
BENCHMARK(OpenAndListOf100000Outings)->Unit(benchmark::kMillisecond);

void OpenOf100000Outings(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(JournalStore::Open(FilledJournal(), Instant{}));
}
BENCHMARK(OpenOf100000Outings)->Unit(benchmark::kMillisecond);

void ListOf100000Outings(benchmark::State& state) {
    Result<JournalStore> store = JournalStore::Open(FilledJournal(), Instant{});
    for (auto _ : state) benchmark::DoNotOptimize(store->List());
}
BENCHMARK(ListOf100000Outings)->Unit(benchmark::kMillisecond);

}  // namespace
