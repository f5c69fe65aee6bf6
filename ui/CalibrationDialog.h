#pragma once

#include <QDialog>

#include "core/UserSettings.h"
#include "journal/JournalCalibration.h"

namespace corvane::ui {

// The phase settings the journal proposes beside the ones in force, and how
// many trips each day of each setting rests on, for the user to apply or
// leave.
class CalibrationDialog final : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(const PhaseSettings& current, const PhaseSettings& proposed, int outings,
                      const journal::SlotRates& days, QWidget* parent = nullptr);
};

}  // namespace corvane::ui
