#include "ui/MonthView.h"

#include <QCoreApplication>
#include <array>

namespace corvane::ui {

namespace {

constexpr std::string_view kAfterMonth = " > Month";

std::size_t CategoryOfMark(const std::string& mark) {
    if (mark == "B") return 0;
    if (mark == "G") return 1;
    if (mark == "F") return 2;
    return 3;
}

}  // namespace

QString PhaseNameText(const std::string& phaseName) {
    static constexpr std::array<const char*, 4> kNames{
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "Full Moon"),
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "Last Quarter"),
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "New Moon"),
        QT_TRANSLATE_NOOP("corvane::ui::MonthView", "First Quarter"),
    };
    const bool afterMonth = phaseName.ends_with(kAfterMonth);
    const std::string_view name =
        std::string_view(phaseName).substr(0, phaseName.size() - (afterMonth ? kAfterMonth.size() : 0));
    for (const char* known : kNames) {
        if (name != known) continue;
        const QString text = QCoreApplication::translate("corvane::ui::MonthView", known);
        return afterMonth ? QCoreApplication::translate("corvane::ui::MonthView", "%1 > Month").arg(text) : text;
    }
    return QString::fromStdString(phaseName);
}

CalendarGrid::Cells DayCellsOf(const MonthPrediction& month, const LocalDate& today, const CategoryColors& colors,
                               const CategoryLetters& letters, bool fixedCategoryType) {
    const bool todaysMonth = month.Year == today.Year && month.Month == today.Month;
    CalendarGrid::Cells cells;
    for (DayCellView& cell : cells) cell.bar = kUnratedBar;
    for (int g = 1; g <= month.DaysInMonth; ++g) {
        const auto c = static_cast<std::size_t>(month.FirstWeekday + g - 1);
        DayCellView& cell = cells[c];
        cell.caption = QString::number(g);
        cell.sunken = g == today.Day;
        cell.emphasised = cell.sunken && todaysMonth;
        if (!fixedCategoryType) {
            const std::size_t category = CategoryOfMark(month.Marks[static_cast<std::size_t>(g)]);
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
    for (std::size_t j = 1; j < views.size(); ++j) {
        const PhaseSlot& slot = month.Slots[j - 1];
        PhaseSlotView& view = views[j];
        if (slot.PhaseName.empty()) continue;
        view.dayText = QStringLiteral("%1").arg(slot.Day, 2, 10, QLatin1Char('0'));
        view.timeText = QString::fromStdString(slot.TimeText);
        view.timingMark = QString::fromStdString(slot.TimingMark);
        view.phaseName = PhaseNameText(slot.PhaseName);
        view.picture = PictureOfPhase(slot.Letter, hemisphere);
        view.afterMonth = slot.PhaseName.ends_with(kAfterMonth);
        view.today = todaysMonth && !view.afterMonth && slot.Day == today.Day;
    }
    return views;
}

}  // namespace corvane::ui
