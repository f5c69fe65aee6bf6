/*
 * Turns a predicted month into what the grid and phase strip draw. DayCellsOf places each day at
 * cell FirstWeekday + day − 1 with its bar. PhaseSlotsOf fills slots from the month's phases with
 * texts and pictures.
 */
#include "ui/MonthView.h"

#include <QCoreApplication>
#include <array>

#include "format/PhaseTexts.h"

namespace corvane::ui {

QString PhaseNameText(Phase phase, bool afterMonth) {
    // In the order of Phase.
    static constexpr std::array<const char*, kPhaseCount> kNames{
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "Full Moon"),
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "Last Quarter"),
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "New Moon"),
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "First Quarter"),
    };
    const QString text =
        QCoreApplication::translate("corvane::ui::MonthView", kNames[static_cast<std::size_t>(phase)]);
    // After-month phases are wrapped as "%1 > Month", itself translated so a language can reorder
    // it.
    return afterMonth ? QCoreApplication::translate("corvane::ui::MonthView", "%1 > Month").arg(text) : text;
}

CalendarGrid::Cells DayCellsOf(const MonthPrediction& month, const LocalDate& today, const CategoryColors& colors,
                               const CategoryLetters& letters, bool fixedCategoryType) {
    const bool todaysMonth = month.Year == today.Year && month.Month == today.Month;
    CalendarGrid::Cells cells;
    // Every cell starts as unrated; cells before day 1 or after the last day keep that bar.
    for (DayCellView& cell : cells) cell.bar = kUnratedBar;
    for (int g = 1; g <= month.DaysInMonth; ++g) {
        // With FirstWeekday 2, day 1 sits in cell 2 and day 30 in cell 31.
        const auto c = static_cast<std::size_t>(month.FirstWeekday + g - 1);
        DayCellView& cell = cells[c];
        cell.day = g;
        cell.caption = QString::number(g);
        cell.sunken = g == today.Day;
        cell.emphasised = cell.sunken && todaysMonth;
        if (!fixedCategoryType) {
            const auto category =
                static_cast<std::size_t>(ShownCategory(month.Ratings[static_cast<std::size_t>(g)])) - 1;
            cell.bar = colors[category];
            cell.letter = letters[category];
        } else if (const std::optional<int>& grey = month.Cells.GreyByte[c]) {
            cell.bar = QColor(*grey, *grey, *grey);
        }
    }
    return cells;
}

PhaseStrip::Slots PhaseSlotsOf(const MonthPrediction& month, const LocalDate& today, Hemisphere hemisphere) {
    const bool todaysMonth = month.Year == today.Year && month.Month == today.Month;
    PhaseStrip::Slots views;
    // Slot 0 stays default: phase j − 1 of the month goes to slot j, so the first phase fills slot
    // 1.
    for (std::size_t j = 1; j < views.size(); ++j) {
        const std::optional<MonthPhase>& phase = month.Phases.Slots[j - 1];
        PhaseSlotView& view = views[j];
        if (!phase) continue;
        // Two digits, zero-padded: day 4 reads "04".
        view.dayText = QStringLiteral("%1").arg(phase->local.Day, 2, 10, QLatin1Char('0'));
        view.timeText = QString::fromStdString(format::PhaseTimeText(*phase));
        view.timingMark = QString::fromStdString(std::string(format::TimingMark(phase->shift)));
        view.phaseName = PhaseNameText(phase->event.phase, phase->afterMonth);
        view.picture = PictureOfPhase(phase->event.phase, hemisphere);
        view.afterMonth = phase->afterMonth;
        // The phase after the month is never marked today, even on today's day number.
        view.today = todaysMonth && !view.afterMonth && phase->local.Day == today.Day;
    }
    return views;
}

}  // namespace corvane::ui
