#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsStore.h"

namespace corvane::ui {

class CategoriesWindow;
class Desktop;
class PlaceWindows;
class SetupGuide;
class SunMoonInfoWindow;
class Vantor;

// Creates the secondary windows when the main window asks for them and
// connects them to it: the Sun and Moon window on a day click, the Time
// Zone and Location windows through PlaceWindows, the Phase Categories
// window, and the setup guide through SetupGuide. Owned by the main window.
class WindowCoordinator final : public QObject {
    Q_OBJECT
public:
    // dataFolder holds the program's read-only data files and help pages.
    WindowCoordinator(Vantor& main, SettingsStore& store, Desktop& desktop, std::filesystem::path dataFolder);

    PlaceWindows& Places() const { return *places_; }
    SetupGuide& Guide() const { return *guide_; }
    SunMoonInfoWindow* SunMoon() const;
    CategoriesWindow* PhaseCategories() const;

    // Opens the Phase Categories window, or brings it up when it is open.
    void ShowPhaseCategories();

private:
    // Opens the Sun and Moon window on the selected day, or shows it again.
    void ShowSunMoonInfo();

    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    PlaceWindows* places_;
    SetupGuide* guide_;
    QPointer<SunMoonInfoWindow> sunMoon_;
    QPointer<CategoriesWindow> categories_;
};

}  // namespace corvane::ui
