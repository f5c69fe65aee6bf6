#pragma once

// Catch per hour fished by category of day and by solunar period, each with
// its exact 95 % interval, and a verdict on whether the best-rated days beat
// the poorest-rated ones for this angler.

#include <array>
#include <optional>
#include <span>

#include "journal/OutingEvidence.h"

namespace corvane::journal {

struct CatchRate {
    int Outings = 0;
    double Hours = 0;
    long Catch = 0;
    // Catch per hour and the 95 % interval of the catch count over the
    // hours; none without hours fished.
    std::optional<double> Rate, RateLow, RateHigh;
};

struct Verdict {
    enum class Kind {
        NotEnoughEvidence,  // fewer than two categories fished, or their intervals overlap
        BestAhead,          // the best category's catch rate clearly above the poorest's
        PoorestAhead,       // clearly below
    };
    Kind Outcome = Kind::NotEnoughEvidence;
    // The best and the poorest category fished (1..4); 0 when none.
    int Best = 0;
    int Poorest = 0;
};

struct JournalStatistics {
    CatchRate All;
    std::array<CatchRate, 4> ByCategory;  // [0] is category 1
    std::array<CatchRate, 3> ByPeriod;    // major, minor, none
    Verdict Judgement;
};

JournalStatistics SummariseOutings(std::span<const RatedOuting> outings);

}  // namespace corvane::journal
