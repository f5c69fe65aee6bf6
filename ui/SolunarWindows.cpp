#include "ui/SolunarWindows.h"

#include "ui/LunarInfoWindow.h"
#include "ui/SunMoonInfoWindow.h"
#include "ui/Vantor.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

SolunarWindows::SolunarWindows(Vantor& main, SettingsStore& store, Desktop& desktop,
                               std::filesystem::path writableFolder)
    : QObject(&main), main_(main), store_(store), desktop_(desktop), writableFolder_(std::move(writableFolder)) {
    // Connected after the main window's own handler, which opens the Sun and Moon window.
    connect(&main_, &Vantor::daySelected, this, &SolunarWindows::DaySelected);
    connect(&main_, &Vantor::sunMoonRefreshRequested, this, [this] {
        if (effect_ && effect_->isVisible()) effect_->Activate();
    });
}

LunarInfoWindow* SolunarWindows::SolunarEffect() const { return effect_; }

void SolunarWindows::WireSunMoon() {
    auto* sunMoon = qobject_cast<SunMoonInfoWindow*>(main_.AttachedWindow(Vantor::OtherWindow::SunMoon));
    if (sunMoon == nullptr || sunMoon == sunMoon_) return;
    sunMoon_ = sunMoon;
    connect(sunMoon, &SunMoonInfoWindow::effectRequested, this, &SolunarWindows::ShowSolunarEffect);
    connect(sunMoon, &SunMoonInfoWindow::closing, this, [this] {
        if (effect_) effect_->close();
    });
    sunMoon->ShowSunMoonInformation();  // its Effect button now has a listener
}

void SolunarWindows::DaySelected() {
    WireSunMoon();
    if (!effect_ || !effect_->isVisible()) return;
    effect_->Activate();
    BringUp(*effect_);
}

void SolunarWindows::ShowSolunarEffect() {
    WireSunMoon();
    if (!sunMoon_) return;
    if (!effect_) {
        effect_ = new LunarInfoWindow(store_, main_.State(), *sunMoon_, desktop_, writableFolder_, &main_);
        connect(&main_, &Vantor::exiting, effect_, &QWidget::close);
        main_.AttachWindow(Vantor::OtherWindow::SolunarEffect, effect_);
    }
    BringUp(*effect_);
    effect_->Activate();
}

}  // namespace corvane::ui
