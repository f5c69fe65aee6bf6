#pragma once

// Lets screen readers read what the main and solunar windows draw: the day
// grid as a table of named days, the phase strip's phases, the tidal-range
// gauge's value and the tide curve's high and low waters. Installing again
// changes nothing.
namespace corvane::ui {

void InstallAccessibleWidgets();

}  // namespace corvane::ui
