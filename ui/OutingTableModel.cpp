/*
 * A flat table model over a vector of outings that SetOutings replaces whole. Each row is one
 * outing and columns follow the enum. SortRole gives numbers to sort by for date, start, hours and
 * catch.
 */
#include "ui/OutingTableModel.h"

#include "ui/QtText.h"

namespace corvane::ui {

void OutingTableModel::SetOutings(std::vector<journal::Outing> outings) {
    beginResetModel();
    outings_ = std::move(outings);
    endResetModel();
}

int OutingTableModel::rowCount(const QModelIndex& parent) const {
    // Child indexes have no rows, keeping the table flat.
    return parent.isValid() ? 0 : static_cast<int>(outings_.size());
}

int OutingTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant OutingTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the end give an empty value.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const journal::Outing& outing = OutingAt(index.row());
    if (role == Qt::TextAlignmentRole && (index.column() == Hours || index.column() == Catch)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == SortRole) {
        switch (index.column()) {
            case Date:
                // Minutes since the epoch: a day count of 20000 at 06:30 gives 20000 × 1440 + 390
                // = 28800390, so trips on one day order by start.
                return static_cast<qlonglong>(outing.Date.Days().time_since_epoch().count()) * 1440 +
                       outing.StartMinute;
            case Start: return outing.StartMinute;
            case Hours: return outing.Hours;
            case Catch: return outing.Catch;
            default: break;
        }
    }
    // SortRole for the text columns falls through to their text.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != SortRole) return {};
    switch (index.column()) {
        case Date: return Q(IsoDate(outing.Date));
        case Start: return Q(journal::StartTimeText(outing.StartMinute));
        case Hours: return outing.Hours;
        case Catch: return outing.Catch;
        case Species: return Q(outing.Species);
        case Place: return Q(outing.Place.Name);
        // The cell shows notes on one line with runs of whitespace collapsed; the tooltip keeps
        // them whole.
        case Notes: return role == Qt::DisplayRole ? Q(outing.Notes).simplified() : Q(outing.Notes);
        default: return {};
    }
}

QVariant OutingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Date: return tr("Date");
        case Start: return tr("Start");
        case Hours: return tr("Hours");
        case Catch: return tr("Catch");
        case Species: return tr("Species");
        case Place: return tr("Place");
        case Notes: return tr("Notes");
        default: return {};
    }
}

}  // namespace corvane::ui
