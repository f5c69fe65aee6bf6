/*
 * Paints the activity bar from the periods and sun marks that Show stores, and Show only stores
 * them and asks for a repaint. The drawing has several layers: a rounded night bar, the daylight
 * span, major and minor periods on two rows, the sunrise and sunset lines, and the hour scale
 * below. A DayAxis built from the widget's rectangle maps twips and minutes to x positions, so
 * bars, marks and scale share one axis.
 */
#include "ui/ActivityBar.h"

#include <QPainter>

#include "ui/DayAxis.h"

namespace corvane::ui {

namespace {

const QColor kNight(0x2b, 0x35, 0x4a);
const QColor kDay(0x9c, 0xc3, 0xe6);
const QColor kMajor(0xe0, 0x7a, 0x1f);
const QColor kMinor(0xf2, 0xc2, 0x3a);
const QColor kSunMark(0xff, 0xee, 0x88);

void DrawBar(QPainter& p, const DayAxis& axis, const solunar::SolunarBar& bar, solunar::PeriodKind kind, double top,
             double height, const QColor& colour) {
    // Hidden bars, and spans that come out with no width, draw nothing.
    if (!bar.Visible) return;
    const auto [x1, x2] = axis.XSpanOf(bar, kind);
    if (x2 <= x1) return;
    p.setPen(colour.darker(130));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(x1, top, x2 - x1, height), 3, 3);
}

}  // namespace

ActivityBar::ActivityBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ActivityBar::Show(const solunar::SolunarPeriods& periods, int sunRise, int sunSet) {
    periods_ = periods;
    sunRise_ = sunRise;
    sunSet_ = sunSet;
    update();
}

QSize ActivityBar::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // Five text lines high: the scale takes about one line and the bar the rest.
    return {DayAxis::PreferredWidth(metrics), metrics.height() * 5};
}

QSize ActivityBar::minimumSizeHint() const { return {DayAxis::MinimumWidth(fontMetrics()), sizeHint().height()}; }

void ActivityBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const DayAxis axis(rect(), metrics);
    const double scaleHeight = metrics.height() + 6;
    // The bar runs from y=1 down to just above the scale; for example, a font height of 15 gives a
    // 75-pixel widget, a 21-pixel scale and a 52-pixel bar.
    const QRectF bar(axis.Left(), 1, axis.Right() - axis.Left(), height() - scaleHeight - 2);

    p.setPen(Qt::NoPen);
    p.setBrush(kNight);
    p.drawRoundedRect(bar, 4, 4);
    // Daylight is drawn only when both marks are set and sunrise comes first; otherwise the whole
    // bar stays night.
    if (sunRise_ > 0 && sunSet_ > 0 && sunSet_ > sunRise_) {
        p.setBrush(kDay);
        p.drawRect(QRectF(axis.XOfTwips(sunRise_), bar.top(), axis.XOfTwips(sunSet_) - axis.XOfTwips(sunRise_),
                          bar.height()));
    }

    // Five rows: majors start 0.7 row down and minors 2.7, each 1.6 rows tall. With a 52-pixel bar
    // (10.4 per row), majors span 7.3 to 23.9 and minors 28.1 to 44.7 below the bar's top. Both
    // lines of a kind share their row.
    const double row = bar.height() / 5;
    DrawBar(p, axis, periods_.MajorLine1, solunar::PeriodKind::Major, bar.top() + row * 0.7, row * 1.6, kMajor);
    DrawBar(p, axis, periods_.MajorLine2, solunar::PeriodKind::Major, bar.top() + row * 0.7, row * 1.6, kMajor);
    DrawBar(p, axis, periods_.MinorLine1, solunar::PeriodKind::Minor, bar.top() + row * 2.7, row * 1.6, kMinor);
    DrawBar(p, axis, periods_.MinorLine2, solunar::PeriodKind::Minor, bar.top() + row * 2.7, row * 1.6, kMinor);

    p.setPen(QPen(kSunMark, 2));
    // A zero mark draws no line, even when the other mark shows.
    for (const int mark : {sunRise_, sunSet_}) {
        if (mark > 0) p.drawLine(QPointF(axis.XOfTwips(mark), bar.top()), QPointF(axis.XOfTwips(mark), bar.bottom()));
    }

    // The hour scale: a tick each hour, a number every hour there is room for.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("00 "));
    // Numbers every hour when a 24th of the axis fits "00 ", else every second hour; for example,
    // a 480-pixel axis gives 20 pixels per hour, so a 25-pixel label keeps only even hours.
    const int step = (axis.Right() - axis.Left()) / 24 >= labelWidth ? 1 : 2;
    p.setPen(palette().color(QPalette::WindowText));
    // 0 to 24 inclusive: 25 ticks, one at each end of the day.
    for (int hour = 0; hour <= 24; ++hour) {
        const double x = axis.XOfMinutes(hour * 60.0);
        // Ticks every six hours are 5 pixels long; the others are 3.
        p.drawLine(QPointF(x, bar.bottom() + 1), QPointF(x, bar.bottom() + (hour % 6 == 0 ? 5 : 3)));
        if (hour % step != 0) continue;
        const QString text = QString::number(hour);
        // Each label is centred on its tick, with its top 4 pixels below the bar.
        const QRectF box(x - labelWidth / 2.0, bar.bottom() + 4, labelWidth, metrics.height());
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

}  // namespace corvane::ui
