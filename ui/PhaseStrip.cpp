/*
 * Draws up to five phase slots side by side, each a moon picture with a rounded day panel and an
 * optional timing mark, and reports which slot the pointer is over. SetSlots replaces every slot
 * and repaints. Mouse moves emit slotHovered or backgroundHovered, and ShowTimeOf picks the one
 * slot whose time is written under its picture. Every size comes from the font height, so the
 * strip grows with the font, and each slot's tooltip is its SlotText.
 */
#include "ui/PhaseStrip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace corvane::ui {

namespace {


// Proportions of the font height.
constexpr double kTopRow = 0.2;
// With a font height of 20 px these give a 4 px top row, a 29 px picture, a 3 px gap and a 22 px
// time row, so the time runs from y 36 to 58.
constexpr double kMoonSide = 1.45;
constexpr double kTimeGap = 0.15;
constexpr double kTimeHeight = 1.1;

}  // namespace

// Mouse tracking sends moves with no button held, so hovering alone changes the slot.
PhaseStrip::PhaseStrip(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PhaseStrip::SetSlots(const Slots& views) {
    slots_ = views;
    update();
}

void PhaseStrip::ShowTimeOf(int j) {
    // Asking again for the slot already shown costs no repaint.
    if (shownTime_ == j) return;
    shownTime_ = j;
    update();
}

QSize PhaseStrip::sizeHint() const {
    // Four font heights a slot: at 20 px that is 400 px wide, and 58 + 4 = 62 px high.
    const int unit = fontMetrics().height();
    // Tall enough for the time under the pictures.
    return {kSlots * unit * 4, static_cast<int>(std::ceil(TimeRect(1).bottom() + unit * kTopRow))};
}

QSize PhaseStrip::minimumSizeHint() const { return sizeHint(); }

QRectF PhaseStrip::SlotRect(int j) const {
    // Each slot is a fifth of the width and the full height; at 400 px, slot 3 spans x 160 to 240.
    const double slotWidth = width() / static_cast<double>(kSlots);
    return QRectF((j - 1) * slotWidth, 0, slotWidth, height());
}

QRectF PhaseStrip::TimeRect(int j) const {
    const double unit = fontMetrics().height();
    const double slotWidth = width() / static_cast<double>(kSlots);
    return QRectF((j - 1) * slotWidth, unit * (kTopRow + kMoonSide + kTimeGap), slotWidth, unit * kTimeHeight);
}

int PhaseStrip::SlotAt(const QPointF& point) const {
    // The first slot containing the point wins; 0 when none does.
    for (int j = 1; j <= kSlots; ++j) {
        if (SlotRect(j).contains(point)) return j;
    }
    return 0;
}

void PhaseStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = fontMetrics().height();
    const double moonSide = unit * kMoonSide;
    const double topRow = unit * kTopRow;

    for (int j = 1; j <= kSlots; ++j) {
        const PhaseSlotView& view = slots_[static_cast<std::size_t>(j)];
        // A slot with neither day nor picture draws nothing, not even its panel.
        if (view.dayText.isEmpty() && view.picture == report::MoonPicture::None) continue;
        const QRectF slot = SlotRect(j);
        const double panelWidth = unit * 1.7;
        const double rowWidth = moonSide + unit * 0.3 + panelWidth;
        // Picture, gap and panel are centred as one row: at 20 px that row is 29 + 6 + 34 = 69 px,
        // so in an 80 px slot it starts 5.5 px in.
        const double left = slot.center().x() - rowWidth / 2;

        report::PaintMoonPicture(painter, QRectF(left, topRow, moonSide, moonSide), view.picture);

        // The 1.2-unit panel is centred on the picture's height: at 20 px it is 24 px tall and
        // starts at y 6.5.
        const QRectF panel(left + moonSide + unit * 0.3, topRow + (moonSide - unit * 1.2) / 2, panelWidth, unit * 1.2);
        // The palette's colours, so that dark and high-contrast themes read.
        const bool today = view.today && !view.afterMonth;
        painter.setPen(QPen(palette().color(QPalette::Mid), 1.0));
        painter.setBrush(palette().color(today ? QPalette::Highlight : QPalette::Base));
        // A radius of half the height rounds the ends fully.
        painter.drawRoundedRect(panel, panel.height() / 2, panel.height() / 2);
        painter.setPen(palette().color(view.afterMonth ? QPalette::Disabled : QPalette::Active,
                                       today ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(panel, Qt::AlignCenter, view.dayText);

        if (!view.timingMark.isEmpty()) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRectF(panel.right() + 1, panel.top(), unit * 0.8, panel.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, view.timingMark);
        }
        // Only the slot chosen by ShowTimeOf writes its time.
        if (shownTime_ == j) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(TimeRect(j), Qt::AlignCenter, view.timeText);
        }
    }
}

void PhaseStrip::mouseMoveEvent(QMouseEvent* event) {
    const int j = SlotAt(event->position());
    // Signals fire only when the slot under the pointer changes.
    if (j == hovered_) return;
    hovered_ = j;
    if (j == 0) {
        emit backgroundHovered();
    } else {
        emit slotHovered(j);
    }
}

// Clearing without a signal makes re-entering the same slot signal again; the shown time stays.
void PhaseStrip::leaveEvent(QEvent*) { hovered_ = 0; }

bool PhaseStrip::event(QEvent* event) {
    // Only tooltip events are handled here; the rest go to QWidget.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int j = SlotAt(help->pos());
    const QString text = SlotText(j);
    // Empty text hides any tooltip; otherwise the tooltip is bound to the slot's rectangle so it
    // goes when the pointer leaves that slot.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this, SlotRect(j).toRect());
    }
    return true;
}

QString PhaseStrip::SlotText(int j) const {
    // Out-of-range numbers and slots without a phase name give no text, which event() takes as no
    // tooltip.
    if (j < 1 || j > kSlots) return {};
    const PhaseSlotView& view = slots_[static_cast<std::size_t>(j)];
    if (view.phaseName.isEmpty()) return {};
    return tr("%1, %2 at %3").arg(view.phaseName, view.dayText, view.timeText);
}

}  // namespace corvane::ui
