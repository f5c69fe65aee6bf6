#pragma once

#include <string_view>

#include "base/CivilTime.h"
#include "core/MonthPrediction.h"
#include "ui/CalendarGrid.h"
#include "ui/CategoryColors.h"
#include "ui/PhaseStrip.h"

// How a predicted month looks: the day cells and the phase slots.
namespace corvane::ui {

// The light background of a cell and its bar before a day is drawn on it.
inline const QColor kUnratedBar(0xc0, 0xff, 0xc0);

// Days on their cells with their bars: category colours for an ordinary
// type, grey levels for a fixed one. The cell with today's day number is
// sunken in whatever month is shown (the setup guide's fourth step starts
// from it); only in today's own month is it emphasised as today.
// `letters` go on the bars of an ordinary type (empty ones when not wanted).
CalendarGrid::Cells DayCellsOf(const MonthPrediction& month, const LocalDate& today, const CategoryColors& colors,
                               const CategoryLetters& letters, bool fixedCategoryType);

// A principal phase's name ("Full Moon", ..., or "... > Month" for the
// first phase after the month) in the window's language.
QString PhaseNameText(Phase phase, bool afterMonth = false);

using report::PictureOfPhase;

// The phase slots of `month` as the strip shows them, with pictures by
// PictureOfPhase; a slot on today's date is emphasised.
PhaseStrip::Slots PhaseSlotsOf(const MonthPrediction& month, const LocalDate& today, Hemisphere hemisphere);

}  // namespace corvane::ui
