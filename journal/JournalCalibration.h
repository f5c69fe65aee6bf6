#pragma once

// Phase settings fitted to the user's own catches: each day of each phase's
// setting takes the digit its catch rate earns against the journal's overall
// rate (1.5 times or more: 1, as much or more: 2, half or more: 3, less: 4).
// A day with fewer than kSlotOutings outings keeps its digit.

#include <array>
#include <span>

#include "base/Result.h"
#include "journal/JournalStatistics.h"
#include "journal/OutingEvidence.h"

namespace corvane::journal {

// [phase][day - 1], each 1..4, phases in the order of Phase.
using SettingDigits = std::array<std::array<int, kSettingDays>, kPhaseCount>;

// Fewer outings than this say too little about 28 days of settings.
inline constexpr std::size_t kCalibrationOutings = 40;
// Fewer outings than this on one day of a setting say too little to change its digit.
inline constexpr int kSlotOutings = 5;

struct SlotRate {
    CatchRate Rate;
    // The day's rate and its interval over the journal's overall rate; none
    // without hours fished on the day or a catch in the journal.
    std::optional<double> Relative, RelativeLow, RelativeHigh;
};

struct SlotRates {
    CatchRate Overall;
    // [phase][day - 1] as SettingDigits.
    std::array<std::array<SlotRate, kSettingDays>, kPhaseCount> Slots;
};

// Each day of each phase's setting with the outings it rated.
SlotRates RateSlots(std::span<const RatedOuting> outings);

// Missing (naming the count) with fewer than kCalibrationOutings outings or
// no catch at all.
Result<SettingDigits> CalibrateSettings(std::span<const RatedOuting> outings, const SettingDigits& current);

}  // namespace corvane::journal
