#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "core/SettingsModel.h"
#include "ui/CalendarModel.h"

class QMainWindow;

namespace corvane::ui {

class Desktop;
class KeyedStatusBar;

// The main window's status bar, whose panels double as commands: "L" and
// "T" ask for the Location and Time Zone windows, "H" and "A" toggle the
// hemisphere and phase timing, "W" starts the weather program.
class StatusCommands final : public QObject {
    Q_OBJECT
public:
    // Panels, numbered as the hints and clicks refer to them.
    enum Panel { kHintPanel = 1, kLocationPanel, kTimingPanel, kHemispherePanel, kZonePanel, kWeatherPanel };

    // Puts the status bar on `window`; the weather panel shows only when
    // `weatherExecutable` is set.
    StatusCommands(QMainWindow& window, const CalendarModel& calendar, SettingsModel& settings, Desktop& desktop,
                   std::string weatherExecutable);

    void Run(const QString& key);
    void ShowHint(const QString& text);
    // The location panel shows `location`; the others follow the settings and the month on show.
    void ShowSettings(const std::string& location);
    QString Text(int panel) const;
    bool IsVisible(int panel) const;

signals:
    void timeZoneRequested();
    void locationRequested();

private:
    void ShowPhaseTiming();

    const CalendarModel& calendar_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::string weatherExecutable_;
    KeyedStatusBar* bar_ = nullptr;
};

}  // namespace corvane::ui
