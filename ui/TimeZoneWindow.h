#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "core/SettingsModel.h"
#include "ui/CalendarModel.h"
#include "files/PlaceByName.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace corvane::ui {

// The "Time Zone" window: the clock every time is shown on. It says which
// zone and offset are in force over the month on show, and offers three
// choices: the place's zone, another zone of the zone database (a searchable
// list), or a fixed bias (hours, minutes, sign, daylight saving) beside the
// operating system's own. Apply puts a choice in force without storing it;
// OK stores it; Cancel and closing go back to the stored choice. Its
// controls keep their long-standing object names, by which tests find them.
class TimeZoneWindow final : public QWidget {
    Q_OBJECT
public:
    // The operating system's zone: bias in minutes (UT minus local standard
    // time) and the standard-time name.
    struct SystemZone {
        int biasMinutes = 0;
        QString standardName;
    };
    static SystemZone SystemZoneAt(const QDateTime& when);

    // dataFolder holds the place and station lists, which give the place's zone;
    // the zone in force is shown over the calendar's month on show.
    TimeZoneWindow(SettingsModel& settings, const CalendarModel& calendar, SystemZone system, std::filesystem::path dataFolder,
                   QWidget* parent = nullptr);

    // Fills the fields from the store; runs whenever the window is exposed.
    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    QWidget* BuildInForceFrame();
    QWidget* BuildChoiceFrame();
    // The three choices: the place's zone, another named zone, the fixed bias.
    enum class Mode { PlaceZone, OtherZone, Fixed };
    void Choose(Mode mode);
    Mode Chosen() const;
    void ChooseFromList();
    void SearchZones(const QString& search);
    void FilterZoneList(const QString& search);
    void ShowPlaceZone();
    void ShowZoneInForce();
    QString OffsetWithSaving(UtcOffset offset, bool daylightSaving) const;
    static QString ClockReading(const DateTime& reading);
    ZoneChoice EnteredChoice() const;
    // The controls. The bars step the hours and minutes; the sign buttons
    // choose east (+) or west (-) of Greenwich; Use takes the system's bias;
    // Apply puts the fields in force; OK stores them and closes.
    void StepHours(int value);
    void StepMinutes(int value);
    void ChooseSign(QPushButton* button);
    void OfferApply();
    void UseSystemZone();
    void ApplyChanges();
    void AcceptChanges();
    UtcOffset EnteredZone() const;
    void RestoreStoredZone();
    void ShowHours(int hours);
    void ShowMinutes(int minutes);
    void ShowBiasCaption();
    void PressSign(const QString& sign);
    QString Sign() const;
    int Hours() const;
    int Minutes() const;
    void StepDone();

    SettingsModel& settings_;
    const CalendarModel& calendar_;
    SystemZone system_;
    std::filesystem::path dataFolder_;
    std::optional<files::PlaceLists> placeLists_;  // read at the first need
    std::string placeZone_;  // the zone of the place in force; empty when the lists do not give one

    QLabel* inForceMonth_ = nullptr;
    QLabel* inForce_ = nullptr;
    QLabel* clockChanges_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QRadioButton* placeZoneChoice_ = nullptr;
    QRadioButton* otherZoneChoice_ = nullptr;
    QRadioButton* fixedChoice_ = nullptr;
    QLineEdit* zoneSearch_ = nullptr;
    QListWidget* zoneList_ = nullptr;

    QLabel* systemBias_ = nullptr;
    QLabel* systemZoneName_ = nullptr;
    QLabel* hours_ = nullptr;
    QLabel* minutes_ = nullptr;
    QScrollBar* hoursBar_ = nullptr;
    QScrollBar* minutesBar_ = nullptr;
    QPushButton* plusSign_ = nullptr;
    QPushButton* minusSign_ = nullptr;
    QLabel* biasCaption_ = nullptr;
    QCheckBox* daylightSaving_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;

    QString systemSign_;
    QString systemHours_;
    QString systemMinutes_;
    QString pressedSign_;
    bool refreshing_ = false;
};

}  // namespace corvane::ui
