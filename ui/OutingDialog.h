#pragma once

#include <QDialog>
#include <QStringList>

#include "journal/Outing.h"

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTimeEdit;

namespace corvane::ui {

// Adds or edits one outing: date, start, hours, catch, species (completed
// from the species logged before), place with its position, and notes.
// OK is taken only for an outing the journal can hold.
class OutingDialog final : public QDialog {
    Q_OBJECT
public:
    // `outing` fills the fields: a new one carries the date and the current place.
    OutingDialog(const journal::Outing& outing, const QStringList& species, QWidget* parent = nullptr);

    journal::Outing Outing() const;

    void accept() override;

private:
    journal::Outing original_;
    QDateEdit* date_;
    QTimeEdit* start_;
    QDoubleSpinBox* hours_;
    QSpinBox* catch_;
    QLineEdit* species_;
    QLineEdit* place_;
    QDoubleSpinBox* latitude_;
    QDoubleSpinBox* longitude_;
    QPlainTextEdit* notes_;
    QLabel* problem_;
};

}  // namespace corvane::ui
