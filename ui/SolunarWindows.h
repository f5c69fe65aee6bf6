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

// Opens the Solunar Effect window from the Sun and Moon window's Effect
// button, recomputes it when a day is clicked while it is open, and closes
// it with the Sun and Moon window.
class SolunarWindows final : public QObject {
    Q_OBJECT
public:
    // writableFolder receives the tide program's answers.
    SolunarWindows(Vantor& main, SettingsStore& store, Desktop& desktop, std::filesystem::path writableFolder);

    void ShowSolunarEffect();
    LunarInfoWindow* SolunarEffect() const;

private:
    // Joins a Sun and Moon window the main window has just opened.
    void WireSunMoon();
    void DaySelected();

    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    std::filesystem::path writableFolder_;
    QPointer<SunMoonInfoWindow> sunMoon_;
    QPointer<LunarInfoWindow> effect_;
};

}  // namespace corvane::ui
