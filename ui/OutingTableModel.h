#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "journal/Outing.h"

namespace corvane::ui {

// The journal's outings as table rows: date, start, hours, catch, species,
// place, notes.
class OutingTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Start, Hours, Catch, Species, Place, Notes, ColumnCount };
    // Numbers to order rows by: dates and times as minutes, without the texts
    // that a sort of many rows would otherwise build at every comparison.
    static constexpr int SortRole = Qt::UserRole;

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
