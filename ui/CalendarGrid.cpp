/*
 * Draws and runs the month grid of day cells (six rows of seven, numbered from 1 row by row) under
 * a row of weekday headings, using the DayCellView entries that SetCells stores. CellRect and
 * BarRect give the geometry that painting and HitAt share, so a press or hover maps to a cell and
 * to whether it lay on that cell's bar. That hit then emits the matching click or hover signal. A
 * focused cell, moved by arrows, Home and End, is kept on a day. Stepping past the month's days
 * emits stepPastMonth, and a pending nextFocusDay_ chooses the focus when the next month arrives.
 * Rounded shapes are cached as pixmaps, and the cache is cleared on resize. Accessibility events
 * name the cell as child c-1.
 */
#include "ui/CalendarGrid.h"

#include "ui/CategoryColors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>


namespace corvane::ui {

namespace {

// The gap between neighbouring cells; CellRect insets each cell by half of it on every side.
constexpr double kGap = 4.0;
constexpr double kRadius = 6.0;
constexpr int kColumns = 7;
constexpr int kRows = 6;

// `share` of `over` laid on `under`: the sunken day's tint keeps the
// palette's contrast with the day's text in light and dark themes alike.
QColor Blend(const QColor& under, const QColor& over, double share) {
    // Mixes each channel linearly; for example, a share of 0.22 keeps 78% of the underlying
    // colour.
    return QColor::fromRgbF(static_cast<float>(under.redF() * (1 - share) + over.redF() * share),
                            static_cast<float>(under.greenF() * (1 - share) + over.greenF() * share),
                            static_cast<float>(under.blueF() * (1 - share) + over.blueF() * share));
}

}  // namespace

CalendarGrid::CalendarGrid(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
}

bool CalendarGrid::event(QEvent* event) {
    // Only tool tips are handled here; every other event goes to QWidget.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const Hit hit = HitAt(help->pos());
    // A tip appears only over a day's bar, and only when barTip_ is set and returns text; the
    // bar's rect is given so the tip hides once the pointer leaves it.
    const QString tip = hit.onBar && HasDay(hit.cell) && barTip_ ? barTip_(hit.cell) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, BarRect(CellRect(hit.cell)).toRect());
    }
    return true;
}

void CalendarGrid::SetCells(const Cells& cells) {
    cells_ = cells;
    hasMonth_ = true;
    // After a month step, focus goes to the cell holding nextFocusDay_, or to the month's last day
    // when it lacks that day; for example, the 31st becomes the 30th of a 30-day month.
    if (nextFocusDay_ > 0) {
        int last = 0;
        for (int c = 1; c <= kCells; ++c) {
            if (!HasDay(c)) continue;
            last = c;
            if (Cell(c).day == nextFocusDay_) break;
        }
        focusedCell_ = last;
        // Cleared so that later SetCells calls leave the focused cell alone.
        nextFocusDay_ = 0;
    }
    // Moves focus off a cell that the new month left without a day.
    KeepFocusOnADay();
    update();
    // A new month: every cell's name changed, and the reader says the focused one.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // The focused cell is announced only while the grid has keyboard focus.
    if (hasFocus() && HasDay(focusedCell_)) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(focusedCell_ - 1);
        QAccessible::updateAccessibility(&focus);
    }
}

// Keeps the current day if there is one, else the first sunken day, else the first day; 0 when the
// month has no days.
void CalendarGrid::KeepFocusOnADay() {
    if (HasDay(focusedCell_)) return;
    focusedCell_ = 0;
    for (int c = 1; c <= kCells && focusedCell_ == 0; ++c) {
        if (HasDay(c) && Cell(c).sunken) focusedCell_ = c;
    }
    for (int c = 1; c <= kCells && focusedCell_ == 0; ++c) {
        if (HasDay(c)) focusedCell_ = c;
    }
}

// Column 0 is Sunday, matching the Sunday-first rows; columns 1 to 6 match Qt's Monday-to-Saturday
// numbers.
QString CalendarGrid::WeekdayName(int column, QLocale::FormatType format) const {
    // Qt counts Monday as 1 and Sunday as 7.
    return locale().standaloneDayName(column == 0 ? 7 : column, format);
}

void CalendarGrid::FocusCell(int c) {
    // The same cell or a cell without a day changes nothing and sends no events.
    if (c == focusedCell_ || !HasDay(c)) return;
    focusedCell_ = c;
    update();
    if (hasFocus()) {
        // The cells are the grid's children 0..41.
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(c - 1);
        QAccessible::updateAccessibility(&focus);
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(c - 1);
        QAccessible::updateAccessibility(&selection);
    }
}

// Reached from Enter, Return and Space; a cell without a day emits nothing.
void CalendarGrid::ChooseCell(int c) {
    if (!HasDay(c)) return;
    FocusCell(c);
    emit dayClicked(c);
}

void CalendarGrid::keyPressEvent(QKeyEvent* event) {
    // Any modifier other than the keypad's leaves the key to QWidget, so shortcuts still work.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Right: step = 1; break;
        // Up and Down move a whole week.
        case Qt::Key_Up: step = -kColumns; break;
        case Qt::Key_Down: step = kColumns; break;
        case Qt::Key_Home:
        case Qt::Key_End: {
            const bool first = event->key() == Qt::Key_Home;
            // Home searches forward from cell 1 and End backward from the last cell, to the first
            // and last day.
            for (int c = first ? 1 : kCells; c >= 1 && c <= kCells; c += first ? 1 : -1) {
                if (HasDay(c)) {
                    FocusCell(c);
                    break;
                }
            }
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            ChooseCell(focusedCell_);
            return;
        default: QWidget::keyPressEvent(event); return;
    }
    // A step onto a cell without a day emits stepPastMonth with that step: Right from the last day
    // emits +1, Down from the last week +7. Nothing is emitted when no day is focused.
    if (HasDay(focusedCell_ + step)) {
        FocusCell(focusedCell_ + step);
    } else if (HasDay(focusedCell_)) {
        emit stepPastMonth(step);
    }
}

void CalendarGrid::focusInEvent(QFocusEvent* event) {
    // The month may have changed while the grid lacked focus.
    KeepFocusOnADay();
    update();
    QWidget::focusInEvent(event);
}

// Repaints so the focus frame disappears.
void CalendarGrid::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void CalendarGrid::SinkOnly(int c) {
    // Only cell c stays sunken; a c outside the cells leaves none sunken.
    for (int i = 1; i <= kCells; ++i) cells_[static_cast<std::size_t>(i)].sunken = i == c;
    update();
    if (HasDay(c)) {
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(c - 1);
        QAccessible::updateAccessibility(&selection);
    }
}

QSize CalendarGrid::sizeHint() const {
    const int unit = fontMetrics().height();
    // 3.5 font heights per column, 3 per row, plus 1.5 for the headings; a font height of 16 gives
    // 392 by 312.
    return {kColumns * unit * 7 / 2, unit * 3 / 2 + kRows * unit * 3};
}

QSize CalendarGrid::minimumSizeHint() const {
    const int unit = fontMetrics().height();
    // Two font heights per column and row, plus 2 for the headings; a font height of 16 gives 224
    // by 224.
    return {kColumns * unit * 2, unit * 2 + kRows * unit * 2};
}

double CalendarGrid::HeadingHeight() const { return fontMetrics().height() * 1.5; }

QRectF CalendarGrid::CellRect(int c) const {
    const double cellWidth = width() / static_cast<double>(kColumns);
    // Six equal rows share the height below the headings.
    const double cellHeight = (height() - HeadingHeight()) / kRows;
    // Cell 1 is top-left; cell 9 is row 1, column 1.
    const int row = (c - 1) / kColumns;
    const int column = (c - 1) % kColumns;
    return QRectF(column * cellWidth, HeadingHeight() + row * cellHeight, cellWidth, cellHeight)
        .adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
}

QRectF CalendarGrid::BarRect(const QRectF& cell) const {
    // The bar is at least 6 pixels high with an inset of at least 4, and its bottom sits 0.6
    // insets above the cell's. A 60 by 50 cell gives a 48 by 10 bar, inset 6, with its bottom 3.6
    // above the cell's.
    const double barHeight = std::max(6.0, cell.height() * 0.2);
    const double inset = std::max(4.0, cell.width() * 0.1);
    return QRectF(cell.left() + inset, cell.bottom() - barHeight - inset * 0.6, cell.width() - 2 * inset, barHeight);
}

CalendarGrid::Hit CalendarGrid::HitAt(const QPointF& point) const {
    for (int c = 1; c <= kCells; ++c) {
        const QRectF cell = CellRect(c);
        if (!cell.contains(point)) continue;
        // The bar's hit area reaches 2 pixels beyond the drawn bar on every side.
        const QRectF bar = BarRect(cell).adjusted(-2, -2, 2, 2);
        return {c, bar.contains(point)};
    }
    // Gaps and headings hit no cell: cell 0.
    return {};
}

void CalendarGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The palette's colours, so that a dark or high-contrast theme stays
    // readable; only the bars take the categories' own colours.
    const QPalette& colors = palette();
    const QColor dayFill = colors.color(QPalette::Base);
    const QColor dayText = colors.color(QPalette::Text);
    const QColor highlight = colors.color(QPalette::Highlight);

    painter.setPen(colors.color(QPalette::WindowText));
    const double cellWidth = width() / static_cast<double>(kColumns);
    // Short names where the long ones do not fit, as in narrow languages.
    const QLocale::FormatType headingFormat =
        fontMetrics().horizontalAdvance(WeekdayName(3, QLocale::ShortFormat)) < cellWidth - kGap ? QLocale::ShortFormat
                                                                                               : QLocale::NarrowFormat;
    for (int column = 0; column < kColumns; ++column) {
        painter.drawText(QRectF(column * cellWidth, 0, cellWidth, HeadingHeight()), Qt::AlignCenter,
                         WeekdayName(column, headingFormat));
    }

    // Nothing but the headings until the first month arrives, so that the
    // window's first paint at start-up stays light.
    if (!hasMonth_) return;

    for (int c = 1; c <= kCells; ++c) {
        const DayCellView& view = cells_[static_cast<std::size_t>(c)];
        const QRectF cell = CellRect(c);
        const bool hasDay = view.day > 0;

        // Sunken days take 22% highlight over the base colour, and cells without a day take the
        // window colour.
        const QColor fill = view.sunken ? Blend(dayFill, highlight, 0.22) : (hasDay ? dayFill : colors.color(QPalette::Window));
        painter.drawPixmap(cell.topLeft(), Shape(cell.size(), kRadius, fill,
                                                 view.sunken ? QPen(highlight, 2.0) : QPen(colors.color(QPalette::Mid), 1.0)));
        if (!hasDay) continue;

        const QRectF bar = BarRect(cell);
        const QRectF numberArea(cell.left(), cell.top(), cell.width(), bar.top() - cell.top());
        if (view.emphasised) {
            // The circle fits the number area less small margins, at most 1.45 font heights
            // across.
            const double ring = std::min({numberArea.height() - 2, numberArea.width() - 4,
                                          fontMetrics().height() * 1.45});
            painter.setPen(Qt::NoPen);
            painter.setBrush(highlight);
            painter.drawEllipse(QRectF(0, 0, ring, ring).translated(numberArea.center() - QPointF(ring / 2, ring / 2)));
        }
        painter.setPen(view.emphasised ? colors.color(QPalette::HighlightedText) : dayText);
        painter.drawText(numberArea, Qt::AlignCenter, view.caption);

        painter.drawPixmap(bar.topLeft(), Shape(bar.size(), bar.height() / 2, view.bar, QPen(dayText, 1.0)));
        if (!view.letter.isEmpty()) {
            QFont small = font();
            small.setPointSizeF(small.pointSizeF() * 0.7);
            small.setBold(true);
            painter.setFont(small);
            painter.setPen(InkOn(view.bar));
            painter.drawText(bar, Qt::AlignCenter, view.letter);
            // Restores the widget's font for the next cell's number.
            painter.setFont(font());
        }
        if (c == focusedCell_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = cell.adjusted(1, 1, -1, -1).toRect();
            focus.backgroundColor = fill;
            // Always shown, not only after a key: the grid is worked by the keys.
            focus.state |= QStyle::State_KeyboardFocusChange;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            // The style's frame can be faint; a dashed ring in the text colour always reads.
            painter.setPen(QPen(dayText, 1.5, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(cell.adjusted(2.5, 2.5, -2.5, -2.5), kRadius, kRadius);
        }
        if (view.hasTrips) {
            // A small dot in the corner: the day's number stays readable.
            const double dot = std::max(3.0, numberArea.height() / 5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(highlight);
            painter.drawEllipse(QRectF(numberArea.right() - dot * 2, numberArea.top() + dot, dot, dot));
        }
    }
}

const QPixmap& CalendarGrid::Shape(const QSizeF& size, double radius, const QColor& fill, const QPen& pen) const {
    const double ratio = devicePixelRatioF();
    // Keys round to hundredths so near-equal sizes share a pixmap; 51.428 becomes 5143.
    const auto hundredths = [](double value) { return static_cast<qint64>(value * 100 + 0.5); };
    const ShapeKey key{hundredths(size.width()), hundredths(size.height()), hundredths(radius),
                       fill.rgba(), pen.style() == Qt::NoPen ? 0 : pen.color().rgba(), hundredths(pen.widthF()),
                       hundredths(ratio)};
    if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;

    // The size in device pixels plus one spare pixel each way, so the pixmap is drawn sharp at the
    // screen's ratio.
    QPixmap pixmap((size * ratio).toSize() + QSize(1, 1));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(fill);
    // An inset of half the pen width keeps the stroke inside the pixmap; without a pen it is 0.75.
    const double inset = pen.style() == Qt::NoPen ? 0.75 : pen.widthF() / 2 + 0.25;
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset), radius, radius);
    // The returned reference lives in shapes_ until the next resize clears it.
    return shapes_.emplace(key, pixmap).first->second;
}

void CalendarGrid::resizeEvent(QResizeEvent* event) {
    // Every cell and bar size changes with the widget, so the cached shapes no longer fit.
    shapes_.clear();
    QWidget::resizeEvent(event);
}

void CalendarGrid::mousePressEvent(QMouseEvent* event) {
    // Other buttons do nothing.
    if (event->button() != Qt::LeftButton) return;
    const Hit hit = HitAt(event->position());
    if (hit.cell == 0) return;
    // The keys go on from the day clicked.
    FocusCell(hit.cell);
    if (hit.onBar) {
        emit barClicked(hit.cell);
    } else {
        emit dayClicked(hit.cell);
    }
}

void CalendarGrid::mouseMoveEvent(QMouseEvent* event) {
    const Hit hit = HitAt(event->position());
    // Signals only when the cell or the bar part changes, not on every move.
    if (hit.cell == hovered_.cell && hit.onBar == hovered_.onBar) return;
    hovered_ = hit;
    if (hit.cell == 0) {
        emit backgroundHovered();
    } else if (hit.onBar) {
        emit barHovered(hit.cell);
    } else {
        emit dayHovered(hit.cell);
    }
}

// Cleared so that coming back in over the same spot signals again.
void CalendarGrid::leaveEvent(QEvent*) { hovered_ = {}; }

}  // namespace corvane::ui
