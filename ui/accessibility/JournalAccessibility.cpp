/*
 * Makes the catch-rate chart readable by screen readers. Once installed, the factory answers only
 * for the RateBars class, wrapping it in a DrawnPartsAccessible list whose items come from
 * RateParts. RateParts rebuilds one item per bar each time it is called, naming it with the bar's
 * label and its rate and interval, or saying there were no trips.
 */
#include "ui/accessibility/JournalAccessibility.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "ui/RateBars.h"
#include "ui/accessibility/DrawnPartsAccessible.h"

namespace corvane::ui {

namespace {


// The widget must be a RateBars; the factory only passes that class here.
std::vector<DrawnPart> RateParts(const QWidget& widget) {
    const auto& chart = static_cast<const RateBars&>(widget);
    const QLocale locale = chart.locale();
    // Two decimals in the chart's locale, so 1.5 reads "1.50" in English and "1,50" in German.
    const auto number = [&](double value) { return locale.toString(value, 'f', 2); };
    const int count = static_cast<int>(chart.Bars().size());
    // The rows as the chart lays them out.
    const int rowHeight = count == 0 ? 0 : std::max(24, (chart.height() - 24) / count);
    std::vector<DrawnPart> parts;
    for (int i = 0; i < count; ++i) {
        const RateBars::Bar& bar = chart.Bars()[static_cast<std::size_t>(i)];
        const journal::CatchRate& rate = bar.Rate;
        const QString value = rate.Rate ? QCoreApplication::translate("corvane::ui::JournalAccessibility", "%1 caught per hour, 95 % interval %2 to %3")
                                              .arg(number(*rate.Rate), number(*rate.RateLow), number(*rate.RateHigh))
                                        : QCoreApplication::translate("corvane::ui::JournalAccessibility", "no trips");
        // The item spans the chart's full width in row i, with an empty description.
        parts.push_back({QStringLiteral("%1: %2").arg(bar.Label, value), {}, QRect(0, i * rowHeight, chart.width(), rowHeight)});
    }
    return parts;
}

QAccessibleInterface* JournalFactory(const QString& className, QObject* object) {
    // Qt asks with the class name; any other class gets nullptr so Qt looks elsewhere.
    if (className == QLatin1String(RateBars::staticMetaObject.className())) {
        return new DrawnPartsAccessible(static_cast<QWidget*>(object), QAccessible::List, QAccessible::ListItem,
                                        RateParts);
    }
    return nullptr;
}

}  // namespace

void InstallJournalAccessibility() { QAccessible::installFactory(JournalFactory); }

}  // namespace corvane::ui
