#pragma once

#include <QObject>
#include <QPointer>

#include "core/SettingsModel.h"

namespace corvane::ui {

class Desktop;
class PhaseSettingsWindow;
class MainWindow;

// Opens the Phase Settings window when the main window asks for it (Setup,
// "Phase S&ettings"), one at a time, with the user's category names over
// its columns and the swatch colours on its bars; repaints the bars when a
// category colour changes while it is open.
class PhaseSettingsOpener final : public QObject {
    Q_OBJECT
public:
    PhaseSettingsOpener(MainWindow& main, SettingsModel& settings, Desktop& desktop);

    void Show();
    PhaseSettingsWindow* Window() const;

private:
    void RepaintBars();

    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    QPointer<PhaseSettingsWindow> window_;
};

}  // namespace corvane::ui
