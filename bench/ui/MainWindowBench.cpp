/*
 * Times the main window on the offscreen platform: repeated month redraws on one open window, and
 * start-up to the first drawn month beside an empty QMainWindow with the same title and label.
 * QuietStore sets the weather and wxtide reminder keys and the tips key to "N" before any window
 * reads the settings. Each start-up iteration builds and shows a new window and waits for its
 * first month. Destroying the window happens with the timer paused, so only opening and drawing
 * are measured.
 */
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/ui/OffscreenApplication.h"
#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/MainWindow.h"

// The main window on the offscreen platform: a month redraw with its
// repaint, and start-up to the first drawn month against an empty window.
namespace corvane::ui {
namespace {

MemorySettingsStore QuietStore() {
    MemorySettingsStore store;
    settings::Write(store, settings::kRemindWeather, "N");
    settings::Write(store, settings::kRemindWxtide, "N");
    settings::Write(store, settings::kTips, "N");
    return store;
}

// Posted events are delivered first, and then the queue is run once, so the layout and paint work
// that show() queued is done before the explicit repaint.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_MonthRedraw(benchmark::State& state) {
    OffscreenApplication();
    MemorySettingsStore store = QuietStore();
    SettingsModel settings(store);
    testing::ScriptedDesktop desktop;
    MainWindow window(settings, desktop, {});
    window.show();
    Settle();
    for (auto _ : state) {
        window.RedrawMonth();
        window.repaint();
    }
}
BENCHMARK(BM_MonthRedraw)->Unit(benchmark::kMillisecond);

void BM_StartUpEmptyWindow(benchmark::State& state) {
    OffscreenApplication();
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("Corvane - Fishing"));
        window->setCentralWidget(new QLabel(QStringLiteral("Corvane")));
        window->show();
        Settle();
        window->repaint();
        // The window is destroyed outside the timed part, so teardown cost does not count against
        // start-up.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpEmptyWindow)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstDrawnMonth(benchmark::State& state) {
    OffscreenApplication();
    MemorySettingsStore store = QuietStore();
    testing::ScriptedDesktop desktop;
    for (auto _ : state) {
        // Start-up reads the settings, so each start gets its own model.
        SettingsModel settings(store);
        auto window = std::make_unique<MainWindow>(settings, desktop, MainWindowEnvironment{});
        window->show();
        while (window->Prediction().DaysInMonth == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Settle();
        window->repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstDrawnMonth)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::ui
