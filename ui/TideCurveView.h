#pragma once

#include <QWidget>

#include "solunar/SolunarPeriods.h"
#include "solunar/TideLevels.h"

namespace corvane::ui {

// The day's tide levels (or current speeds) across the activity bar's
// width, in real time: on a day the clocks change its 23 or 25 hours, with
// the hour the clocks skip or read twice marked. The solunar periods are
// shaded over them.
class TideCurveView final : public QWidget {
    Q_OBJECT
public:
    explicit TideCurveView(QWidget* parent = nullptr);

    void ShowCurve(const solunar::TideCurve& curve);
    void ShowPeriods(const solunar::SolunarPeriods& periods);
    const solunar::TideCurve& Curve() const { return curve_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    solunar::TideCurve curve_;
    solunar::SolunarPeriods periods_;
};

}  // namespace corvane::ui
