#pragma once

// Catch per hour fished by category of day and by solunar period, each with
// its 95 % interval, and a verdict on whether the best-rated days beat the
// poorest-rated ones for this angler. Fish come in schools, so a group's
// catches vary far more from outing to outing than single fish caught
// independently would; the intervals and the verdict allow for that.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "journal/OutingEvidence.h"

namespace corvane::journal {

struct CatchRate {
    int Outings = 0;
    double Hours = 0;
    long Catch = 0;
    // Catch per hour and its 95 % interval: the wider of the exact Poisson
    // interval of the catch over the hours and, from two outings with a catch
    // on, the robust one from the spread of the outings' own catches (the
    // lower of the two lows, the higher of the two highs); none without
    // hours fished.
    std::optional<double> Rate, RateLow, RateHigh;
};

// An outing's group (0 .. count - 1), or none to leave it out.
using GroupOf = std::function<std::optional<std::size_t>(const RatedOuting&)>;

// The catch rate of each of `count` groups of the outings.
std::vector<CatchRate> RatesByGroup(std::span<const RatedOuting> outings, std::size_t count, const GroupOf& groupOf);
// The catch rate of all the outings together.
CatchRate OverallRate(std::span<const RatedOuting> outings);

struct Verdict {
    enum class Kind {
        NotEnoughEvidence,  // fewer than two categories fished, or their difference could be chance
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
