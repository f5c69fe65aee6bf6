/*
 * Gives each calendar cell of the month a moon age and, for a fixed category type, a grey byte.
 * Ages count up by one per day from the age on the 1st and restart at 0 on a new-moon day. Grey
 * bytes first follow the age gradient. Then each in-month phase day overwrites the ten cells
 * around it with that phase's ramp. Where two ramps overlap, the phase in the later slot wins.
 */
#include <algorithm>

#include "core/MonthPrediction.h"

namespace corvane {

namespace {

// Grey bytes of the cells c-5 .. c+4 around a phase day in cell c.
constexpr std::array<int, 10> kNewMoonRamp{0x5F, 0x4F, 0x3F, 0x2F, 0x1F, 0x00, 0x1F, 0x2F, 0x3F, 0x4F};
constexpr std::array<int, 10> kFirstQuarterRamp{0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0xAF, 0xBF, 0xCF};
constexpr std::array<int, 10> kFullMoonRamp{0xAF, 0xBF, 0xCF, 0xDF, 0xEF, 0xFF, 0xEF, 0xDF, 0xCF, 0xBF};
constexpr std::array<int, 10> kLastQuarterRamp{0xCF, 0xBF, 0xAF, 0x9F, 0x8F, 0x7F, 0x6F, 0x5F, 0x4F, 0x3F};

// Each ramp's index 5 is the phase day itself, indices 0..4 the five days before it and 6..9 the
// four after.
const std::array<int, 10>& RampOf(Phase phase) {
    switch (phase) {
        case Phase::New: return kNewMoonRamp;
        case Phase::First: return kFirstQuarterRamp;
        case Phase::Full: return kFullMoonRamp;
        case Phase::Last: return kLastQuarterRamp;
    }
    return kFullMoonRamp;
}

}  // namespace

IlluminationGradient InitializePhaseGradientArray() {
    // The waxing half skips 9F; the waning half has it.
    return {0x00, 0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0xAF, 0xBF, 0xCF, 0xDF, 0xEF, 0xFF,
            0xEF, 0xDF, 0xCF, 0xBF, 0xAF, 0x9F, 0x8F, 0x7F, 0x6F, 0x5F, 0x4F, 0x3F, 0x2F, 0x1F};
}

CalendarCells ColourCellsByMoonAge(int firstWeekday, int daysInMonth, const MonthPhases& phases,
                                   int moonAgeAtMonthStart, bool fixedCategoryType,
                                   const IlluminationGradient& gradient) {
    CalendarCells cells;
    // Clamping keeps indices inside the 43-entry arrays: at most 7 + 31 - 1 = 37.
    const int n = std::clamp(daysInMonth, 0, 31);
    const int firstCell = std::clamp(firstWeekday, 1, 7);
    const auto cellOf = [&](int day) { return static_cast<std::size_t>(firstCell + day - 1); };

    int age = moonAgeAtMonthStart;
    for (int g = 1; g <= n; ++g) {
        // The reset comes before storing, so the new-moon day itself shows age 0.
        if (PhaseOnDay(phases, g) == Phase::New) age = 0;
        cells.DayMoonAge[cellOf(g)] = age;
        // The gradient has 29 entries, so ages past 28 use the last one; e.g. age 31 takes
        // gradient[28] while the cell still shows 31.
        if (fixedCategoryType) cells.GreyByte[cellOf(g)] = gradient[static_cast<std::size_t>(std::clamp(age, 0, 28))];
        ++age;
    }
    if (!fixedCategoryType) return cells;

    // Around each phase day a fixed ramp, whatever the age count gives.
    for (const std::optional<MonthPhase>& phase : phases) {
        // Skips the phase after the month and any day outside 1..n, since its ramp would be
        // centred off the month.
        if (!phase || phase->afterMonth || phase->local.Day < 1 || phase->local.Day > n) continue;
        const std::array<int, 10>& ramp = RampOf(phase->event.phase);
        for (int offset = -5; offset <= 4; ++offset) {
            const int day = phase->local.Day + offset;
            // Offset -5 reads ramp[0] and the phase day ramp[5]; days outside the month are
            // dropped, so a phase on the 2nd writes only days 1..6.
            if (day >= 1 && day <= n) cells.GreyByte[cellOf(day)] = ramp[static_cast<std::size_t>(offset + 5)];
        }
    }
    return cells;
}

}  // namespace corvane
