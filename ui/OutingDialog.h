#pragma once

#include <QDialog>
#include <QStringList>

#include "journal/Outing.h"
#include "journal/OutingCsv.h"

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
// A place renamed takes the position and clock `findPlace` knows for the new
// name, or else waits for the user to give its position. OK is taken only
// for an outing the journal can hold.
class OutingDialog final : public QDialog {
    Q_OBJECT
public:
    // `outing` fills the fields: a new one carries the date and the current place.
    OutingDialog(const journal::Outing& outing, const QStringList& species, journal::PlaceFinder findPlace,
                 QWidget* parent = nullptr);

    journal::Outing Outing() const;

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceRenamed();

    journal::Outing original_;
    journal::PlaceFinder findPlace_;
    // The place the fields stand for: its clock goes with it.
    Site place_;
    // A renamed place that no list knows until the user gives its position.
    bool positionWanted_ = false;
    QDateEdit* date_;
    QTimeEdit* start_;
    QDoubleSpinBox* hours_;
    QSpinBox* catch_;
    QLineEdit* species_;
    QLineEdit* placeName_;
    QDoubleSpinBox* latitude_;
    QDoubleSpinBox* longitude_;
    QPlainTextEdit* notes_;
    QLabel* problem_;
};

}  // namespace corvane::ui
