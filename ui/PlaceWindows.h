#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/SettingsStore.h"

namespace corvane::ui {

class Desktop;
class LocationWindow;
class Vantor;
class ZoneWindow;

// Opens the Time Zone and Location windows when the main window asks for
// them (status panels "T" and "L", the Setup menu, the Location window's OK
// for a tide station), one of each at a time, and tells the main window
// which are open so that it ignores day clicks meanwhile.
class PlaceWindows final : public QObject {
    Q_OBJECT
public:
    // dataFolder holds location.csv and WXTIDE32.DAT.
    PlaceWindows(Vantor& main, SettingsStore& store, Desktop& desktop, std::filesystem::path dataFolder);

    void ShowTimeZone();
    void ShowLocation();
    ZoneWindow* TimeZoneWindow() const;
    LocationWindow* Location() const;

private:
    Vantor& main_;
    SettingsStore& store_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    QPointer<ZoneWindow> zone_;
    QPointer<LocationWindow> location_;
};

}  // namespace corvane::ui
