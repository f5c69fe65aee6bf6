/*
 * Creates the Time Zone and Location windows on first request and keeps them in QPointers, which
 * turn null when a window is destroyed, so the next request makes it again; otherwise the live
 * window is brought up. Each window is parented to the main window, closes on its exiting signal
 * and is registered with it through AttachWindow.
 */
#include "ui/PlaceWindows.h"

#include "ui/Desktop.h"
#include "ui/LocationWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/TimeZoneWindow.h"

namespace corvane::ui {

PlaceWindows::PlaceWindows(MainWindow& main, SettingsModel& settings, Desktop& desktop, std::filesystem::path dataFolder)
    : QObject(&main), main_(main), settings_(settings), desktop_(desktop), dataFolder_(std::move(dataFolder)) {
    connect(&main_, &MainWindow::timeZoneRequested, this, &PlaceWindows::ShowTimeZone);
    connect(&main_, &MainWindow::locationRequested, this, &PlaceWindows::ShowLocation);
}

TimeZoneWindow* PlaceWindows::TimeZone() const { return zone_; }
LocationWindow* PlaceWindows::Location() const { return location_; }

void PlaceWindows::ShowTimeZone() {
    if (!zone_) {
        zone_ = new TimeZoneWindow(settings_, main_.Calendar(), TimeZoneWindow::SystemZoneAt(desktop_.Now()),
                                   dataFolder_, &main_);
        connect(&main_, &MainWindow::exiting, zone_, &QWidget::close);
        main_.AttachWindow(MainWindow::OtherWindow::TimeZone, zone_);
    }
    BringUp(*zone_);
}

void PlaceWindows::ShowLocation() {
    if (!location_) {
        location_ = new LocationWindow(settings_, main_.TideProgram(), desktop_, dataFolder_, &main_);
        // Routing the Location window's request through ShowTimeZone keeps a single Time Zone
        // window.
        connect(location_, &LocationWindow::timeZoneWindowRequested, this, &PlaceWindows::ShowTimeZone);
        connect(&main_, &MainWindow::exiting, location_, &QWidget::close);
        main_.AttachWindow(MainWindow::OtherWindow::Location, location_);
    }
    BringUp(*location_);
}

}  // namespace corvane::ui
