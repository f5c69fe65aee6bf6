// Starts as the program does and exits once the first month is painted, or,
// with "empty", once an empty main window is painted: bench/ui/startup.sh
// times whole processes of both.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <cstring>
#include <functional>

#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/CalendarGrid.h"
#include "ui/MainWindow.h"

namespace {

// Becomes true at the first paint of the watched widget once `ready` holds.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(std::function<bool()> ready) : ready_(std::move(ready)) {}
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && ready_()) painted = true;
        return false;
    }

private:
    std::function<bool()> ready_;
};

void WaitFor(const PaintWatch& watch) {
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "empty") == 0) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Corvane - Fishing"));
        auto* label = new QLabel(QStringLiteral("Corvane"));
        window.setCentralWidget(label);
        PaintWatch watch([] { return true; });
        label->installEventFilter(&watch);
        window.show();
        WaitFor(watch);
        return 0;
    }
    corvane::MemorySettingsStore store;
    corvane::settings::Write(store, corvane::settings::kRemindWeather, "N");
    corvane::settings::Write(store, corvane::settings::kRemindWxtide, "N");
    corvane::SettingsModel settings(store);
    corvane::ui::testing::ScriptedDesktop desktop;
    corvane::ui::MainWindow window(settings, desktop, {});
    PaintWatch watch([&window] { return window.Prediction().DaysInMonth > 0; });
    window.findChild<corvane::ui::CalendarGrid*>()->installEventFilter(&watch);
    window.show();
    WaitFor(watch);
    return 0;
}
