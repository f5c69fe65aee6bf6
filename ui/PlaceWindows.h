#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsModel.h"

namespace corvane::ui {

class Desktop;
class LocationWindow;
class MainWindow;
class TimeZoneWindow;

// Opens the Time Zone and Location windows when the main window asks for
// them (status panels "T" and "L", the Setup menu, the Location window's OK
// for a tide station), one of each at a time, and tells the main window
// which are open so that it ignores day clicks meanwhile.
class PlaceWindows final : public QObject {
    Q_OBJECT
public:
    // dataFolder holds location.csv and WXTIDE32.DAT.
    PlaceWindows(MainWindow& main, SettingsModel& settings, Desktop& desktop, std::filesystem::path dataFolder);

    void ShowTimeZone();
    void ShowLocation();
    TimeZoneWindow* TimeZone() const;
    LocationWindow* Location() const;

private:
    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    QPointer<TimeZoneWindow> zone_;
    QPointer<LocationWindow> location_;
};

}  // namespace corvane::ui
