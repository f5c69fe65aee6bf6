#pragma once

#include <QObject>
#include <QPointer>
#include "core/InstallFolders.h"
#include "core/SettingsModel.h"

namespace corvane::ui {

class Desktop;
class SolunarEffectWindow;
class ReportGenerator;
class SolunarInfoWindow;
class MainWindow;

// The Solunar Effect window: opened from the Sun and Moon window's Effect
// button, shown again on the day the Sun and Moon window shows, and closed
// with it. Both windows' report buttons are served from here.
class SolunarWindows final : public QObject {
    Q_OBJECT
public:
    // The writable folder receives the reports; the report templates come
    // from either folder.
    SolunarWindows(MainWindow& main, SettingsModel& settings, Desktop& desktop, const InstallFolders& folders);

    // The Sun and Moon window has been opened or shown on another day.
    void SunMoonShown(SolunarInfoWindow& sunMoon);
    void ShowSolunarEffect();
    SolunarEffectWindow* SolunarEffect() const;

private:
    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    ReportGenerator* report_;
    QPointer<SolunarInfoWindow> sunMoon_;
    QPointer<SolunarEffectWindow> effect_;
};

}  // namespace corvane::ui
