/*
 * Turns the tide levels typed for each phase's entries into the four seven-digit phase settings.
 * CalculateAllPhaseValues first checks that every phase has the same number of entries.
 * UsedEntries then decides whether a trailing empty entry is dropped. Each (phase, day) average
 * from AverageTides is summed over the used entries and divided by their count. Each of the 28
 * means is then rated against thresholds that the sensitivities place between the lowest and
 * highest mean. RowCheckAverage only gives the figure a row check shows and does not feed the
 * calculation.
 */
#include "core/TideCalculator.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvane {

namespace {

// The low mean starts here, so it is at most this even when every mean is larger.
constexpr double kLowStart = 999;

// The absolute difference, so the order of the two levels does not matter: Range(2.1, 0.4) and
// Range(0.4, 2.1) both give 1.7.
double Range(double first, double second) { return std::max(first, second) - std::min(first, second); }

// Entry and day are shown counted from 1, and phase must be 0..3 to index the names.
std::string ZeroAverageMessage(int phase, int entry, int day) {
    return "Average Tidal Range must be greater than Zero.\n\r\n\rRefer to " +
           std::string(kCalculatorPhaseNames[static_cast<std::size_t>(phase)]) +
           " =>  Entry No: " + std::to_string(entry + 1) + "  Day No: " + std::to_string(day + 1);
}

// How many entries of each phase count: all of them, unless the last entry
// of every phase has no first day, which is the empty entry Next moved to.
std::optional<std::size_t> UsedEntries(const PhaseTideEntries& entries) {
    // The caller has already checked that all phases have this size, so phase 0 stands for all of
    // them.
    const std::size_t index = entries[0].size();
    if (index == 0) return std::nullopt;
    // Only day 1 of each phase's last entry is looked at, and the entry counts as empty only if it
    // is empty in all four phases.
    const bool allEmpty = std::all_of(entries.begin(), entries.end(), [](const std::vector<TideEntry>& phase) {
        return AverageTides(phase.back()[0]) == 0;
    });
    if (!allEmpty) return index;
    // The one entry there is is the empty one, so nothing is left to use.
    if (index == 1) return std::nullopt;
    return index - 1;
}

}  // namespace

// Both limits are inclusive, so -9999 and 9999 are accepted.
bool IsTideLevelInRange(double level) { return level >= -kTideLevelLimit && level <= kTideLevelLimit; }

double AverageTides(const DayTides& day) {
    // A day counts as missing only when both A levels are 0; A 0 and 1.5 still gives a range of
    // 1.5.
    if (day.a1 == 0 && day.a2 == 0) return 0;
    const double rangeA = Range(day.a1, day.a2);
    if (day.b1 == 0 && day.b2 == 0) return rangeA;
    // Example: A 2.0 and 0.5 give 1.5, B 1.8 and 0.6 give 1.2, and the average is 1.35.
    return (rangeA + Range(day.b1, day.b2)) / 2;
}

double RowCheckAverage(const DayTides& day, int column) {
    const bool hasA = day.a1 != 0 || day.a2 != 0;
    const bool hasB = day.b1 != 0 || day.b2 != 0;
    const double rangeA = Range(day.a1, day.a2);
    const double rangeB = Range(day.b1, day.b2);
    if (column <= 2) {
        if (!hasA) return 0;
        return hasB ? (rangeA + rangeB) / 2 : rangeA;
    }
    // From column 3 or 4 a row without A levels still halves its B range: B 1.2 and 0.2 show (0 +
    // 1.0) / 2 = 0.5.
    const double start = hasA ? rangeA : 0;
    return hasB ? (start + rangeB) / 2 : start;
}

Result<PhaseSettings> CalculateAllPhaseValues(const PhaseTideEntries& entries, const Sensitivities& sensitivities) {
    const std::size_t index = entries[0].size();
    if (std::any_of(entries.begin(), entries.end(),
                    [index](const std::vector<TideEntry>& phase) { return phase.size() != index; })) {
        return Fail(ErrorCode::Missing, std::string(kUnequalEntriesMessage));
    }
    const std::optional<std::size_t> used = UsedEntries(entries);
    if (!used) return Fail(ErrorCode::Missing, std::string(kNoEntriesMessage));

    std::array<std::array<double, kTideDays>, kCalculatorPhases> mean{};
    for (int p = 0; p < kCalculatorPhases; ++p) {
        const std::vector<TideEntry>& phase = entries[static_cast<std::size_t>(p)];
        for (std::size_t k = 0; k < *used; ++k) {
            for (int d = 0; d < kTideDays; ++d) {
                const double average = AverageTides(phase[k][static_cast<std::size_t>(d)]);
                // A single day without A levels in any used entry stops the whole calculation, and
                // no setting is produced.
                if (average == 0) return Fail(ErrorCode::OutOfRange, ZeroAverageMessage(p, static_cast<int>(k), d));
                mean[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] += average;
            }
        }
    }
    double high = 0;
    double low = kLowStart;
    for (auto& phase : mean) {
        for (double& m : phase) {
            m /= static_cast<double>(*used);
            high = std::max(high, m);
            low = std::min(low, m);
        }
    }

    // The thresholds lie s / 10 quarters of the way from the low to the high mean.
    const double quarter = (high - low) / 4;
    // Example: low 1.0 and high 3.0 give a quarter of 0.5, and sensitivities 15, 29 and 38 give
    // thresholds 1.75, 2.45 and 2.9; a mean of 2.5 is below only t3 and rates '2'.
    const double t1 = low + quarter * sensitivities[0] / 10;
    const double t2 = low + quarter * sensitivities[1] / 10;
    const double t3 = low + quarter * sensitivities[2] / 10;
    PhaseSettings result;
    for (std::size_t p = 0; p < mean.size(); ++p) {
        // The member pointers fill Full, Last, New and First in the calculator's tab order.
        std::string& setting = result.*kPhaseSettingOf[p];
        // The smaller the mean, the higher the digit; a mean at or above t3 gets '1'.
        for (double m : mean[p]) setting += m < t1 ? '4' : m < t2 ? '3' : m < t3 ? '2' : '1';
    }
    return result;
}

}  // namespace corvane
