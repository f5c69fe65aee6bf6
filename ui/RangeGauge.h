#pragma once

#include <QWidget>

namespace corvane::ui {

// The tidal-range needle gauge: a 0..28 dial on which 7 (right) is the
// greatest range, spring tides, and 21 (left) the least, neap tides.
class RangeGauge final : public QWidget {
    Q_OBJECT
public:
    explicit RangeGauge(QWidget* parent = nullptr);

    void SetValue(int value);
    int Value() const { return value_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
};

}  // namespace corvane::ui
