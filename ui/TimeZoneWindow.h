#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include "core/SettingsModel.h"
#include "core/SharedState.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace corvane::ui {

// The "Time Zone" window: the program's time zone bias (hours, minutes,
// sign, daylight saving) beside the operating system's own. Apply puts a
// bias in force without storing it; OK stores it; Cancel and closing go back
// to the stored bias. Its controls carry the names the handlers use as
// object names.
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

    TimeZoneWindow(SettingsModel& settings, SharedState& state, SystemZone system, QWidget* parent = nullptr);

    // Fills the fields from the store; runs whenever the window is exposed.
    void Refresh();

signals:
    // The calendar and the status bar show the shared state again.
    void redrawRequested();
    void sunMoonRefreshRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void ZoneHrScroll_Change(int value);
    void ZoneMinScroll_Change(int value);
    void Bias_Click(QPushButton* button);
    void DayLightSaving_Click();
    void ZoneDefault_Click();
    void ApplyCommand_Click();
    void CommandOK_Click();
    UtcOffset EnteredZone() const;
    void RestoreStoredZone();
    void ShowHours(int hours);
    void ShowMinutes(int minutes);
    void UpdateBiasDesc();
    void PressSign(const QString& sign);
    QString Sign() const;
    int Hours() const;
    int Minutes() const;
    void StepDone();

    SettingsModel& settings_;
    SharedState& state_;
    SystemZone system_;

    QLabel* displayTimeZoneBias_ = nullptr;
    QLabel* displayTimeZoneBiasDesc_ = nullptr;
    QLabel* zoneHrs_ = nullptr;
    QLabel* zoneMins_ = nullptr;
    QScrollBar* zoneHrScroll_ = nullptr;
    QScrollBar* zoneMinScroll_ = nullptr;
    QPushButton* biasPlus_ = nullptr;
    QPushButton* biasMinus_ = nullptr;
    QLabel* timeZoneBiasDesc_ = nullptr;
    QCheckBox* dayLightSaving_ = nullptr;
    QPushButton* commandOK_ = nullptr;
    QPushButton* applyCommand_ = nullptr;

    QString currentTimeZoneBiasSign_;
    QString currentTimeZoneBiasHrs_;
    QString currentTimeZoneBiasMins_;
    QString pressedSign_;
    bool formLoading_ = false;
};

}  // namespace corvane::ui
