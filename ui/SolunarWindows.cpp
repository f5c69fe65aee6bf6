#include "ui/SolunarWindows.h"

#include "ui/LunarInfoWindow.h"
#include "ui/ReportGenerator.h"
#include "ui/SunMoonInfoWindow.h"
#include "ui/Vantor.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

SolunarWindows::SolunarWindows(Vantor& main, SettingsStore& store, Desktop& desktop, const InstallFolders& folders)
    : QObject(&main),
      main_(main),
      store_(store),
      desktop_(desktop),
      writableFolder_(folders.writableFolder),
      report_(new ReportGenerator(main, desktop, folders, this)) {}

LunarInfoWindow* SolunarWindows::SolunarEffect() const { return effect_; }

void SolunarWindows::SunMoonShown(SunMoonInfoWindow& sunMoon) {
    if (&sunMoon != sunMoon_) {
        sunMoon_ = &sunMoon;
        connect(&sunMoon, &SunMoonInfoWindow::effectRequested, this, &SolunarWindows::ShowSolunarEffect);
        sunMoon.SetReportGenerator(report_);
        connect(&sunMoon, &SunMoonInfoWindow::closing, this, [this] {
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
    if (!sunMoon_) return;
    if (!effect_) {
        effect_ = new LunarInfoWindow(store_, main_.State(), *sunMoon_, desktop_, writableFolder_, &main_);
        effect_->SetReportGenerator(report_);
        connect(&main_, &Vantor::exiting, effect_, &QWidget::close);
        main_.AttachWindow(Vantor::OtherWindow::SolunarEffect, effect_);
    }
    BringUp(*effect_);
    effect_->Activate();
}

}  // namespace corvane::ui
