/*
 * Links a Sun and Moon window to a single lazily created Solunar Effect window and to one
 * ReportGenerator shared by both.
 */
#include "ui/SolunarWindows.h"

#include "ui/SolunarEffectWindow.h"
#include "ui/ReportGenerator.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

SolunarWindows::SolunarWindows(MainWindow& main, SettingsModel& settings, Desktop& desktop, const InstallFolders& folders)
    : QObject(&main),
      main_(main),
      settings_(settings),
      desktop_(desktop),
      dataFolder_(folders.dataFolder),
      report_(new ReportGenerator(main, desktop, folders, this)) {}

SolunarEffectWindow* SolunarWindows::SolunarEffect() const { return effect_; }

// Wiring happens once per window object. A repeat call for the same window skips it, while a new
// window, or one seen after the old one was deleted, is wired again.
void SolunarWindows::SunMoonShown(SolunarInfoWindow& sunMoon) {
    if (&sunMoon != sunMoon_) {
        sunMoon_ = &sunMoon;
        connect(&sunMoon, &SolunarInfoWindow::effectRequested, this, &SolunarWindows::ShowSolunarEffect);
        sunMoon.SetReportGenerator(report_);
        connect(&sunMoon, &SolunarInfoWindow::closing, this, [this] {
            if (effect_) effect_->close();
        });
        sunMoon.ShowSunMoonInformation();  // its Effect button now has a listener
    }
    // A day clicked while the Solunar Effect window is open shows there too.
    if (!effect_ || !effect_->isVisible()) return;
    effect_->Activate();
    BringUp(*effect_);
}

void SolunarWindows::ShowSolunarEffect() {
    // Nothing opens without a Sun and Moon window. effect_ is a QPointer, so a deleted Effect
    // window is built anew here on the next request.
    if (!sunMoon_) return;
    if (!effect_) {
        effect_ = new SolunarEffectWindow(settings_, main_.Calendar(), main_.TideProgram(), desktop_, &main_);
        effect_->SetReportGenerator(report_);
        effect_->SetPlaceListFolder(dataFolder_);
        connect(&main_, &MainWindow::exiting, effect_, &QWidget::close);
        main_.AttachWindow(MainWindow::OtherWindow::SolunarEffect, effect_);
    }
    BringUp(*effect_);
    effect_->Activate();
}

}  // namespace corvane::ui
