#pragma once

#include <QWidget>
#include <filesystem>

#include "core/SettingsModel.h"
#include "core/SharedState.h"
#include "files/PlaceList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::ui {

class Desktop;

// The "Location" window: the observer's place, picked from location.csv or
// from the tide program's station list, or typed. OK checks and stores it
// with the hemisphere and the picked place's zone; Cancel only hides the
// window, keeping its list. Its controls carry the names the handlers use as
// object names.
class LocationWindow final : public QWidget {
    Q_OBJECT
public:
    // dataFolder holds location.csv and WXTIDE32.DAT.
    LocationWindow(SettingsModel& settings, SharedState& state, Desktop& desktop,
                   std::filesystem::path dataFolder, QWidget* parent = nullptr);

    // Fills the setting fields from the shared state; runs whenever the
    // window is exposed.
    void Form_Paint();
    // Picks list entry `index` (from 0) as a click in the list does.
    void SelectLocation_Click(int index);

signals:
    void redrawRequested();
    void sunMoonRefreshRequested();
    // A tide station has no zone: the user sets one after OK.
    void timeZoneWindowRequested();

protected:
    bool event(QEvent* event) override;

private:
    void BuildWidgets();
    void LoadLocationList();
    void LoadStationList();
    void FillList(const files::PlaceList& places, const QString& prompt);
    void Form_Activate();
    void WXTIDE_Locations_Click();
    void Command1_Click();
    void OKCommand_Click();
    void Refuse(const QString& message, QWidget* focus);

    SettingsModel& settings_;
    SharedState& state_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    files::PlaceList places_;
    int picked_ = -1;
    bool leftForOtherWindow_ = false;

    QComboBox* selectLocation_ = nullptr;
    QCheckBox* wxtideLocations_ = nullptr;
    QLabel* latitudeTxt_ = nullptr;
    QLabel* locLatDir_ = nullptr;
    QLabel* longitudeTxt_ = nullptr;
    QLabel* locLonDir_ = nullptr;
    QLabel* hemisphereTxt_ = nullptr;
    QLabel* timeZnTxt_ = nullptr;
    QLabel* timeZnLabel_ = nullptr;
    QLineEdit* latitudeSetting_ = nullptr;
    QPushButton* latSetDirCmd_ = nullptr;
    QLineEdit* longitudeSetting_ = nullptr;
    QPushButton* lonSetDirCmd_ = nullptr;
    QLineEdit* locationName_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* locationAbbrev_ = nullptr;
    QPushButton* okCommand_ = nullptr;
};

}  // namespace corvane::ui
