/*
 * Shows the phase settings in force beside the proposed ones, with one row per principal phase and
 * the trip count behind each day of each phase; Apply accepts the dialog and Cancel rejects it, so
 * the caller decides what to do with the proposal.
 */
#include "ui/CalibrationDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "journal/JournalCalibration.h"
#include "ui/QtText.h"

namespace corvane::ui {

CalibrationDialog::CalibrationDialog(const PhaseSettings& current, const PhaseSettings& proposed, int outings,
                                     const journal::SlotRates& days, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Calibrate from my journal"));
    // tr pluralises %n from outings, and the minimum trip count then fills %1 through arg.
    auto* intro = new QLabel(tr("From the catch rate of your %n trip(s) on each day after each phase, measured "
                                "against your overall rate. Days with fewer than %1 trips keep their setting.",
                                nullptr, outings)
                                 .arg(journal::kSlotOutings),
                             this);
    intro->setWordWrap(true);
    auto* table = new QTableWidget(4, 3, this);
    table->setObjectName(QStringLiteral("settings"));
    table->setHorizontalHeaderLabels({tr("In force"), tr("Proposed"), tr("Trips on days 1 to 7")});
    table->setVerticalHeaderLabels({tr("Full Moon"), tr("Last Quarter"), tr("New Moon"), tr("First Quarter")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Pointers to members let one loop read the same field from both settings; their order must
    // match the row headings Full, Last, New, First.
    const std::string PhaseSettings::*phases[] = {&PhaseSettings::Full, &PhaseSettings::Last, &PhaseSettings::New,
                                                  &PhaseSettings::First};
    for (int row = 0; row < 4; ++row) {
        const std::string& now = current.*phases[row];
        const std::string& then = proposed.*phases[row];
        table->setItem(row, 0, new QTableWidgetItem(Q(now)));
        auto* item = new QTableWidgetItem(Q(then));
        // Bold marks the rows that applying the proposal would change.
        if (now != then) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        table->setItem(row, 1, item);
        QStringList trips;
        // days.Slots is indexed by row, so it must list the phases in the same order; each day's
        // outing count is joined with spaces, for example "3 0 5 2 1 0 4".
        for (const journal::SlotRate& slot : days.Slots[static_cast<std::size_t>(row)]) {
            trips << QString::number(slot.Rate.Outings);
        }
        table->setItem(row, 2, new QTableWidgetItem(trips.join(QStringLiteral(" "))));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("apply"));
    // A QDialogButtonBox Apply button does not emit accepted, so it is connected to accept
    // directly.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &CalibrationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CalibrationDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table);
    layout->addWidget(buttons);
    resize(620, 320);
}

}  // namespace corvane::ui
