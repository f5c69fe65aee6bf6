#include "ui/WindowCoordinator.h"

#include <QDateTime>
#include <algorithm>

#include "ui/Desktop.h"
#include "ui/ExportTableDialog.h"
#include "ui/PlaceWindows.h"
#include "ui/SunMoonInfoWindow.h"
#include "ui/Vantor.h"

namespace corvane::ui {

WindowCoordinator::WindowCoordinator(Vantor& main, SettingsStore& store, Desktop& desktop,
                                     std::filesystem::path dataFolder)
    : QObject(&main), main_(main), store_(store), desktop_(desktop),
      places_(new PlaceWindows(main, store, desktop, std::move(dataFolder))) {
    connect(&main_, &Vantor::daySelected, this, &WindowCoordinator::ShowSunMoonInfo);
    // Windows that change what it shows ask for it again while it is open.
    connect(&main_, &Vantor::sunMoonRefreshRequested, this, [this] {
        if (sunMoon_) ShowSunMoonInfo();
    });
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

void WindowCoordinator::ShowSunMoonInfo() {
    if (!sunMoon_) {
        sunMoon_ = new SunMoonInfoWindow(store_, main_.State(), main_.Table(), desktop_, &main_);
        main_.AttachWindow(Vantor::OtherWindow::SunMoon, sunMoon_);
        connect(&main_, &Vantor::exiting, sunMoon_, &QWidget::close);
    } else {
        sunMoon_->ShowSunMoonInformation();
    }
    sunMoon_->show();
    sunMoon_->raise();
    sunMoon_->activateWindow();
}

}  // namespace corvane::ui
