#pragma once

#include <QObject>
#include <QPointer>
#include "core/InstallFolders.h"
#include "core/SettingsStore.h"

namespace corvane::ui {

class Desktop;
class LunarInfoWindow;
class ReportGenerator;
class SunMoonInfoWindow;
class Vantor;

// The Solunar Effect window: opened from the Sun and Moon window's Effect
// button, shown again on the day the Sun and Moon window shows, and closed
// with it. Both windows' report buttons are served from here.
class SolunarWindows final : public QObject {
    Q_OBJECT
public:
    // The writable folder receives the tide program's answers and the
    // reports; the report templates come from either folder.
    SolunarWindows(Vantor& main, SettingsStore& store, Desktop& desktop, const InstallFolders& folders);

    // The Sun and Moon window has been opened or shown on another day.
    void SunMoonShown(SunMoonInfoWindow& sunMoon);
    void ShowSolunarEffect();
    LunarInfoWindow* SolunarEffect() const;

private:
    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    std::filesystem::path writableFolder_;
    ReportGenerator* report_;
    QPointer<SunMoonInfoWindow> sunMoon_;
    QPointer<LunarInfoWindow> effect_;
};

}  // namespace corvane::ui
