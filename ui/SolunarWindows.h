#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsStore.h"

namespace corvane::ui {

class Desktop;
class LunarInfoWindow;
class SunMoonInfoWindow;
class Vantor;

// The Solunar Effect window: opened from the Sun and Moon window's Effect
// button, shown again on the day the Sun and Moon window shows, and closed
// with it.
class SolunarWindows final : public QObject {
    Q_OBJECT
public:
    // writableFolder receives the tide program's answers.
    SolunarWindows(Vantor& main, SettingsStore& store, Desktop& desktop, std::filesystem::path writableFolder);

    // The Sun and Moon window has been opened or shown on another day.
    void SunMoonShown(SunMoonInfoWindow& sunMoon);
    void ShowSolunarEffect();
    LunarInfoWindow* SolunarEffect() const;

private:
    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    std::filesystem::path writableFolder_;
    QPointer<SunMoonInfoWindow> sunMoon_;
    QPointer<LunarInfoWindow> effect_;
};

}  // namespace corvane::ui
