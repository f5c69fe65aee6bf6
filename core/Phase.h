#pragma once

#include <optional>

#include "base/CivilTime.h"

// The vocabulary of a prediction: the principal phases, the four categories,
// and a day's rating with the setting's day that gave it.

namespace corvane {

// The principal phases in the order of the moon's cycle, which is also the
// order the four phase settings are written in.
enum class Phase { Full, Last, New, First };
inline constexpr int kPhaseCount = 4;
// A phase setting rates the phase's day and the six days after it.
inline constexpr int kSettingDays = 7;

constexpr Phase NextPhase(Phase phase) { return static_cast<Phase>((static_cast<int>(phase) + 1) % kPhaseCount); }
constexpr Phase PreviousPhase(Phase phase) {
    return static_cast<Phase>((static_cast<int>(phase) + kPhaseCount - 1) % kPhaseCount);
}

// The letters of the built-in table and the prediction files: "M" full, "L"
// last quarter, "N" new, "F" first quarter.
std::optional<Phase> PhaseOfLetter(char letter);
char LetterOf(Phase phase);

// A principal phase at its instant.
struct PhaseEvent {
    Phase phase = Phase::Full;
    Instant instant{};

    friend bool operator==(const PhaseEvent&, const PhaseEvent&) = default;
};

// 1 best .. 4 poorest, as the setting digits number them.
enum class Category { Best = 1, Good, Fair, Poor };

// Day 1..7 of a phase's setting.
struct PhaseDay {
    Phase phase = Phase::Full;
    int day = 1;

    friend bool operator==(const PhaseDay&, const PhaseDay&) = default;
};

struct DayRating {
    // None for a day no rule reached, or one rated from past the end of a
    // setting shorter than seven digits: shown as the poorest category.
    std::optional<Category> category;
    // The setting's day that gave the category; none when the day took the
    // poorer of two neighbours rated by different days.
    std::optional<PhaseDay> source;

    friend bool operator==(const DayRating&, const DayRating&) = default;
};

// The category a day counts as wherever a number is needed.
constexpr Category ShownCategory(const DayRating& rating) { return rating.category.value_or(Category::Poor); }

}  // namespace corvane
