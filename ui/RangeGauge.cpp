/*
 * Draws the tidal-range dial: a round face with one tick per whole value, heavier ticks every
 * seventh, Spring and Neap labels, and a red needle at the stored value. SetValue clamps and
 * schedules a repaint, and paintEvent redraws everything from value_ and the palette.
 */
#include "ui/RangeGauge.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

#include "solunar/TideRange.h"

namespace corvane::ui {

namespace {

// Screen angle of a dial value: 0 at the top, going clockwise.
QPointF OnDial(const QPointF& centre, double radius, double value) {
    // With a span of 28, value 7 gives 7/28·360 − 90 = 0°, the right-hand point, and 21 gives
    // 180°, the left; screen y grows downward, so rising angles turn clockwise.
    const double angle = qDegreesToRadians(value / (solunar::kRangeGaugeMax - solunar::kRangeGaugeMin) * 360.0 - 90.0);
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace

RangeGauge::RangeGauge(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

void RangeGauge::SetValue(int value) {
    // Out-of-range values are pinned to the dial's ends rather than refused.
    value_ = std::clamp(value, solunar::kRangeGaugeMin, solunar::kRangeGaugeMax);
    update();
}

QSize RangeGauge::sizeHint() const {
    // Twice the width of "Spring" plus 16 px, so both labels fit across the dial; the fixed size
    // policy keeps the widget at this size.
    const int side = fontMetrics().horizontalAdvance(QStringLiteral("Spring")) * 2 + 16;
    return {side, side};
}

void RangeGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Four pixels under the smaller side keep the 1.5 px rim inside the widget.
    const double side = std::min(width(), height()) - 4;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = side / 2;

    // The palette's colours, so that dark and high-contrast themes read.
    const QColor ink = palette().color(QPalette::Text);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(centre, radius, radius);
    // Stops below the maximum, which maps to a full turn and would land on the top tick again.
    for (int value = solunar::kRangeGaugeMin; value < solunar::kRangeGaugeMax; ++value) {
        // Multiples of 7 are major ticks: thicker and starting further in.
        const bool major = value % 7 == 0;
        p.setPen(QPen(ink, major ? 2 : 1));
        p.drawLine(OnDial(centre, radius * (major ? 0.78 : 0.86), value), OnDial(centre, radius * 0.95, value));
    }
    p.setPen(ink);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    p.setFont(small);
    const QFontMetricsF metrics(small);
    const auto label = [&](double value, const QString& text) {
        // Under the dial's horizontal, clear of the needle's hub.
        const QPointF at = OnDial(centre, radius * 0.55, value) + QPointF(0, metrics.height() * 0.75);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        p.drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    };
    label(7, tr("Spring"));
    label(21, tr("Neap"));

    p.setPen(QPen(QColor(0xc0, 0x30, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, OnDial(centre, radius * 0.8, value_));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, 3.5, 3.5);
}

}  // namespace corvane::ui
