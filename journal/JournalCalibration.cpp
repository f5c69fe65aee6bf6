/*
 * Fits the phase settings' digits to the journal's catches. RateSlots groups the rated outings by
 * the phase and setting day that rated them, and compares each group's rate with the journal's
 * overall rate. CalibrateSettings turns the groups with enough outings into digits through
 * DigitOf, and leaves the other days at their current digit.
 */
#include "journal/JournalCalibration.h"

#include <string>

namespace corvane::journal {

namespace {

// The digit a day's rate earns against the overall rate, compared as
// products so that a rate of exactly 1.5, 1 or 0.5 times earns the better digit.
int DigitOf(const CatchRate& day, const CatchRate& overall) {
    const double dayShare = static_cast<double>(day.Catch) * overall.Hours;
    const double overallShare = static_cast<double>(overall.Catch) * day.Hours;
    // Example: 30 fish in 60 hours overall and 6 in 8 hours on the day give 360 against 240; 720
    // >= 720, so exactly 1.5 times earns 1.
    if (2 * dayShare >= 3 * overallShare) return 1;
    if (dayShare >= overallShare) return 2;
    if (2 * dayShare >= overallShare) return 3;
    return 4;
}

}  // namespace

SlotRates RateSlots(std::span<const RatedOuting> outings) {
    SlotRates rates;
    rates.Overall = OverallRate(outings);
    const std::vector<CatchRate> slots =
        RatesByGroup(outings, kPhaseCount * kSettingDays, [](const RatedOuting& outing) -> std::optional<std::size_t> {
            if (!outing.Slot) return std::nullopt;
            // Outings without a rating day are left out; phase 2, day 3 lands in group 2 *
            // kSettingDays + 2.
            return static_cast<std::size_t>(static_cast<int>(outing.Slot->phase) * kSettingDays + outing.Slot->day - 1);
        });
    for (std::size_t phase = 0; phase < rates.Slots.size(); ++phase) {
        for (std::size_t day = 0; day < rates.Slots[phase].size(); ++day) {
            SlotRate& slot = rates.Slots[phase][day];
            slot.Rate = slots[phase * kSettingDays + day];
            // Without hours on the day or any catch in the journal, the relative fields stay
            // empty.
            if (!slot.Rate.Rate || rates.Overall.Catch <= 0) continue;
            const double overall = *rates.Overall.Rate;
            slot.Relative = *slot.Rate.Rate / overall;
            slot.RelativeLow = *slot.Rate.RateLow / overall;
            slot.RelativeHigh = *slot.Rate.RateHigh / overall;
        }
    }
    return rates;
}

Result<SettingDigits> CalibrateSettings(std::span<const RatedOuting> outings, const SettingDigits& current) {
    if (outings.size() < kCalibrationOutings) {
        return Fail(ErrorCode::Missing, "calibration needs at least " + std::to_string(kCalibrationOutings) +
                                            " outings; the journal has " + std::to_string(outings.size()));
    }
    const SlotRates rates = RateSlots(outings);
    if (rates.Overall.Catch <= 0) {
        return Fail(ErrorCode::Missing, "calibration needs a catch to compare days by; the journal's " +
                                            std::to_string(outings.size()) + " outings caught nothing");
    }
    // Starting from the current digits is what lets thin days keep theirs.
    SettingDigits fitted = current;
    for (std::size_t phase = 0; phase < rates.Slots.size(); ++phase) {
        for (std::size_t day = 0; day < rates.Slots[phase].size(); ++day) {
            const CatchRate& slot = rates.Slots[phase][day].Rate;
            if (slot.Outings >= kSlotOutings && slot.Hours > 0) fitted[phase][day] = DigitOf(slot, rates.Overall);
        }
    }
    return fitted;
}

}  // namespace corvane::journal
