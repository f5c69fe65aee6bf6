/*
 * Declares the tidal-range gauge's accessible dial, combining the widget interface with a value
 * interface that reports the gauge's value and bounds but never changes it.
 */
#pragma once

#include <QAccessibleWidget>

namespace corvane::ui {

class RangeGauge;

// The tidal-range gauge as a dial with its value, 0..28.
class RangeGaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit RangeGaugeAccessible(RangeGauge* gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    // Ignored, so assistive tools cannot change the gauge.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    // The value moves in whole steps.
    QVariant minimumStepSize() const override { return 1; }

private:
    RangeGauge* Gauge() const;
};

}  // namespace corvane::ui
