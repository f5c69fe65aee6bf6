#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "journal/Outing.h"

namespace corvane::ui {

// The journal's outings as table rows: date, start, hours, catch, species,
// place, notes. Numbers stay numbers under the display role so that a sort
// proxy orders them by value.
class OutingTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Start, Hours, Catch, Species, Place, Notes, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void SetOutings(std::vector<journal::Outing> outings);
    const std::vector<journal::Outing>& Outings() const { return outings_; }
    const journal::Outing& OutingAt(int row) const { return outings_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<journal::Outing> outings_;
};

}  // namespace corvane::ui
