#pragma once

// The tide-based calculator of the four phase settings: the tide levels
// observed on the seven days after each principal phase, over one or more
// lunar cycles ("entries"), give each day an average tidal range; every
// (phase, day) pair is then rated against the spread of all 28 means, the
// larger the range the better the category.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/UserSettings.h"

namespace corvane {

inline constexpr int kTideDays = 7;
inline constexpr int kMaxTideEntries = 15;
// Levels lie within -kTideLevelLimit..kTideLevelLimit.
inline constexpr double kTideLevelLimit = 9999;

// The phases in the calculator's order (the tab order), with the names its
// messages use and the keys the settings go under.
inline constexpr int kCalculatorPhases = 4;
inline constexpr std::array<std::string_view, kCalculatorPhases> kCalculatorPhaseNames{
    "Full Moon", "Last Quarter", "New Moon", "First Quarter"};
inline constexpr std::array<settings::Key, kCalculatorPhases> kPhaseSettingKeys{
    settings::kFullSetting, settings::kLastSetting, settings::kNewSetting, settings::kFirstSetting};
inline constexpr std::array<std::string PhaseSettings::*, kCalculatorPhases> kPhaseSettingOf{
    &PhaseSettings::Full, &PhaseSettings::Last, &PhaseSettings::New, &PhaseSettings::First};

// One day's levels: the pair A1, A2 and the pair B1, B2; 0 means no level.
struct DayTides {
    double a1 = 0;
    double a2 = 0;
    double b1 = 0;
    double b2 = 0;
};
using TideEntry = std::array<DayTides, kTideDays>;  // day 1 first

bool IsTideLevelInRange(double level);

// The day's average tidal range as the calculation uses it (`AverageTides`):
// 0 without A levels, the A range without B levels, else the mean of the
// A and B ranges.
double AverageTides(const DayTides& day);

// The average a row check shows, which depends on the column (1..4) it was
// run from (`ValidateDayTides`): from column 1 or 2 a row without A levels
// shows 0, from column 3 or 4 it shows half its B range.
double RowCheckAverage(const DayTides& day, int column);

// The three sensitivity sliders (`SliderPoor`, `SliderFair`, `SliderGood`),
// as UserSettings holds them; their ranges are those of settings::kSensitivity.
using Sensitivities = std::array<int, 3>;

inline constexpr std::string_view kUnequalEntriesMessage =
    "The same number of Entries is required for each Moon Phase.";
inline constexpr std::string_view kNoEntriesMessage =
    "Entries are required for each Moon Phase, before you can Apply.";

// Entries 1..k of each phase, where k is the entry the calculator is on for
// that phase (`PHASE_INDEX`): the last one may be the empty entry that Next
// moved to.
using PhaseTideEntries = std::array<std::vector<TideEntry>, kCalculatorPhases>;

// The four settings, or the message that stops the calculation (with the
// line breaks of its message box).
Result<PhaseSettings> CalculateAllPhaseValues(const PhaseTideEntries& entries, const Sensitivities& sensitivities);

}  // namespace corvane
