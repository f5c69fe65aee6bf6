#include "ui/WindowCoordinator.h"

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
