#pragma once

#include <QColor>
#include <QLocale>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

namespace corvane::ui {

// What one of the 42 day cells shows: its day number, the emphasis and
// sunken bevel of today's or the selected day, and its prediction bar.
struct DayCellView {
    int day = 0;  // of the month, 0 for a cell without one
    QString caption;
    bool emphasised = false;
    bool sunken = false;
    QColor bar;
    QString letter;         // the category's letter on the bar, when asked for
    bool hasTrips = false;  // a trip of the journal falls on the day
};

// The weekday headings and six weeks of day cells, Sunday first, painted in
// one widget so that a month redraw is a single repaint. Cells are numbered
// 1..42 as the calendar's rules count them.
class CalendarGrid final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 42;
    using Cells = std::array<DayCellView, kCells + 1>;  // [0] unused

    explicit CalendarGrid(QWidget* parent = nullptr);

    void SetCells(const Cells& cells);
    const DayCellView& Cell(int c) const { return cells_[static_cast<std::size_t>(c)]; }
    // Flattens every cell and sinks cell c (0: none).
    void SinkOnly(int c);
    // The day cell the keys act on: ringed while the grid has the focus,
    // moved by the arrows, opened by Enter as a click would.
    int FocusedCell() const { return focusedCell_; }
    // The day of the month that takes the keys when the next month arrives
    // (the month's last day when it has fewer).
    void FocusDayOfNextMonth(int day) { nextFocusDay_ = day; }
    // Puts the keys on day cell c; a cell without a day is passed over.
    void FocusCell(int c);
    // Day cell c chosen as by a click or Enter.
    void ChooseCell(int c);
    bool HasDay(int c) const { return c >= 1 && c <= kCells && Cell(c).day > 0; }
    // What a screen reader says for a cell: its date, category and phase.
    using CellNamer = std::function<QString(int cell)>;
    void SetCellName(CellNamer cellName) { cellName_ = std::move(cellName); }
    QString CellName(int c) const { return HasDay(c) && cellName_ ? cellName_(c) : QString(); }
    QRectF CellRect(int c) const;
    // The weekday heading of a column, 0 = Sunday, in the window's language.
    QString WeekdayName(int column, QLocale::FormatType format) const;
    // The tooltip of the bar of a cell: the compact window's key.
    using BarTip = std::function<QString(int cell)>;
    void SetBarTip(BarTip barTip) { barTip_ = std::move(barTip); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Also sent by Enter or Space on the focused cell.
    void dayClicked(int cell);
    // An arrow went past the month's first or last day by `days`.
    void stepPastMonth(int days);
    void barClicked(int cell);
    void dayHovered(int cell);
    void barHovered(int cell);
    void backgroundHovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Hit {
        int cell = 0;
        bool onBar = false;
    };
    Hit HitAt(const QPointF& point) const;
    // Keeps the focused cell on a day: the sunken one, else the first.
    void KeepFocusOnADay();
    QRectF BarRect(const QRectF& cell) const;
    double HeadingHeight() const;
    // Rounded shapes are rasterised once per size and colour, then blitted:
    // a month has 42 cells and up to 31 bars but only a few distinct looks.
    const QPixmap& Shape(const QSizeF& size, double radius, const QColor& fill, const QPen& pen) const;

    Cells cells_;
    bool hasMonth_ = false;
    using ShapeKey = std::array<qint64, 7>;  // size, radius, fill, pen colour and width, pixel ratio
    mutable std::map<ShapeKey, QPixmap> shapes_;
    Hit hovered_;
    int focusedCell_ = 0;
    int nextFocusDay_ = 0;
    BarTip barTip_;
    CellNamer cellName_;
};

}  // namespace corvane::ui
