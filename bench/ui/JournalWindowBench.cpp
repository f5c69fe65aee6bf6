#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

#include "bench/ui/OffscreenApplication.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/JournalWindow.h"

// The Journal window opened on a journal of 100 000 trips, to the window
// drawn and to its table drawn with the trips, beside an empty window for the
// cost of a window alone.
namespace corvane::ui {
namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "corvane-journal-window-bench";

std::filesystem::path FilledJournal() {
    const std::filesystem::path file = journal::JournalFileIn(kFolder);
    if (std::filesystem::exists(file)) return file;
    std::vector<journal::Outing> outings(100000);
    LocalDate date{2001, 1, 1};
    for (std::size_t i = 0; i < outings.size(); ++i) {
        outings[i].Date = date;
        outings[i].StartMinute = static_cast<int>(i * 37 % 1200);
        outings[i].Hours = 1 + static_cast<double>(i % 7) / 2;
        outings[i].Catch = static_cast<int>(i * 13 % 9);
        outings[i].Species = i % 3 ? "Bream" : "Flathead, dusky";
        outings[i].Place = {"Place " + std::to_string(i % 12), -30.0 - static_cast<double>(i % 12), 150};
        date = date.PlusDays(1);
        if (date.Year > 2100) date = {2001, 1, 1};
    }
    Result<journal::JournalStore> journal = journal::JournalStore::Open(file, {});
    if (!journal || !journal->Import(outings, {})) std::abort();
    return file;
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Follows the window's reading of its journal from before it starts.
class ReadingWatch {
public:
    explicit ReadingWatch(JournalWindow& window) {
        QObject::connect(&window, &JournalWindow::journalRead, [this] { read_ = true; });
    }
    void Wait() const {
        while (!read_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    bool read_ = false;
};

// What every window of a run is opened with: the journal of 100 000 trips
// and a new user's settings.
struct JournalWindowRun {
    JournalWindowRun() { OffscreenApplication(); }

    std::unique_ptr<JournalWindow> OpenWindow() {
        return std::make_unique<JournalWindow>(file, file.parent_path() / "centres.sqlite", std::filesystem::path{},
                                               settings, desktop);
    }

    std::filesystem::path file = FilledJournal();
    MemorySettingsStore store;
    SettingsModel settings{store};
    testing::ScriptedDesktop desktop;
};

// To the window drawn, the journal still being read away from it (the
// reading is waited for untimed), or on to the table drawn with the trips.
void BM_JournalWindow(benchmark::State& state, bool untilTripsShown) {
    JournalWindowRun run;
    for (auto _ : state) {
        const std::unique_ptr<JournalWindow> window = run.OpenWindow();
        const ReadingWatch reading(*window);
        window->show();
        Settle();
        if (untilTripsShown) reading.Wait();
        window->repaint();
        if (!untilTripsShown) {
            state.PauseTiming();
            reading.Wait();
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(BM_JournalWindow, OpensOn100000Trips, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_JournalWindow, Shows100000Trips, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_EmptyWindowOpens(benchmark::State& state) {
    OffscreenApplication();
    for (auto _ : state) {
        QWidget window;
        window.resize(860, 520);
        window.show();
        Settle();
        window.repaint();
    }
}
BENCHMARK(BM_EmptyWindowOpens)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace corvane::ui
