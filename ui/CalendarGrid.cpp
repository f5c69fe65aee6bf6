#include "ui/CalendarGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>


namespace corvane::ui {

namespace {

constexpr std::array<const char*, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr double kGap = 4.0;
constexpr double kRadius = 6.0;
constexpr int kColumns = 7;
constexpr int kRows = 6;

const QColor kCellFill(0xf1, 0xf6, 0xf1);
const QColor kEmptyCellFill(0xf7, 0xf8, 0xf8);
const QColor kSunkenFill(0xdc, 0xe6, 0xf6);
const QColor kSunkenEdge(0x5b, 0x7b, 0xb5);
const QColor kTodayRing(0x2f, 0x6f, 0xde);
const QColor kDayText(0x1f, 0x24, 0x30);
const QColor kHeadingText(0x6b, 0x72, 0x80);
const QColor kBarEdge(0x9a, 0xa3, 0xb1);
const QColor kFocusRing(0x1f, 0x24, 0x30);

}  // namespace

CalendarGrid::CalendarGrid(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
}

bool CalendarGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const Hit hit = HitAt(help->pos());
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
    KeepFocusOnADay();
    update();
}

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

void CalendarGrid::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left: step = -1; break;
        case Qt::Key_Right: step = 1; break;
        case Qt::Key_Up: step = -kColumns; break;
        case Qt::Key_Down: step = kColumns; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (HasDay(focusedCell_)) emit dayClicked(focusedCell_);
            return;
        default: QWidget::keyPressEvent(event); return;
    }
    // Within the month: the first and last days stop the arrows.
    if (HasDay(focusedCell_ + step)) {
        focusedCell_ += step;
        update();
    }
}

void CalendarGrid::focusInEvent(QFocusEvent* event) {
    KeepFocusOnADay();
    update();
    QWidget::focusInEvent(event);
}

void CalendarGrid::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void CalendarGrid::SinkOnly(int c) {
    for (int i = 1; i <= kCells; ++i) cells_[static_cast<std::size_t>(i)].sunken = i == c;
    update();
}

QSize CalendarGrid::sizeHint() const {
    const int unit = fontMetrics().height();
    return {kColumns * unit * 7 / 2, unit * 3 / 2 + kRows * unit * 3};
}

QSize CalendarGrid::minimumSizeHint() const {
    const int unit = fontMetrics().height();
    return {kColumns * unit * 2, unit * 2 + kRows * unit * 2};
}

double CalendarGrid::HeadingHeight() const { return fontMetrics().height() * 1.5; }

QRectF CalendarGrid::CellRect(int c) const {
    const double cellWidth = width() / static_cast<double>(kColumns);
    const double cellHeight = (height() - HeadingHeight()) / kRows;
    const int row = (c - 1) / kColumns;
    const int column = (c - 1) % kColumns;
    return QRectF(column * cellWidth, HeadingHeight() + row * cellHeight, cellWidth, cellHeight)
        .adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
}

QRectF CalendarGrid::BarRect(const QRectF& cell) const {
    const double barHeight = std::max(6.0, cell.height() * 0.2);
    const double inset = std::max(4.0, cell.width() * 0.1);
    return QRectF(cell.left() + inset, cell.bottom() - barHeight - inset * 0.6, cell.width() - 2 * inset, barHeight);
}

CalendarGrid::Hit CalendarGrid::HitAt(const QPointF& point) const {
    for (int c = 1; c <= kCells; ++c) {
        const QRectF cell = CellRect(c);
        if (!cell.contains(point)) continue;
        const QRectF bar = BarRect(cell).adjusted(-2, -2, 2, 2);
        return {c, bar.contains(point)};
    }
    return {};
}

void CalendarGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(kHeadingText);
    const double cellWidth = width() / static_cast<double>(kColumns);
    for (int column = 0; column < kColumns; ++column) {
        painter.drawText(QRectF(column * cellWidth, 0, cellWidth, HeadingHeight()), Qt::AlignCenter,
                         QString::fromLatin1(kWeekdays[static_cast<std::size_t>(column)]));
    }

    // Nothing but the headings until the first month arrives, so that the
    // window's first paint at start-up stays light.
    if (!hasMonth_) return;

    for (int c = 1; c <= kCells; ++c) {
        const DayCellView& view = cells_[static_cast<std::size_t>(c)];
        const QRectF cell = CellRect(c);
        const bool hasDay = !view.caption.isEmpty();

        painter.drawPixmap(cell.topLeft(),
                           Shape(cell.size(), kRadius, view.sunken ? kSunkenFill : (hasDay ? kCellFill : kEmptyCellFill),
                                 view.sunken ? QPen(kSunkenEdge, 1.5) : QPen(Qt::NoPen)));
        if (!hasDay) continue;

        const QRectF bar = BarRect(cell);
        const QRectF numberArea(cell.left(), cell.top(), cell.width(), bar.top() - cell.top());
        if (view.emphasised) {
            const double ring = std::min({numberArea.height() - 2, numberArea.width() - 4,
                                          fontMetrics().height() * 1.45});
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTodayRing);
            painter.drawEllipse(QRectF(0, 0, ring, ring).translated(numberArea.center() - QPointF(ring / 2, ring / 2)));
        }
        painter.setPen(view.emphasised ? QColor(Qt::white) : kDayText);
        painter.drawText(numberArea, Qt::AlignCenter, view.caption);

        painter.drawPixmap(bar.topLeft(), Shape(bar.size(), bar.height() / 2, view.bar, QPen(kBarEdge, 1.0)));
        if (c == focusedCell_ && hasFocus()) {
            painter.setPen(QPen(kFocusRing, 1.5, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(cell.adjusted(1.5, 1.5, -1.5, -1.5), kRadius, kRadius);
        }
        if (view.hasTrips) {
            // A small dot in the corner: the day's number stays readable.
            const double dot = std::max(3.0, numberArea.height() / 5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTodayRing);
            painter.drawEllipse(QRectF(numberArea.right() - dot * 2, numberArea.top() + dot, dot, dot));
        }
    }
}

const QPixmap& CalendarGrid::Shape(const QSizeF& size, double radius, const QColor& fill, const QPen& pen) const {
    const double ratio = devicePixelRatioF();
    const auto hundredths = [](double value) { return static_cast<qint64>(value * 100 + 0.5); };
    const ShapeKey key{hundredths(size.width()), hundredths(size.height()), hundredths(radius),
                       fill.rgba(), pen.style() == Qt::NoPen ? 0 : pen.color().rgba(), hundredths(pen.widthF()),
                       hundredths(ratio)};
    if (const auto found = shapes_.find(key); found != shapes_.end()) return found->second;

    QPixmap pixmap((size * ratio).toSize() + QSize(1, 1));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(fill);
    const double inset = pen.style() == Qt::NoPen ? 0.75 : pen.widthF() / 2 + 0.25;
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset), radius, radius);
    return shapes_.emplace(key, pixmap).first->second;
}

void CalendarGrid::resizeEvent(QResizeEvent* event) {
    shapes_.clear();
    QWidget::resizeEvent(event);
}

void CalendarGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const Hit hit = HitAt(event->position());
    if (hit.cell == 0) return;
    // The keys go on from the day clicked.
    if (HasDay(hit.cell)) {
        focusedCell_ = hit.cell;
        update();
    }
    if (hit.onBar) {
        emit barClicked(hit.cell);
    } else {
        emit dayClicked(hit.cell);
    }
}

void CalendarGrid::mouseMoveEvent(QMouseEvent* event) {
    const Hit hit = HitAt(event->position());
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

void CalendarGrid::leaveEvent(QEvent*) { hovered_ = {}; }

}  // namespace corvane::ui
