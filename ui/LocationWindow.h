#pragma once

#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsModel.h"
#include "files/PlaceByName.h"
#include "files/PlaceList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace corvane::ui {

class Desktop;

// The "Location" window: the observer's place, picked from location.csv or
// from the tide program's station list, or typed. A pick brings the place's
// zone and names the station giving its tides. OK checks and stores it with
// the hemisphere and the picked place's zone; Cancel only hides the window,
// keeping its list. Its controls keep their long-standing object
// names, by which tests find them.
class LocationWindow final : public QWidget {
    Q_OBJECT
public:
    // dataFolder holds location.csv and WXTIDE32.DAT.
    LocationWindow(SettingsModel& settings, std::string tideProgram, Desktop& desktop,
                   std::filesystem::path dataFolder, QWidget* parent = nullptr);

    // Fills the setting fields from the settings in force; runs whenever the
    // window is exposed.
    void ShowCurrentLocation();
    // Picks list entry `index` (from 0) as a click in the list does.
    void PickPlace(int index);
    // Enter on a typed name that is not one of the list's: looks for it as
    // the place finder does. One place fitting is picked, several (or, for
    // none, the closest names) are offered as choices. False when the name
    // is the list's own (or nothing is typed), which the list picks itself.
    bool SearchTypedName();

signals:
    // A tide station with no zone on record: the user sets one after OK.
    void timeZoneWindowRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void LoadLocationList();
    void LoadStationList();
    void FillList(const files::PlaceList& places);
    void FollowStoredListChoice();
    void SwitchPlaceList();
    void TakePickedPlace();
    const files::PlaceLists& Lists();
    void ShowZoneAndTidesOf(const std::string& placeName, const ZoneChoice& zone);
    void AcceptChanges();
    void Refuse(const QString& message, QWidget* focus);
    void OfferChoices(const QString& heading, const std::vector<std::string>& names);

    SettingsModel& settings_;
    std::string tideProgram_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    files::PlaceList places_;
    std::optional<files::PlaceLists> lists_;  // both lists, for zones and stations; read at the first pick
    int picked_ = -1;
    bool pickGaveZone_ = false;
    bool leftForOtherWindow_ = false;

    QComboBox* placeList_ = nullptr;
    QCheckBox* tideStations_ = nullptr;
    QLabel* pickedLatitude_ = nullptr;
    QLabel* pickedLatitudeDirection_ = nullptr;
    QLabel* pickedLongitude_ = nullptr;
    QLabel* pickedLongitudeDirection_ = nullptr;
    QLabel* pickedHemisphere_ = nullptr;
    QLabel* pickedZone_ = nullptr;
    QLabel* pickedZoneHeading_ = nullptr;
    QLabel* pickedZoneName_ = nullptr;
    QLabel* pickedTides_ = nullptr;
    QLineEdit* latitudeEdit_ = nullptr;
    QPushButton* latitudeDirection_ = nullptr;
    QLineEdit* longitudeEdit_ = nullptr;
    QPushButton* longitudeDirection_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLabel* stationName_ = nullptr;
    QLineEdit* shortNameEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QMenu* choices_ = nullptr;
};

}  // namespace corvane::ui
