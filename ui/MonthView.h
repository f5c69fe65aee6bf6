#pragma once

#include <string_view>

#include "core/MonthPrediction.h"
#include "ui/CalendarGrid.h"
#include "ui/CategoryColors.h"
#include "ui/PhaseStrip.h"

// How a predicted month looks: the day cells and the phase slots.
namespace corvane::ui {

// The light background of a cell and its bar before a day is drawn on it.
inline const QColor kUnratedBar(0xc0, 0xff, 0xc0);

// Days on their cells with their bars: category colours for an ordinary
// type, grey levels for a fixed one. The cell of `todayDay` (the day of the
// month of today, whatever month is shown) is emphasised and sunken.
CalendarGrid::Cells DayCellsOf(const MonthPrediction& month, int todayDay, const CategoryColors& colors,
                               bool fixedCategoryType);

using report::PictureOfPhase;

// The phase slots as the strip shows them, with pictures by PictureOfPhase.
PhaseStrip::Slots PhaseSlotsOf(const PhaseSlots& phaseSlots, int todayDay, Hemisphere hemisphere);

}  // namespace corvane::ui
