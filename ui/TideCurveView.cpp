#include "ui/TideCurveView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/DayAxis.h"

namespace corvane::ui {

namespace {

const QColor kBackground(0xf7, 0xfa, 0xfd);
const QColor kMajorShade(0xe0, 0x7a, 0x1f, 70);
const QColor kMinorShade(0xf2, 0xc2, 0x3a, 70);
const QColor kWater(0x1f, 0x5f, 0xa8);

void Shade(QPainter& p, const DayAxis& axis, const solunar::SolunarBar& bar, solunar::PeriodKind kind,
           const QRectF& plot, const QColor& colour) {
    if (!bar.Visible) return;
    const auto [x1, x2] = axis.XSpanOf(bar, kind);
    if (x2 > x1) p.fillRect(QRectF(x1, plot.top(), x2 - x1, plot.height()), colour);
}

}  // namespace

TideCurveView::TideCurveView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TideCurveView::ShowCurve(const solunar::TideCurve& curve) {
    curve_ = curve;
    update();
}

void TideCurveView::ShowPeriods(const solunar::SolunarPeriods& periods) {
    periods_ = periods;
    update();
}

QSize TideCurveView::sizeHint() const { return {DayAxis::PreferredWidth(fontMetrics()), fontMetrics().height() * 6}; }
QSize TideCurveView::minimumSizeHint() const { return {DayAxis::MinimumWidth(fontMetrics()), sizeHint().height()}; }

void TideCurveView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const DayAxis axis(rect(), metrics);
    const QRectF plot(axis.Left(), 1, axis.Right() - axis.Left(), height() - 2);
    p.fillRect(plot, kBackground);
    using solunar::PeriodKind;
    for (const solunar::SolunarBar* bar : {&periods_.MinorLine1, &periods_.MinorLine2}) {
        Shade(p, axis, *bar, PeriodKind::Minor, plot, kMinorShade);
    }
    for (const solunar::SolunarBar* bar : {&periods_.MajorLine1, &periods_.MajorLine2}) {
        Shade(p, axis, *bar, PeriodKind::Major, plot, kMajorShade);
    }
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    for (int hour = 6; hour < 24; hour += 6) {
        const double x = axis.XOfMinutes(hour * 60.0);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.setPen(QPen(QColor(0x88, 0x99, 0xaa), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    if (curve_.levels.size() < 2) return;

    const auto [low, high] = std::minmax_element(curve_.levels.begin(), curve_.levels.end(),
                                                 [](const auto& a, const auto& b) { return a.Value < b.Value; });
    const double margin = std::max((high->Value - low->Value) * 0.1, 0.05);
    const double top = high->Value + margin;
    const double bottom = low->Value - margin;
    const auto yOf = [&](double value) { return plot.top() + (top - value) / (top - bottom) * plot.height(); };

    QPainterPath line;
    for (const solunar::TideLevel& level : curve_.levels) {
        const QPointF point(axis.XOfMinutes(level.Minutes), yOf(level.Value));
        if (line.elementCount() == 0) {
            line.moveTo(point);
        } else {
            line.lineTo(point);
        }
    }
    QPainterPath water = line;
    water.lineTo(axis.XOfMinutes(curve_.levels.back().Minutes), plot.bottom());
    water.lineTo(axis.XOfMinutes(curve_.levels.front().Minutes), plot.bottom());
    water.closeSubpath();
    QColor fill = kWater;
    fill.setAlpha(45);
    p.fillPath(water, fill);
    if (curve_.Current && bottom < 0 && top > 0) {
        p.setPen(QPen(kWater, 1, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), yOf(0)), QPointF(plot.right(), yOf(0)));
    }
    p.setPen(QPen(kWater, 2));
    p.drawPath(line);

    const QString unit = curve_.Current ? tr("kn") : tr("m");
    p.setPen(palette().color(QPalette::WindowText));
    const QRectF labels = plot.adjusted(4, 2, -4, -2);
    p.drawText(labels, Qt::AlignLeft | Qt::AlignTop, QString::number(high->Value, 'f', 1) + QLatin1Char(' ') + unit);
    p.drawText(labels, Qt::AlignLeft | Qt::AlignBottom, QString::number(low->Value, 'f', 1) + QLatin1Char(' ') + unit);
}

}  // namespace corvane::ui
