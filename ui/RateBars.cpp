/*
 * Paints a horizontal bar chart of catch rates, one row per Bar: the label right-aligned at the
 * left, a filled bar out to the rate and a whisker from its low to its high value. All rows share
 * one scale, rounded up to a whole number of round steps from the largest high value and drawn
 * along the bottom. SetBars replaces the data and schedules a repaint.
 */
#include "ui/RateBars.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace corvane::ui {

RateBars::RateBars(QWidget* parent) : QWidget(parent) { setMinimumHeight(120); }

void RateBars::SetBars(std::vector<Bar> bars) {
    bars_ = std::move(bars);
    update();
}

// Room for at least three 34 px rows, so an empty or short list still gets a usable height.
QSize RateBars::sizeHint() const { return {420, 60 + 34 * static_cast<int>(std::max<std::size_t>(bars_.size(), 3))}; }

void RateBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    int labelWidth = 0;
    double top = 0;
    for (const Bar& bar : bars_) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.Label));
        // The scale follows the largest upper bound, not the rate itself, so every whisker fits.
        if (bar.Rate.RateHigh) top = std::max(top, *bar.Rate.RateHigh);
    }
    // Marks at a round step (1, 2, 2.5 or 5 times a power of ten), about four of them.
    const double wanted = top > 0 ? top / 4 : 0.25;
    const double power = std::pow(10, std::floor(std::log10(wanted)));
    const double fraction = wanted / power;
    // Example: top 7 gives wanted 1.75, power 1, fraction 1.75, so step 2; then marks = ceil(3.5)
    // = 4 and scaleTop 8.
    const double step = power * (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 2.5 ? 2.5 : fraction <= 5 ? 5 : 10);
    // The small epsilon stops an exact multiple such as 8/2 from gaining a mark through rounding
    // error; at least one mark keeps scaleTop above zero.
    const int marks = std::max(1, static_cast<int>(std::ceil(top / step - 1e-9)));
    const double scaleTop = step * marks;
    const int left = labelWidth + 12;
    const int right = width() - 16;
    // Rows share the height left after 24 px for the scale, but never shrink below 24 px, even if
    // they then run past the bottom.
    const int rowHeight = std::max(24, (height() - 24) / std::max(1, static_cast<int>(bars_.size())));
    const auto x = [&](double rate) { return left + (right - left) * rate / scaleTop; };

    const QColor barColour = palette().color(QPalette::Highlight);
    const QColor textColour = palette().color(QPalette::WindowText);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = bars_[i];
        const int y = static_cast<int>(i) * rowHeight;
        const QRect labelBox(0, y, labelWidth + 6, rowHeight);
        painter.setPen(textColour);
        painter.drawText(labelBox, Qt::AlignRight | Qt::AlignVCenter, bar.Label);
        // Without a Rate the row says "no trips"; with one, RateLow and RateHigh are read
        // unchecked, so they must be set too.
        if (!bar.Rate.Rate) {
            painter.drawText(QRect(left, y, right - left, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, tr("no trips"));
            continue;
        }
        const double middle = y + rowHeight / 2.0;
        const double thickness = rowHeight * 0.5;
        painter.fillRect(QRectF(left, middle - thickness / 2, x(*bar.Rate.Rate) - left, thickness), barColour);
        painter.setPen(QPen(textColour, 1.5));
        const double low = x(*bar.Rate.RateLow);
        const double high = x(*bar.Rate.RateHigh);
        painter.drawLine(QPointF(low, middle), QPointF(high, middle));
        painter.drawLine(QPointF(low, middle - thickness / 2), QPointF(low, middle + thickness / 2));
        painter.drawLine(QPointF(high, middle - thickness / 2), QPointF(high, middle + thickness / 2));
    }
    // The scale along the bottom.
    const int base = static_cast<int>(bars_.size()) * rowHeight + 4;
    painter.setPen(textColour);
    painter.drawLine(left, base, right, base);
    for (int mark = 0; mark <= marks; ++mark) {
        const double rate = step * mark;
        const int at = static_cast<int>(x(rate));
        painter.drawLine(at, base, at, base + 4);
        // Three significant digits print 2.5 as "2.5" and 10 as "10".
        painter.drawText(QRect(at - 40, base + 4, 80, metrics.height()), Qt::AlignHCenter,
                         QString::number(rate, 'g', 3));
    }
}

}  // namespace corvane::ui
