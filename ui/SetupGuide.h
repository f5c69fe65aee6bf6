#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsModel.h"
#include "ui/SetupGuideWindow.h"

namespace corvane::ui {

class Desktop;
class MainWindow;

// Shows the setup guide when the main window asks for it (at start while
// the guide is wanted, and Help, "&Setup") and carries out its steps: each
// step first unloads the other windows, then makes its change through the
// main window or asks for its window by the signals below, which the window
// coordinator answers.
class SetupGuide final : public QObject {
    Q_OBJECT
public:
    SetupGuide(MainWindow& main, SettingsModel& settings, Desktop& desktop, std::filesystem::path helpFolder,
               QObject* parent);

    void Show();
    SetupGuideWindow* Window() const;
    void RunStep(SetupStep step);

signals:
    void timeZoneRequested();
    void locationRequested();
    // After the day is selected, so that the window shows it.
    void solunarEffectRequested();
    void phaseCategoriesRequested();
    void phaseSettingsRequested();
    void reportHeadingsRequested();
    void saveSettingsRequested();

private:
    // The day cell step 4 shows when none is sunken: always a day of the month.
    static constexpr int kFallbackDayCell = 8;

    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path helpFolder_;
    QPointer<SetupGuideWindow> guideWindow_;
};

}  // namespace corvane::ui
