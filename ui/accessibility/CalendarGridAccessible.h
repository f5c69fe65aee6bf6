#pragma once

#include <QAccessibleWidget>
#include <array>

namespace corvane::ui {

class CalendarGrid;

// The day grid as a table of six weeks by seven days, Sunday first. Each
// cell is named with its date, category and phase; the day the keys are on
// is the table's current and selected cell.
class CalendarGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CalendarGridAccessible(CalendarGrid* grid);
    ~CalendarGridAccessible() override;

    CalendarGrid* Grid() const;
    void* interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Cells by index 0..41 (cell 1..42 of the grid), made when first asked for.
    mutable std::array<QAccessible::Id, 42> cellIds_{};
};

}  // namespace corvane::ui
