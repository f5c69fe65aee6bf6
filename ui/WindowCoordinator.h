#pragma once

#include <QObject>
#include <QPointer>

#include "core/InstallFolders.h"
#include "core/SettingsStore.h"

namespace corvane::ui {

class Desktop;
class PhaseSettingsOpener;
class PlaceWindows;
class SolunarWindows;
class PredictionFiles;
class SunMoonInfoWindow;
class Vantor;

// Creates the secondary windows when the main window asks for them and
// connects them to it: the Sun and Moon window on a day click, the Time
// Zone and Location windows through PlaceWindows, the Solunar Effect window
// through SolunarWindows, the Phase Settings window through
// PhaseSettingsOpener, the file commands and the Report Title and Headings
// window through PredictionFiles. Owned by the main window.
class WindowCoordinator final : public QObject {
    Q_OBJECT
public:
    // Read-only data files come from the data folder; the tide program
    // answers in the writable one.
    WindowCoordinator(Vantor& main, SettingsStore& store, Desktop& desktop, const InstallFolders& folders);

    PlaceWindows& Places() const { return *places_; }
    SolunarWindows& Solunar() const { return *solunar_; }
    PhaseSettingsOpener& PhaseSettings() const { return *phaseSettings_; }
    PredictionFiles& Files() const { return *files_; }
    SunMoonInfoWindow* SunMoon() const;

private:
    // Opens the Sun and Moon window on the selected day, or shows it again.
    void ShowSunMoonInfo();

    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    PlaceWindows* places_;
    SolunarWindows* solunar_;
    PhaseSettingsOpener* phaseSettings_;
    PredictionFiles* files_;
    QPointer<SunMoonInfoWindow> sunMoon_;
};

}  // namespace corvane::ui
