/*
 * Paints the day's tide curve over real time, with the solunar periods shaded beneath it.
 * ShowCurve and ShowPeriods keep copies and ask for a repaint. paintEvent draws the background,
 * shades, six-hourly lines, clock-change marks and frame, then, given two or more levels, the
 * filled curve and its labels. RealTimeAxis turns the clock-based positions of DayAxis into x on a
 * plot as wide as the curve's real day.
 */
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

// Real time across the plot: a day the clocks change lasts 23 or 25 hours.
class RealTimeAxis {
public:
    RealTimeAxis(const DayAxis& axis, const solunar::TideCurve& curve) : axis_(axis), curve_(curve) {}

    double XOfRealMinutes(double minutes) const {
        // Scales by the day's real length, at least 1 so a zero DayMinutes does not divide by
        // zero; on a 1500-minute day minute 750 lands midway.
        return axis_.Left() + minutes / std::max(curve_.DayMinutes, 1) * (axis_.Right() - axis_.Left());
    }
    // A clock reading's real minutes after the day's first instant: the
    // readings after a change are the clocks moved by it.
    double RealOfClockMinutes(double clock) const {
        double real = clock;
        // shifted holds the clock change made before each shift, so readBefore is the reading
        // shown at that shift. Readings past a skipped hour move back by it and a repeated hour
        // keeps its first instant: forward 60 at real minute 120 maps clock 180 to 120; back 60 at
        // 120 maps clock 150 to 210 and clock 90 to 90.
        int shifted = 0;
        for (const solunar::ClockShift& shift : curve_.Shifts) {
            const int readBefore = shift.RealMinute + shifted;
            if (clock >= readBefore + std::max(0, shift.ShiftMinutes)) real -= shift.ShiftMinutes;
            shifted += shift.ShiftMinutes;
        }
        return real;
    }
    double XOfClockX(double x) const {
        const double width = axis_.Right() - axis_.Left();
        // DayAxis places clock times over kMinutesPerDay, so x becomes a clock reading first and
        // is then placed in real time.
        return XOfRealMinutes(RealOfClockMinutes((x - axis_.Left()) / width * solunar::kMinutesPerDay));
    }

private:
    const DayAxis& axis_;
    const solunar::TideCurve& curve_;
};

void Shade(QPainter& p, const DayAxis& axis, const RealTimeAxis& real, const solunar::SolunarBar& bar,
           solunar::PeriodKind kind, const QRectF& plot, const QColor& colour) {
    if (!bar.Visible) return;
    const auto [clockX1, clockX2] = axis.XSpanOf(bar, kind);
    // Clamped to the plot; an invisible bar, or one with no width left after clamping, draws
    // nothing.
    const double x1 = std::max(real.XOfClockX(clockX1), plot.left());
    const double x2 = std::min(real.XOfClockX(clockX2), plot.right());
    if (x2 > x1) p.fillRect(QRectF(x1, plot.top(), x2 - x1, plot.height()), colour);
}

QString ClockText(int minutes) {
    // Wraps any minute count into one day, so on a 1440-minute day -30 reads as 23:30 and 1500 as
    // 01:00.
    const int wrapped = ((minutes % solunar::kMinutesPerDay) + solunar::kMinutesPerDay) % solunar::kMinutesPerDay;
    const QChar zero = QLatin1Char('0');
    return QStringLiteral("%1:%2").arg(wrapped / 60, 2, 10, zero).arg(wrapped % 60, 2, 10, zero);
}

// The hour the clocks skip or read twice, marked where it falls.
void MarkShifts(QPainter& p, const RealTimeAxis& real, const solunar::TideCurve& curve, const QRectF& plot,
                const QColor& text) {
    // Accumulated as in RealOfClockMinutes, so each label gives the readings the clocks show
    // around its own shift.
    int shifted = 0;
    for (const solunar::ClockShift& shift : curve.Shifts) {
        const int readBefore = shift.RealMinute + shifted;
        shifted += shift.ShiftMinutes;
        const double x = real.XOfRealMinutes(shift.RealMinute);
        QString label;
        // Back 60 at a reading of 02:00 labels "01:00-02:00 again"; forward 60 at 02:00 labels
        // "02:00-03:00 skipped", an hour with no real span to shade.
        if (shift.ShiftMinutes < 0) {
            // Read again after the change: shaded over its real span.
            const double x2 = real.XOfRealMinutes(shift.RealMinute - shift.ShiftMinutes);
            p.fillRect(QRectF(x, plot.top(), x2 - x, plot.height()), QColor(0x80, 0x80, 0x80, 40));
            label = QObject::tr("%1-%2 again").arg(ClockText(readBefore + shift.ShiftMinutes), ClockText(readBefore));
        } else {
            label = QObject::tr("%1-%2 skipped").arg(ClockText(readBefore), ClockText(readBefore + shift.ShiftMinutes));
        }
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1, Qt::DashLine));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(text);
        p.drawText(QRectF(x + 3, plot.top() + 2, plot.right() - x - 3, plot.height() - 4),
                   Qt::AlignLeft | Qt::AlignBottom, label);
    }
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
    const RealTimeAxis real(axis, curve_);
    const QRectF plot(axis.Left(), 1, axis.Right() - axis.Left(), height() - 2);
    p.fillRect(plot, kBackground);
    using solunar::PeriodKind;
    // Minor shades go down first so the major ones paint over them.
    for (const solunar::SolunarBar* bar : {&periods_.MinorLine1, &periods_.MinorLine2}) {
        Shade(p, axis, real, *bar, PeriodKind::Minor, plot, kMinorShade);
    }
    for (const solunar::SolunarBar* bar : {&periods_.MajorLine1, &periods_.MajorLine2}) {
        Shade(p, axis, real, *bar, PeriodKind::Major, plot, kMajorShade);
    }
    p.setPen(QPen(QColor(0, 0, 0, 30), 1));
    // Lines at the clock readings 06:00, 12:00 and 18:00, placed where those readings fall in real
    // time.
    for (int hour = 6; hour < 24; hour += 6) {
        const double x = real.XOfRealMinutes(real.RealOfClockMinutes(hour * 60.0));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    MarkShifts(p, real, curve_, plot, palette().color(QPalette::WindowText));
    p.setPen(QPen(QColor(0x88, 0x99, 0xaa), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    // With fewer than two levels there is no line to draw, so only the shading, marks and frame
    // show.
    if (curve_.levels.size() < 2) return;

    const auto [low, high] = std::minmax_element(curve_.levels.begin(), curve_.levels.end(),
                                                 [](const auto& a, const auto& b) { return a.Value < b.Value; });
    // Ten percent of the range above and below, at least 0.05 so a flat curve still has top above
    // bottom: levels 0.4 to 2.4 give margin 0.2, top 2.6, bottom 0.2.
    const double margin = std::max((high->Value - low->Value) * 0.1, 0.05);
    const double top = high->Value + margin;
    const double bottom = low->Value - margin;
    const auto yOf = [&](double value) { return plot.top() + (top - value) / (top - bottom) * plot.height(); };

    QPainterPath line;
    for (const solunar::TideLevel& level : curve_.levels) {
        const QPointF point(real.XOfRealMinutes(level.Minutes), yOf(level.Value));
        if (line.elementCount() == 0) {
            line.moveTo(point);
        } else {
            line.lineTo(point);
        }
    }
    // The curve closed down to the plot's bottom under its first and last points, filled faintly
    // as water.
    QPainterPath water = line;
    water.lineTo(real.XOfRealMinutes(curve_.levels.back().Minutes), plot.bottom());
    water.lineTo(real.XOfRealMinutes(curve_.levels.front().Minutes), plot.bottom());
    water.closeSubpath();
    QColor fill = kWater;
    fill.setAlpha(45);
    p.fillPath(water, fill);
    // For currents only, a dashed line at zero, drawn only when zero lies between bottom and top.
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
