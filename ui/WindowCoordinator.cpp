#include "ui/WindowCoordinator.h"

#include <QDateTime>
#include <algorithm>

#include "ui/CategoriesWindow.h"
#include "ui/Desktop.h"
#include "ui/ExportTableDialog.h"
#include "ui/PhaseSettingsOpener.h"
#include "ui/PlaceWindows.h"
#include "ui/PredictionFiles.h"
#include "ui/SetupGuide.h"
#include "ui/SolunarWindows.h"
#include "ui/SunMoonInfoWindow.h"
#include "ui/Vantor.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

WindowCoordinator::WindowCoordinator(Vantor& main, SettingsStore& store, Desktop& desktop,
                                     const InstallFolders& folders)
    : QObject(&main), main_(main), store_(store), desktop_(desktop),
      places_(new PlaceWindows(main, store, desktop, folders.dataFolder)),
      solunar_(new SolunarWindows(main, store, desktop, folders)),
      phaseSettings_(new PhaseSettingsOpener(main, store, desktop)),
      files_(new PredictionFiles(main, store, desktop)),
      guide_(new SetupGuide(main, *this, store, desktop, folders.dataFolder)) {
    connect(&main_, &Vantor::daySelected, this, &WindowCoordinator::ShowSunMoonInfo);
    // Windows that change what it shows refresh it while it is on screen; a
    // hidden one shows the new settings when it comes back.
    connect(&main_, &Vantor::sunMoonRefreshRequested, this, [this] {
        if (sunMoon_ && sunMoon_->isVisible()) sunMoon_->ShowSunMoonInformation();
    });
    connect(&main_, &Vantor::phaseCategoriesRequested, this, &WindowCoordinator::ShowPhaseCategories);
    connect(&main_, &Vantor::exportTableRequested, this, &WindowCoordinator::ShowExportTable);
}

void WindowCoordinator::ShowExportTable() {
    // From today for a month, within the calendar's years.
    const QDate today = desktop_.Now().date();
    const QDate from = std::clamp(today, QDate(2001, 1, 1), QDate(2100, 12, 1));
    auto* dialog = new ExportTableDialog(store_, desktop_, from, &main_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

SunMoonInfoWindow* WindowCoordinator::SunMoon() const { return sunMoon_; }

CategoriesWindow* WindowCoordinator::PhaseCategories() const { return categories_; }

void WindowCoordinator::ShowSunMoonInfo() {
    if (!sunMoon_) {
        sunMoon_ = new SunMoonInfoWindow(store_, main_.State(), main_.Table(), desktop_, &main_);
        main_.AttachWindow(Vantor::OtherWindow::SunMoon, sunMoon_);
        connect(&main_, &Vantor::exiting, sunMoon_, &QWidget::close);
    } else {
        sunMoon_->ShowSunMoonInformation();
    }
    BringUp(*sunMoon_);
    solunar_->SunMoonShown(*sunMoon_);
}

void WindowCoordinator::ShowPhaseCategories() {
    if (!categories_) {
        categories_ = new CategoriesWindow(store_, desktop_, main_.ShownCategories(), &main_);
        connect(categories_, &CategoriesWindow::categoriesShown, &main_, &Vantor::ShowCategories);
        connect(categories_, &CategoriesWindow::redrawRequested, &main_, &Vantor::RequestRedraw);
        connect(&main_, &Vantor::exiting, categories_, &QWidget::close);
    }
    BringUp(*categories_);
}

}  // namespace corvane::ui
