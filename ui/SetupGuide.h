#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsModel.h"
#include "ui/SetupGuideWindow.h"

namespace corvane::ui {

class Desktop;
class MainWindow;
class WindowCoordinator;

// Shows the setup guide when the main window asks for it (at start while
// the guide is wanted, and Help, "&Setup") and carries out its steps: each
// step first unloads the other windows, then opens its window or makes its
// change through the main window and the coordinator's windows.
class SetupGuide final : public QObject {
    Q_OBJECT
public:
    SetupGuide(MainWindow& main, WindowCoordinator& windows, SettingsModel& settings, Desktop& desktop,
               std::filesystem::path helpFolder);

    void Show();
    SetupGuideWindow* Window() const;
    void RunStep(SetupStep step);

private:
    // The day cell step 4 shows when none is sunken: always a day of the month.
    static constexpr int kFallbackDayCell = 8;

    MainWindow& main_;
    WindowCoordinator& windows_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path helpFolder_;
    QPointer<SetupGuideWindow> guideWindow_;
};

}  // namespace corvane::ui
