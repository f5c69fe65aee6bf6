/*
 * Routes the main window's and the setup guide's requests to the windows that answer them. The
 * constructor builds the place, solunar, phase-settings, prediction-file and guide helpers and
 * wires their signals. The Sun and Moon window and the phase categories window are created on
 * first request, reused afterwards, and closed when the main window emits exiting. The trip
 * journal comes from a separately loaded module and is opened either quietly after the first paint
 * or on demand. Once attached, it supplies the calendar's trip days and asks for a redraw whenever
 * it changes.
 */
#include "ui/WindowCoordinator.h"

#include <QDateTime>
#include <algorithm>

#include "base/CalendarDate.h"
#include "ui/PhaseCategoriesWindow.h"
#include "ui/Desktop.h"
#include "ui/ExportTableDialog.h"
#include "ui/PhaseSettingsOpener.h"
#include "ui/PlaceWindows.h"
#include "ui/PredictionFiles.h"
#include "ui/SetupGuide.h"
#include "ui/SolunarWindows.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/MainWindow.h"
#include "ui/TripJournal.h"
#include "ui/WindowModules.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

// placeList_ sits directly in the data folder, so ShowExportTable gets that folder back with
// parent_path().
WindowCoordinator::WindowCoordinator(MainWindow& main, SettingsModel& settings, Desktop& desktop,
                                     const InstallFolders& folders)
    : QObject(&main), main_(main), settings_(settings), desktop_(desktop),
      places_(new PlaceWindows(main, settings, desktop, folders.dataFolder)),
      solunar_(new SolunarWindows(main, settings, desktop, folders)),
      phaseSettings_(new PhaseSettingsOpener(main, settings, desktop)),
      files_(new PredictionFiles(main, settings, desktop, folders.dataFolder)),
      guide_(new SetupGuide(main, settings, desktop, folders.dataFolder, this)),
      writableFolder_(folders.writableFolder),
      placeList_(folders.dataFolder / "location.csv") {
    connect(&main_, &MainWindow::daySelected, this, &WindowCoordinator::ShowSolunarInformation);
    connect(&main_, &MainWindow::phaseCategoriesRequested, this, &WindowCoordinator::ShowPhaseCategories);
    // Only a Sun and Moon window that exists and is visible is moved when the main window changes
    // width; a hidden one is placed again by ShowSolunarInformation when it next appears.
    connect(&main_, &MainWindow::displayWidthChanged, this, [this] {
        if (sunMoon_ && sunMoon_->isVisible()) KeepClearOf(*sunMoon_, main_.CommandColumnOnScreen());
    });
    connect(&main_, &MainWindow::exportTableRequested, this, &WindowCoordinator::ShowExportTable);
    connect(&main_, &MainWindow::journalRequested, this, [this] {
        if (QWidget* journal = Journal()) BringUp(*journal);
    });
    // Once the first month is on screen: the journal's module and file are
    // no part of the first paint.
    connect(&main_, &MainWindow::shownOnScreen, this, &WindowCoordinator::OpenKeptJournal);

    // Most guide requests go straight to the helper that owns the window, but phase categories
    // pass through this object so the guide and the main window share the one categories window.
    connect(guide_, &SetupGuide::timeZoneRequested, places_, &PlaceWindows::ShowTimeZone);
    connect(guide_, &SetupGuide::locationRequested, places_, &PlaceWindows::ShowLocation);
    connect(guide_, &SetupGuide::solunarEffectRequested, solunar_, &SolunarWindows::ShowSolunarEffect);
    connect(guide_, &SetupGuide::phaseCategoriesRequested, this, &WindowCoordinator::ShowPhaseCategories);
    connect(guide_, &SetupGuide::phaseSettingsRequested, phaseSettings_, &PhaseSettingsOpener::Show);
    connect(guide_, &SetupGuide::reportHeadingsRequested, files_, &PredictionFiles::ShowReportHeadings);
    connect(guide_, &SetupGuide::saveSettingsRequested, files_, &PredictionFiles::SavePredictionSettings);
}

void WindowCoordinator::ShowExportTable() {
    // The month on show; today's before one is shown.
    const CalendarModel& shown = main_.Calendar();
    const QDate today = desktop_.Now().date();
    const QDate month = shown.HasMonth() ? QDate(shown.Year(), shown.Month(), 1) : QDate(today.year(), today.month(), 1);
    // A month outside the supported years is pulled to the nearest end: one after
    // kSupportedYears.Last becomes December of that year, and one before First becomes January of
    // First.
    const QDate from = std::clamp(month, QDate(kSupportedYears.First, 1, 1), QDate(kSupportedYears.Last, 12, 1));
    auto* dialog = new ExportTableDialog(settings_, desktop_, placeList_.parent_path(), from, &main_);
    // The dialog frees itself when closed, and open() returns at once rather than waiting for it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

SolunarInfoWindow* WindowCoordinator::SunMoon() const { return sunMoon_; }

void WindowCoordinator::OpenKeptJournal() {
    // Once a journal is attached this does nothing, and a module that fails to load is passed over
    // without a message, unlike in Journal().
    if (journal_) return;
    // A new user gets no file until the journal is first opened; without
    // its module the calendar goes without marks until then.
    const Result<const TripJournal*> module = LoadWindowModule<TripJournal>(kJournalModuleName, kJournalEntryPoint);
    if (!module) return;
    tripJournal_ = *module;
    // Opens with the last argument true, whereas an explicit request in Journal() passes false.
    AttachJournal(tripJournal_->openWindow(writableFolder_, placeList_, settings_, desktop_, &main_, true));
}

QWidget* WindowCoordinator::Journal() {
    if (journal_) return journal_;
    const Result<const TripJournal*> module = LoadWindowModule<TripJournal>(kJournalModuleName, kJournalEntryPoint);
    // On a load failure the user sees the module's error and callers get nullptr, so the journal
    // button and a trip log request stop there.
    if (!module) {
        desktop_.ShowMessage(&main_, tr("Journal"), QString::fromStdString(module.error().message),
                             Desktop::Icon::Error);
        return nullptr;
    }
    tripJournal_ = *module;
    AttachJournal(tripJournal_->openWindow(writableFolder_, placeList_, settings_, desktop_, &main_, false));
    return journal_;
}

void WindowCoordinator::AttachJournal(QWidget* window) {
    // A null window leaves journal_ unset, so the next request tries to open it again.
    if (window == nullptr) return;
    journal_ = window;
    // Journal changes only ask for a redraw, and RequestRedraw folds repeated asks into one
    // repaint.
    tripJournal_->onChange(*window, &main_, [main = &main_] { main->RequestRedraw(); });
    connect(&main_, &MainWindow::exiting, window, &QWidget::close);
    main_.SetTripDays([this](int year, int month) { return TripDays(year, month); });
}

std::vector<int> WindowCoordinator::TripDays(int year, int month) const {
    // The calendar gets no trip marks while no journal is attached.
    return journal_ ? tripJournal_->daysWithTrips(*journal_, year, month) : std::vector<int>{};
}

PhaseCategoriesWindow* WindowCoordinator::PhaseCategories() const { return categories_; }

void WindowCoordinator::ShowSolunarInformation() {
    // The first request creates the window and registers it with the main window as the Sun and
    // Moon window; later requests only refresh what it shows.
    if (!sunMoon_) {
        sunMoon_ = new SolunarInfoWindow(settings_, main_.Calendar(), desktop_, &main_);
        main_.AttachWindow(MainWindow::OtherWindow::SunMoon, sunMoon_);
        // Logging a trip loads and opens the journal first if needed, and nothing is logged when
        // that fails.
        connect(sunMoon_, &SolunarInfoWindow::tripLogRequested, this, [this](const QDate& date) {
            if (QWidget* journal = Journal()) tripJournal_->logTripOn(*journal, date);
        });
        connect(&main_, &MainWindow::exiting, sunMoon_, &QWidget::close);
    } else {
        sunMoon_->ShowSunMoonInformation();
    }
    // Beside the main window, clear of its Open, Print and Exit buttons.
    KeepClearOf(*sunMoon_, main_.CommandColumnOnScreen());
    BringUp(*sunMoon_);
    // The solunar helper is told only after the window is positioned and raised.
    solunar_->SunMoonShown(*sunMoon_);
}

void WindowCoordinator::ShowPhaseCategories() {
    if (!categories_) {
        // The window starts with the categories the main window currently shows, and its
        // categoriesShown signal sends changes back.
        categories_ = new PhaseCategoriesWindow(settings_, desktop_, main_.ShownCategories(), &main_);
        connect(categories_, &PhaseCategoriesWindow::categoriesShown, &main_, &MainWindow::ShowCategories);
        connect(&main_, &MainWindow::exiting, categories_, &QWidget::close);
    }
    BringUp(*categories_);
}

}  // namespace corvane::ui
