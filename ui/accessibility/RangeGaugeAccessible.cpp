/*
 * Presents the tidal-range gauge to assistive tools as a dial with a value. Names and descriptions
 * set on the widget take precedence over the translated defaults, and the value, both as text and
 * through the value interface, is read from the gauge each time it is asked for, with its bounds
 * taken from the solunar range constants.
 */
#include "ui/accessibility/RangeGaugeAccessible.h"

#include <QCoreApplication>

#include "solunar/TideRange.h"
#include "ui/RangeGauge.h"

namespace corvane::ui {

RangeGaugeAccessible::RangeGaugeAccessible(RangeGauge* gauge) : QAccessibleWidget(gauge, QAccessible::Dial) {}

RangeGauge* RangeGaugeAccessible::Gauge() const { return static_cast<RangeGauge*>(widget()); }

void* RangeGaugeAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Without this the value interface this class inherits would not be found by assistive tools.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString RangeGaugeAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
            return QCoreApplication::translate("corvane::ui::RangeGaugeAccessible", "Tide Range");
        case QAccessible::Value: return QString::number(Gauge()->Value());
        case QAccessible::Description:
            if (!widget()->accessibleDescription().isEmpty()) return widget()->accessibleDescription();
            // A value of 7 reads "7 of 28: spring tides at 7, neap tides at 21".
            return QCoreApplication::translate("corvane::ui::RangeGaugeAccessible",
                                               "%1 of 28: spring tides at 7, neap tides at 21")
                .arg(Gauge()->Value());
        default: return QAccessibleWidget::text(t);
    }
}

QVariant RangeGaugeAccessible::currentValue() const { return Gauge()->Value(); }

QVariant RangeGaugeAccessible::maximumValue() const { return solunar::kRangeGaugeMax; }

QVariant RangeGaugeAccessible::minimumValue() const { return solunar::kRangeGaugeMin; }

}  // namespace corvane::ui
