/*
 * Maps ages 0..29 onto New (age 0 only) or the four in-between phases; no age yields First
 * Quarter, Full or Last Quarter.
 */
#include "solunar/MoonPhase.h"

namespace corvane::solunar {

std::optional<MoonPhase> MoonPhaseOfAge(int age) {
    if (age == 0) return MoonPhase::New;
    if (age >= 1 && age <= 6) return MoonPhase::WaxingCrescent;
    if (age >= 7 && age <= 13) return MoonPhase::WaxingGibbous;
    if (age >= 14 && age <= 21) return MoonPhase::WaningGibbous;
    if (age >= 22 && age <= 29) return MoonPhase::WaningCrescent;
    return std::nullopt;
}

}  // namespace corvane::solunar
