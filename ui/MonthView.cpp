#include "ui/MonthView.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kAfterMonth = " > Month";

QColor BarColorOf(const std::string& mark, const CategoryColors& colors) {
    if (mark == "B") return colors[0];
    if (mark == "G") return colors[1];
    if (mark == "F") return colors[2];
    return colors[3];
}

}  // namespace

CalendarGrid::Cells DayCellsOf(const MonthPrediction& month, const LocalDate& today, const CategoryColors& colors,
                               bool fixedCategoryType) {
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
            cell.bar = BarColorOf(month.Marks[static_cast<std::size_t>(g)], colors);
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
        view.phaseName = QString::fromStdString(slot.PhaseName);
        view.picture = PictureOfPhase(slot.Letter, hemisphere);
        view.afterMonth = slot.PhaseName.ends_with(kAfterMonth);
        view.today = todaysMonth && !view.afterMonth && slot.Day == today.Day;
    }
    return views;
}

}  // namespace corvane::ui
