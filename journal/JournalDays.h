#pragma once

// The predictions of each day the journal asks about, from the calendar's
// month (category and phase-setting day) and the day command's periods.

#include <filesystem>
#include <span>
#include <vector>

#include "core/UserSettings.h"
#include "journal/JournalCalibration.h"
#include "journal/OutingEvidence.h"
#include "journal/PeriodCentreCache.h"

namespace corvane::journal {

// A source under the settings in force (with the period lengths the Solunar
// Effect window keeps) that remembers each month it predicted and takes the
// moon's searches from `centres` when they are there (adding them when not);
// the place of each call, with its own clock, replaces the settings' place
// for the category and the periods. `centres` outlives the source.
DayContextSource JournalDays(const UserSettings& settings, PeriodCentreCache& centres);

// Whether the moon's searches made while rating are added to the cache file
// for the next time, or the file is only read (a command that only reads
// writes no file).
enum class SearchesKept { Added, ReadOnly };

// Each outing beside its day's predictions, the moon's searches taken from
// the cache file `centresFile` where it has them.
std::vector<RatedOuting> RateJournal(std::span<const Outing> outings, const UserSettings& settings,
                                     const std::filesystem::path& centresFile,
                                     SearchesKept kept = SearchesKept::Added);
// Makes and keeps the moon's searches of the outings' days that the cache
// file lacks, while the user expects to wait (an import), so that the
// evidence asked for later is quick.
void SearchDaysAhead(std::span<const Outing> outings, const std::filesystem::path& centresFile);

// The phase settings as the journal's digits, and back.
SettingDigits DigitsOfSettings(const PhaseSettings& settings);
PhaseSettings SettingsOfDigits(const SettingDigits& digits);

}  // namespace corvane::journal
