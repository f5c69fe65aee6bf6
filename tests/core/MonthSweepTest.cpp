// Every month of the supported years under a few settings, zones and both
// kinds of category type, pinned by a digest of everything the month
// prediction gives: the phases, each day's category and source, the cells'
// moon ages and greys. The digests were taken when the prediction was made
// typed, after its output was compared line by line with the text-based
// prediction before it over this very sweep.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/MonthPrediction.h"

using namespace corvane;

namespace {

class Digest {
public:
    void Add(long long value) {
        for (const char c : std::to_string(value) + ",") {
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddMonth(const MonthPrediction& p, Digest& digest) {
    for (const int value : {p.Year, p.Month, p.DaysInMonth, p.FirstWeekday, p.MoonAgeAtMonthStart}) digest.Add(value);
    digest.Add(p.Phases.NextMonthAvailable);
    for (const std::optional<MonthPhase>& phase : p.Phases.Slots) {
        if (!phase) {
            digest.Add(-1);
            continue;
        }
        digest.Add(static_cast<int>(phase->event.phase));
        digest.Add(phase->event.instant.time_since_epoch().count());
        for (const int value : {phase->local.Year, phase->local.Month, phase->local.Day, phase->local.Hour,
                                phase->local.Minute}) {
            digest.Add(value);
        }
        digest.Add(phase->afterMonth);
        digest.Add(static_cast<int>(phase->shift));
    }
    for (const DayRating& rating : p.Ratings) {
        digest.Add(rating.category ? static_cast<int>(*rating.category) : 0);
        digest.Add(rating.source ? static_cast<int>(rating.source->phase) * 10 + rating.source->day : -1);
    }
    for (std::size_t c = 1; c <= 42; ++c) {
        digest.Add(p.Cells.DayMoonAge[c].value_or(-1));
        digest.Add(p.Cells.GreyByte[c].value_or(-1));
    }
}

}  // namespace

TEST(MonthSweep, EveryMonthOfTheSupportedYearsPredictsAsPinned) {
    const PhaseTable table = LoadPhaseTable();
    const IlluminationGradient gradient = InitializePhaseGradientArray();
    const PhaseSettings settings[] = {{"1223344", "4433221", "1223344", "4433221"},
                                      {"1234123", "2341234", "3412341", "4123412"},
                                      // Short and empty settings rate days without a category.
                                      {"12", "4", "", "1311"}};
    // Both hemispheres' clocks, a fixed offset with daylight saving far west,
    // clock changes, and the zone furthest east.
    const ZoneChoice zones[] = {FixedZone({600, false}), FixedZone({-720, true}), {"America/Los_Angeles", {}},
                                {"Pacific/Kiritimati", {}}};
    const std::uint64_t expected[4][3] = {
        {0x5428880a94bd817bULL, 0xf33c19e068af6471ULL, 0x16f7124b35adfa01ULL},
        {0x705bf7c89f0e31abULL, 0x8462b3883648e01fULL, 0x78918902910f4b7bULL},
        {0x2ed86580ee655857ULL, 0xeecdc8c11ab077b5ULL, 0x0a7ac56a0157202dULL},
        {0x7ed53b88573c7c25ULL, 0xd1821a7e764fdf95ULL, 0x2e83ab36ee60cb3dULL},
    };
    for (std::size_t z = 0; z < 4; ++z) {
        const ZoneInForce zone(zones[z]);
        for (std::size_t s = 0; s < 3; ++s) {
            Digest digest;
            for (const PhaseTiming timing : {PhaseTiming::Off, PhaseTiming::On}) {
                for (const bool fixedType : {false, true}) {
                    for (int year = kSupportedYears.First; year <= kSupportedYears.Last; ++year) {
                        for (int month = 1; month <= 12; ++month) {
                            MonthRequest request{year, month, zones[z], timing, settings[s], fixedType, fixedType};
                            AddMonth(PredictMonth(table, gradient, request, zone), digest);
                        }
                    }
                }
            }
            EXPECT_EQ(digest.Value(), expected[z][s]) << "zone " << z << ", settings " << s << ": 0x" << std::hex
                                                      << digest.Value();
        }
    }
}
