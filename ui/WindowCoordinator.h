#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsStore.h"

namespace corvane::ui {

class Desktop;
class PlaceWindows;
class SunMoonInfoWindow;
class Vantor;

// Creates the secondary windows when the main window asks for them and
// connects them to it: the Sun and Moon window on a day click, the Time
// Zone and Location windows through PlaceWindows. Owned by the main window.
class WindowCoordinator final : public QObject {
    Q_OBJECT
public:
    // dataFolder holds the program's read-only data files.
    WindowCoordinator(Vantor& main, SettingsStore& store, Desktop& desktop, std::filesystem::path dataFolder);

    PlaceWindows& Places() const { return *places_; }
    SunMoonInfoWindow* SunMoon() const;

private:
    // Opens the Sun and Moon window on the selected day, or shows it again.
    void ShowSunMoonInfo();
    // Opens the solunar table export on a month from today.
    void ShowExportTable();

    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    PlaceWindows* places_;
    QPointer<SunMoonInfoWindow> sunMoon_;
};

}  // namespace corvane::ui
