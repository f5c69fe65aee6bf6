#include <QEventLoop>
#include <benchmark/benchmark.h>

#include "bench/ui/OffscreenApplication.h"
#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/SolunarEffectWindow.h"
#include "ui/SolunarInfoWindow.h"

// A Solunar Effect refresh for a day with tides, end to end: the built-in
// tide program started and finished, its answer read, the table, bar and
// curve drawn. Each run asks for another day, so the program always runs.
namespace corvane::ui {
namespace {

void BM_SolunarEffectRefreshWithTides(benchmark::State& run) {
    OffscreenApplication();
    MemorySettingsStore store;
    SettingsModel settings(store);
    settings.Change([](UserSettings& place) {
        place.Place.Name = "Seattle, Puget Sound, Washington";
        place.Place.Latitude = 47.6026;
        place.Place.Longitude = -122.3393;
        place.Place.Zone = FixedZone({-8 * 60, false});
    });
    testing::ScriptedDesktop desktop;
    CalendarModel calendar(settings, desktop);
    calendar.ShowMonth(2006, 3);
    calendar.SelectDay(15);
    SolunarInfoWindow sunMoon(settings, calendar, desktop);
    SolunarEffectWindow effect(settings, calendar, "\"" CORVANE_TIDE_PROGRAM "\"", desktop);
    sunMoon.show();
    effect.show();

    int day = 1;
    for (auto _ : run) {
        calendar.SelectDay(day);
        day = day % 28 + 1;
        QEventLoop loop;
        QObject::connect(&effect, &SolunarEffectWindow::tidesShown, &loop, &QEventLoop::quit);
        sunMoon.ShowSunMoonInformation();
        effect.Activate();
        loop.exec();
        effect.repaint();
    }
}
BENCHMARK(BM_SolunarEffectRefreshWithTides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane::ui
