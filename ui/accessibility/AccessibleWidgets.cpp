/*
 * Installs one accessibility factory that gives each of four drawn widget classes an interface
 * describing what it paints. The calendar grid and the range gauge get their own interface
 * classes. The phase strip and the tide curve share DrawnPartsAccessible, each with a function
 * that lists its parts as named rectangles in widget coordinates. Any other class gets null, so Qt
 * falls back to its other factories and its own interfaces.
 */
#include "ui/accessibility/AccessibleWidgets.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>

#include "ui/CalendarGrid.h"
#include "ui/DayAxis.h"
#include "ui/PhaseStrip.h"
#include "ui/RangeGauge.h"
#include "ui/TideCurveView.h"
#include "ui/accessibility/CalendarGridAccessible.h"
#include "ui/accessibility/DrawnPartsAccessible.h"
#include "ui/accessibility/RangeGaugeAccessible.h"

namespace corvane::ui {

namespace {

// The context matches the one given to QT_TRANSLATE_NOOP below, so the marked strings are found in
// the translation catalogue.
QString Translate(const char* text) { return QCoreApplication::translate("corvane::ui::AccessibleWidgets", text); }

// Slots are numbered from 1 to kSlots. Slots with empty text are skipped, and each rectangle is
// rounded outward to whole pixels.
std::vector<DrawnPart> PhaseParts(const QWidget& widget) {
    const auto& strip = static_cast<const PhaseStrip&>(widget);
    std::vector<DrawnPart> parts;
    for (int j = 1; j <= PhaseStrip::kSlots; ++j) {
        const QString text = strip.SlotText(j);
        if (!text.isEmpty()) parts.push_back({text, {}, strip.SlotRect(j).toAlignedRect()});
    }
    return parts;
}

// The turning points of the day's curve: high and low waters, or the
// strongest flood and ebb of a current.
std::vector<DrawnPart> TideParts(const QWidget& widget) {
    const auto& view = static_cast<const TideCurveView&>(widget);
    const std::vector<solunar::TideLevel>& levels = view.Curve().levels;
    const bool current = view.Curve().Current;
    const DayAxis axis(QRectF(view.rect()), view.fontMetrics());
    const QLocale locale = view.locale();
    std::vector<DrawnPart> parts;
    // The first and last levels lack a neighbour and are never turning points, so fewer than three
    // levels give an empty list. The test is strict before and loose after, so a flat top counts
    // once, at its first sample: in 1.0, 2.0, 2.0, 1.5 only index 1 is a high.
    for (std::size_t i = 1; i + 1 < levels.size(); ++i) {
        const double before = levels[i - 1].Value;
        const double here = levels[i].Value;
        const double after = levels[i + 1].Value;
        const bool high = here > before && here >= after;
        const bool low = here < before && here <= after;
        if (!high && !low) continue;
        // Minutes after midnight become a time of day; 375 gives 6:15 in the locale's short form.
        const QString time = locale.toString(QTime(0, 0).addSecs(levels[i].Minutes * 60), QLocale::ShortFormat);
        const QString value = locale.toString(here, 'f', current ? 1 : 2);
        static constexpr const char* kFlood = QT_TRANSLATE_NOOP("corvane::ui::AccessibleWidgets", "Strongest flood at %1, %2 knots");
        static constexpr const char* kEbb = QT_TRANSLATE_NOOP("corvane::ui::AccessibleWidgets", "Strongest ebb at %1, %2 knots");
        static constexpr const char* kHigh = QT_TRANSLATE_NOOP("corvane::ui::AccessibleWidgets", "High water at %1, %2 m");
        static constexpr const char* kLow = QT_TRANSLATE_NOOP("corvane::ui::AccessibleWidgets", "Low water at %1, %2 m");
        const QString name = Translate(current ? (high ? kFlood : kEbb) : (high ? kHigh : kLow));
        const int x = static_cast<int>(axis.XOfMinutes(levels[i].Minutes));
        // The part is a 9-pixel strip, x − 4 to x + 4, over the full height, so pointing near the
        // turning point finds it.
        parts.push_back({name.arg(time, value), {}, QRect(x - 4, 0, 9, view.height())});
    }
    return parts;
}

// Qt passes the name of the object's class from its meta-object, and the static casts rely on that
// match.
QAccessibleInterface* DrawnWidgetFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CalendarGrid::staticMetaObject.className())) {
        return new CalendarGridAccessible(static_cast<CalendarGrid*>(object));
    }
    if (className == QLatin1String(PhaseStrip::staticMetaObject.className())) {
        return new DrawnPartsAccessible(static_cast<QWidget*>(object), QAccessible::List, QAccessible::ListItem,
                                        PhaseParts);
    }
    if (className == QLatin1String(RangeGauge::staticMetaObject.className())) {
        return new RangeGaugeAccessible(static_cast<RangeGauge*>(object));
    }
    if (className == QLatin1String(TideCurveView::staticMetaObject.className())) {
        return new DrawnPartsAccessible(static_cast<QWidget*>(object), QAccessible::List, QAccessible::ListItem,
                                        TideParts);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() { QAccessible::installFactory(DrawnWidgetFactory); }

}  // namespace corvane::ui
