#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "journal/JournalStatistics.h"

namespace corvane::ui {

// Catch per hour as a bar for each group with its 95 % interval as a
// whisker, on one scale; a group without hours fished shows as "no trips".
class RateBars final : public QWidget {
    Q_OBJECT
public:
    struct Bar {
        QString Label;
        journal::CatchRate Rate;
    };

    explicit RateBars(QWidget* parent = nullptr);

    void SetBars(std::vector<Bar> bars);
    const std::vector<Bar>& Bars() const { return bars_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Bar> bars_;
};

}  // namespace corvane::ui
