#include "ui/PlaceWindows.h"

#include "ui/Desktop.h"
#include "ui/LocationWindow.h"
#include "ui/Vantor.h"
#include "ui/WindowPlacement.h"
#include "ui/ZoneWindow.h"

namespace corvane::ui {

PlaceWindows::PlaceWindows(Vantor& main, SettingsStore& store, Desktop& desktop, std::filesystem::path dataFolder)
    : QObject(&main), main_(main), store_(store), desktop_(desktop), dataFolder_(std::move(dataFolder)) {
    connect(&main_, &Vantor::timeZoneRequested, this, &PlaceWindows::ShowTimeZone);
    connect(&main_, &Vantor::locationRequested, this, &PlaceWindows::ShowLocation);
}

ZoneWindow* PlaceWindows::TimeZoneWindow() const { return zone_; }
LocationWindow* PlaceWindows::Location() const { return location_; }

void PlaceWindows::ShowTimeZone() {
    if (!zone_) {
        zone_ = new ZoneWindow(store_, main_.State(), ZoneWindow::SystemZoneAt(desktop_.Now()), &main_);
        connect(zone_, &ZoneWindow::redrawRequested, &main_, &Vantor::RequestRedraw);
        connect(zone_, &ZoneWindow::sunMoonRefreshRequested, &main_, &Vantor::sunMoonRefreshRequested);
        connect(&main_, &Vantor::exiting, zone_, &QWidget::close);
        main_.AttachWindow(Vantor::OtherWindow::TimeZone, zone_);
    }
    BringUp(*zone_);
}

void PlaceWindows::ShowLocation() {
    if (!location_) {
        location_ = new LocationWindow(store_, main_.State(), desktop_, dataFolder_, &main_);
        connect(location_, &LocationWindow::redrawRequested, &main_, &Vantor::RequestRedraw);
        connect(location_, &LocationWindow::sunMoonRefreshRequested, &main_, &Vantor::sunMoonRefreshRequested);
        connect(location_, &LocationWindow::timeZoneWindowRequested, this, &PlaceWindows::ShowTimeZone);
        connect(&main_, &Vantor::exiting, location_, &QWidget::close);
        main_.AttachWindow(Vantor::OtherWindow::Location, location_);
    }
    BringUp(*location_);
}

}  // namespace corvane::ui
