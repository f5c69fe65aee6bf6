/*
 * Presents the calendar grid as a 7 by 6 accessible table. Its cells are DayCellAccessible
 * objects, made on first request and registered with Qt. The table keeps their ids and deletes the
 * cells when it is destroyed. A cell stores nothing but the grid and its index; it asks the grid
 * for its name, rectangle, day and focus on each query. Cells are numbered from 0 here and from 1
 * on the grid's side, and Cell() converts between the two.
 */
#include "ui/accessibility/CalendarGridAccessible.h"

#include <QPointer>

#include "ui/CalendarGrid.h"

namespace corvane::ui {

namespace {

// Indexes map as row × 7 + column, so index 9 is row 1, column 2.
constexpr int kColumns = 7;
constexpr int kRows = 6;

// Day cell `index + 1` of the grid: the grid's own answers, read afresh.
class DayCellAccessible final : public QAccessibleInterface,
                                public QAccessibleTableCellInterface,
                                public QAccessibleActionInterface {
public:
    // The QPointer makes a cell that outlives its grid report itself invalid and answer every
    // query with empty values.
    DayCellAccessible(CalendarGrid* grid, int index) : grid_(grid), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isValid() const override { return grid_ != nullptr; }
    // A cell has no QObject of its own, so its window and parent come from the table's interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table()->window(); }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override {
        if (!grid_ || t != QAccessible::Name) return {};
        return grid_->CellName(Cell());
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The grid's rectangle is local to the grid, while accessibility wants screen coordinates.
    QRect rect() const override {
        if (!grid_) return {};
        const QRect local = grid_->CellRect(Cell()).toAlignedRect();
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }

    // A cell without a day is disabled and can be neither selected nor focused. A cell counts as
    // selected when it is the grid's focused cell, even if the grid lacks keyboard focus. Being
    // focused needs both.
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!grid_) return state;
        const bool hasDay = grid_->HasDay(Cell());
        state.readOnly = true;
        state.selectable = hasDay;
        state.focusable = hasDay;
        state.selected = hasDay && grid_->FocusedCell() == Cell();
        state.focused = hasDay && grid_->hasFocus() && grid_->FocusedCell() == Cell();
        state.active = state.focused;
        if (!hasDay) state.disabled = true;
        if (!grid_->isVisible()) state.invisible = true;
        return state;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index_ % kColumns; }
    int rowIndex() const override { return index_ / kColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The grid's interface is looked up through Qt, which asks the factory for it, so parent and
    // table agree.
    QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }

    // Cells without a day offer no actions.
    QStringList actionNames() const override {
        return grid_ && grid_->HasDay(Cell()) ? QStringList{pressAction(), setFocusAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (!grid_ || !grid_->HasDay(Cell())) return;
        if (action == pressAction()) grid_->ChooseCell(Cell());
        // Keyboard focus goes to the grid first, then the grid's focused cell moves to this one.
        if (action == setFocusAction()) {
            grid_->setFocus(Qt::OtherFocusReason);
            grid_->FocusCell(Cell());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // For example, index 0 is grid cell 1.
    int Cell() const { return index_ + 1; }

    QPointer<CalendarGrid> grid_;
    int index_;
};

}  // namespace

CalendarGridAccessible::CalendarGridAccessible(CalendarGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// Each registered cell is held in Qt's registry until deleted here. An id of 0 marks a cell never
// made.
CalendarGridAccessible::~CalendarGridAccessible() {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

CalendarGrid* CalendarGridAccessible::Grid() const { return static_cast<CalendarGrid*>(widget()); }

void* CalendarGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int CalendarGridAccessible::childCount() const { return CalendarGrid::kCells; }

QAccessibleInterface* CalendarGridAccessible::child(int index) const {
    if (index < 0 || index >= CalendarGrid::kCells) return nullptr;
    // The id is filled on first request, so later calls return the same interface. indexOfChild
    // relies on that when it compares pointers.
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new DayCellAccessible(Grid(), index));
    return QAccessible::accessibleInterface(id);
}

int CalendarGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < cellIds_.size(); ++i) {
        if (cellIds_[i] != 0 && QAccessible::accessibleInterface(cellIds_[i]) == child) return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* CalendarGridAccessible::childAt(int x, int y) const {
    // childAt receives screen coordinates. The first cell whose rectangle holds the point wins.
    const QPointF local = Grid()->mapFromGlobal(QPoint(x, y));
    for (int c = 1; c <= CalendarGrid::kCells; ++c) {
        if (Grid()->CellRect(c).contains(local)) return child(c - 1);
    }
    return nullptr;
}

QAccessibleInterface* CalendarGridAccessible::focusChild() const {
    const int focused = Grid()->FocusedCell();
    // There is no focus child unless the grid has keyboard focus and its focused cell holds a day.
    return Grid()->hasFocus() && Grid()->HasDay(focused) ? child(focused - 1) : nullptr;
}

QAccessibleInterface* CalendarGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    return child(row * kColumns + column);
}

int CalendarGridAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

// Making every cell is a side effect here. At most one cell can be selected, since selection
// follows the grid's focused cell.
QList<QAccessibleInterface*> CalendarGridAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int c = 1; c <= CalendarGrid::kCells; ++c) {
        QAccessibleInterface* cell = child(c - 1);
        if (cell->state().selected) cells << cell;
    }
    return cells;
}

QString CalendarGridAccessible::columnDescription(int column) const {
    // The column index goes to the grid as it is; the grid decides which weekday each column
    // shows.
    return Grid()->WeekdayName(column, QLocale::LongFormat);
}

QString CalendarGridAccessible::rowDescription(int) const { return {}; }

int CalendarGridAccessible::columnCount() const { return kColumns; }

int CalendarGridAccessible::rowCount() const { return kRows; }

}  // namespace corvane::ui
