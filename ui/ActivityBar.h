#pragma once

#include <QWidget>

#include "solunar/SolunarPeriods.h"

namespace corvane::ui {

// The day's 24-hour activity bar: the major periods on the upper row, the
// minor ones on the lower, the daylight between the sunrise and sunset marks,
// and the hour scale under it.
class ActivityBar final : public QWidget {
    Q_OBJECT
public:
    explicit ActivityBar(QWidget* parent = nullptr);

    // Marks at bar positions (TimeToBarPosition, in twips); 0 hides a mark.
    void Show(const solunar::SolunarPeriods& periods, int sunRise, int sunSet);
    const solunar::SolunarPeriods& Periods() const { return periods_; }
    int SunRiseLine() const { return sunRise_; }
    int SunSetLine() const { return sunSet_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    solunar::SolunarPeriods periods_;
    int sunRise_ = 0;
    int sunSet_ = 0;
};

}  // namespace corvane::ui
