#include "journal/JournalCalibration.h"

#include <string>

namespace corvane::journal {

namespace {

struct Tally {
    double Hours = 0;
    double Catch = 0;
};

// The digit a day's rate earns against the overall rate, compared as
// products so that a rate of exactly 1.5, 1 or 0.5 times earns the better digit.
int DigitOf(const Tally& day, const Tally& overall) {
    const double dayShare = day.Catch * overall.Hours;
    const double overallShare = overall.Catch * day.Hours;
    if (2 * dayShare >= 3 * overallShare) return 1;
    if (dayShare >= overallShare) return 2;
    if (2 * dayShare >= overallShare) return 3;
    return 4;
}

}  // namespace

Result<SettingDigits> CalibrateSettings(std::span<const RatedOuting> outings, const SettingDigits& current) {
    if (outings.size() < kCalibrationOutings) {
        return Fail(ErrorCode::Missing, "calibration needs at least " + std::to_string(kCalibrationOutings) +
                                            " outings; the journal has " + std::to_string(outings.size()));
    }
    Tally overall;
    std::array<std::array<Tally, kSettingDays>, kPhaseCount> days{};
    for (const RatedOuting& outing : outings) {
        overall.Hours += outing.Hours;
        overall.Catch += outing.Catch;
        if (!outing.Slot) continue;
        Tally& day = days[static_cast<std::size_t>(outing.Slot->Phase)][static_cast<std::size_t>(outing.Slot->Day - 1)];
        day.Hours += outing.Hours;
        day.Catch += outing.Catch;
    }
    if (overall.Catch <= 0) {
        return Fail(ErrorCode::Missing, "calibration needs a catch to compare days by; the journal's " +
                                            std::to_string(outings.size()) + " outings caught nothing");
    }
    SettingDigits fitted = current;
    for (std::size_t phase = 0; phase < days.size(); ++phase) {
        for (std::size_t day = 0; day < days[phase].size(); ++day) {
            if (days[phase][day].Hours > 0) fitted[phase][day] = DigitOf(days[phase][day], overall);
        }
    }
    return fitted;
}

}  // namespace corvane::journal
