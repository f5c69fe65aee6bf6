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

CalendarGrid::Cells DayCellsOf(const MonthPrediction& month, int todayDay, const CategoryColors& colors,
                               bool fixedCategoryType) {
    CalendarGrid::Cells cells;
    for (DayCellView& cell : cells) cell.bar = kUnratedBar;
    for (int g = 1; g <= month.DaysInMonth; ++g) {
        const auto c = static_cast<std::size_t>(month.FirstWeekday + g - 1);
        DayCellView& cell = cells[c];
        cell.caption = QString::number(g);
        cell.emphasised = cell.sunken = g == todayDay;
        if (!fixedCategoryType) {
            cell.bar = BarColorOf(month.Marks[static_cast<std::size_t>(g)], colors);
        } else if (const std::optional<int>& grey = month.Cells.GreyByte[c]) {
            cell.bar = QColor(*grey, *grey, *grey);
        }
    }
    return cells;
}

PhaseStrip::Slots PhaseSlotsOf(const PhaseSlots& phaseSlots, int todayDay, Hemisphere hemisphere) {
    PhaseStrip::Slots views;
    for (std::size_t j = 1; j < views.size(); ++j) {
        const PhaseSlot& slot = phaseSlots[j - 1];
        PhaseSlotView& view = views[j];
        if (slot.PhaseName.empty()) continue;
        view.dayText = QStringLiteral("%1").arg(slot.Day, 2, 10, QLatin1Char('0'));
        view.timeText = QString::fromStdString(slot.TimeText);
        view.timingMark = QString::fromStdString(slot.TimingMark);
        view.phaseName = QString::fromStdString(slot.PhaseName);
        view.picture = PictureOfPhase(slot.Letter, hemisphere);
        view.afterMonth = slot.PhaseName.ends_with(kAfterMonth);
        view.today = !view.afterMonth && slot.Day == todayDay;
    }
    return views;
}

}  // namespace corvane::ui
