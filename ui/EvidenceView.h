#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "journal/JournalStatistics.h"

class QLabel;
class QPushButton;

namespace corvane::ui {

class RateBars;

// What the journal says of the predictions: catch per hour by category of
// day and by solunar period with their 95 % intervals, the verdict, and the
// way to settings fitted to the user's own catches.
class EvidenceView final : public QWidget {
    Q_OBJECT
public:
    explicit EvidenceView(QWidget* parent = nullptr);

    // `fittedToTheseTrips`: the phase settings in force were calibrated from
    // these same trips, so the verdict cannot test them, and says so.
    void Show(const journal::JournalStatistics& statistics, const std::array<std::string, 4>& categoryNames,
              bool fittedToTheseTrips = false);
    // While the trips are set beside the predictions.
    void ShowWorking();

signals:
    void calibrateRequested();

private:
    RateBars* byCategory_;
    RateBars* byPeriod_;
    QLabel* totals_;
    QLabel* verdict_;
    QLabel* fitted_;
    QPushButton* calibrate_;
};

}  // namespace corvane::ui
