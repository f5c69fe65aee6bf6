#pragma once

#include <QWidget>

#include "core/SettingsModel.h"
#include "solunar/SolunarTimeStepping.h"

class QLabel;
class QPushButton;

namespace corvane::ui {

class Desktop;

// The "Solunar Time" window: an hour and a minute that the Sun and Moon
// window uses instead of the clock while this window is open. It opens on
// the clock's current hour and minute; OK closes it.
class SolunarTimeWindow final : public QWidget {
    Q_OBJECT
public:
    SolunarTimeWindow(SettingsModel& settings, const Desktop& desktop, QWidget* parent = nullptr);

    solunar::SolunarClock Clock() const { return clock_; }
    // The arrows: one hour or one minute later (Up) or earlier (Down).
    void StepHour(solunar::Step step);
    void StepMinute(solunar::Step step);

signals:
    // After every step: the Sun and Moon window shows the new time.
    void timeChanged();
    // The pointer moved over this window (the Sun and Moon window clears its description).
    void pointerMoved();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowClock();

    SettingsModel& settings_;
    const Desktop& desktop_;
    solunar::SolunarClock clock_;

    QLabel* hours_ = nullptr;
    QLabel* minutes_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace corvane::ui
