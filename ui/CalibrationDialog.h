#pragma once

#include <QDialog>

#include "core/UserSettings.h"

namespace corvane::ui {

// The phase settings the journal proposes beside the ones in force, for the
// user to apply or leave.
class CalibrationDialog final : public QDialog {
    Q_OBJECT
public:
    CalibrationDialog(const PhaseSettings& current, const PhaseSettings& proposed, int outings,
                      QWidget* parent = nullptr);
};

}  // namespace corvane::ui
