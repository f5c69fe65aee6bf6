#pragma once

// The predictions of each day the journal asks about, from the calendar's
// month (category and phase-setting day) and the day command's periods.

#include "format/SolunarTable.h"
#include "journal/JournalCalibration.h"

namespace corvane::journal {

// A source under the settings in force (with the period lengths the Solunar
// Effect window keeps) that remembers each month it predicted; the place of
// each call replaces the settings' place for the periods.
DayContextSource JournalDays(const UserSettings& settings);

// The phase settings as the journal's digits, and back.
SettingDigits DigitsOfSettings(const PhaseSettings& settings);
PhaseSettings SettingsOfDigits(const SettingDigits& digits);

}  // namespace corvane::journal
