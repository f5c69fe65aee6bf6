#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <vector>

#include "core/InstallFolders.h"
#include "core/SettingsModel.h"

namespace corvane::ui {

class PhaseCategoriesWindow;
class Desktop;
class PhaseSettingsOpener;
class PlaceWindows;
class PredictionFiles;
class SetupGuide;
class SolunarWindows;
class SolunarInfoWindow;
class MainWindow;
struct TripJournal;

// Creates the secondary windows when the main window asks for them and
// connects them to it: the Sun and Moon window on a day click, the Time
// Zone and Location windows through PlaceWindows, the Solunar Effect window
// through SolunarWindows, the Phase Settings window through
// PhaseSettingsOpener, the file commands and the Report Title and Headings
// window through PredictionFiles, the Phase Categories window, and the setup
// guide through SetupGuide. Owned by the main window.
class WindowCoordinator final : public QObject {
    Q_OBJECT
public:
    // Read-only data files and the help pages come from the data folder; the
    // reports and the journal go to the writable one.
    WindowCoordinator(MainWindow& main, SettingsModel& settings, Desktop& desktop, const InstallFolders& folders);

    PlaceWindows& Places() const { return *places_; }
    SolunarWindows& Solunar() const { return *solunar_; }
    PhaseSettingsOpener& PhaseSettings() const { return *phaseSettings_; }
    PredictionFiles& Files() const { return *files_; }
    SetupGuide& Guide() const { return *guide_; }
    SolunarInfoWindow* SunMoon() const;
    PhaseCategoriesWindow* PhaseCategories() const;
    // The Journal window, made (and the journal opened) on first use;
    // nothing, after saying why, when its module cannot be loaded.
    QWidget* Journal();
    // The days of a month with trips, as the calendar marks them.
    std::vector<int> TripDays(int year, int month) const;

    // Opens the Phase Categories window, or brings it up when it is open.
    void ShowPhaseCategories();

private:
    // Opens the Sun and Moon window on the selected day, or shows it again.
    void ShowSolunarInformation();
    // Opens the solunar table export on a month from today.
    void ShowExportTable();
    // A journal kept from earlier runs, opened to mark its days.
    void OpenKeptJournal();
    // The Journal window made: the calendar follows its trips.
    void AttachJournal(QWidget* window);

    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    PlaceWindows* places_;
    SolunarWindows* solunar_;
    PhaseSettingsOpener* phaseSettings_;
    PredictionFiles* files_;
    SetupGuide* guide_;
    QPointer<SolunarInfoWindow> sunMoon_;
    QPointer<PhaseCategoriesWindow> categories_;
    std::filesystem::path writableFolder_;
    std::filesystem::path placeList_;
    const TripJournal* tripJournal_ = nullptr;
    QPointer<QWidget> journal_;
};

}  // namespace corvane::ui
