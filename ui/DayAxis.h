#pragma once

#include <QFontMetrics>
#include <QRectF>
#include <algorithm>
#include <utility>

#include "ui/SolunarBarTwips.h"

namespace corvane::ui {

// The 24-hour axis that the activity bar and the tide curve share, so that
// their hours line up: the widget's width less room for half an hour label
// at each end, positions given in the bar's twips (00:00 at 420, 24:00 at
// 3690) or in minutes after midnight.
class DayAxis {
public:
    DayAxis(const QRectF& widget, const QFontMetrics& metrics)
        : left_(widget.left() + Inset(metrics)), width_(widget.width() - 2 * Inset(metrics)) {}

    double XOfTwips(double twips) const {
        return left_ + (twips - kBarStartTwips) / (kBarEndTwips - kBarStartTwips) * width_;
    }
    // A period's bar from left to right, kept inside the axis.
    std::pair<double, double> XSpanOf(const solunar::SolunarBar& bar, solunar::PeriodKind kind) const {
        const BarTwips twips = TwipsOfBar(bar, kind);
        return {std::max(XOfTwips(twips.X1), Left()), std::min(XOfTwips(twips.X2), Right())};
    }
    double XOfMinutes(double minutes) const { return left_ + minutes / 1440.0 * width_; }
    double Left() const { return left_; }
    double Right() const { return left_ + width_; }

    // Widths for a widget drawn on the axis: room for every hour label, and
    // for every other one.
    static int PreferredWidth(const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(QStringLiteral("00 ")) * 25;
    }
    static int MinimumWidth(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral("00")) * 16; }

private:
    static double Inset(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral("24")) / 2.0 + 2; }
    double left_;
    double width_;
};

}  // namespace corvane::ui
