#pragma once

#include <optional>

namespace corvane::solunar {

// The eight phases a day is described by: the four principal ones only on
// their calendar day, the four between them on the others.
enum class MoonPhase {
    New,
    WaxingCrescent,
    FirstQuarter,
    WaxingGibbous,
    Full,
    WaningGibbous,
    LastQuarter,
    WaningCrescent,
};

// The phase of a moon age in whole days since the New Moon, 0..29; nothing
// outside the cycle. Only ages name the phases between the principal ones.
std::optional<MoonPhase> MoonPhaseOfAge(int age);

}  // namespace corvane::solunar
