#pragma once

#include <QList>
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

protected:
    // A step's window closing hands the front back to the guide.
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    // The guide stays above the main window, which a click or a closing
    // window may bring to the front.
    void KeepAboveMainWindow();
    void BringUpGuide();


    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path helpFolder_;
    QPointer<SetupGuideWindow> guideWindow_;
    // The windows the last step opened, until they close.
    QList<QPointer<QWidget>> stepWindows_;
};

}  // namespace corvane::ui
