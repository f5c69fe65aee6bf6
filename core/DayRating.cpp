#include <algorithm>
#include <vector>

#include "core/MonthPrediction.h"

namespace corvane {

namespace {

constexpr char kUnrated = '*';
// A rating character beyond the end of a short setting: rated, but no mark.
constexpr char kNoMark = '\0';

char NthCharacter(std::string_view setting, int index) {
    return index >= 0 && index < static_cast<int>(setting.size()) ? setting[static_cast<std::size_t>(index)]
                                                                   : kNoMark;
}

char LetterOfPhaseName(std::string_view name) {
    if (name == "Full Moon") return 'M';
    if (name == "Last Quarter") return 'L';
    if (name == "New Moon") return 'N';
    if (name == "First Quarter") return 'F';
    return '\0';
}

// Full Moon -> Last Quarter -> New Moon -> First Quarter -> Full Moon.
char NextPhase(char letter) {
    switch (letter) {
        case 'M': return 'L';
        case 'L': return 'N';
        case 'N': return 'F';
        case 'F': return 'M';
        default: return '\0';
    }
}

char PreviousPhase(char letter) {
    switch (letter) {
        case 'M': return 'F';
        case 'L': return 'M';
        case 'N': return 'L';
        case 'F': return 'N';
        default: return '\0';
    }
}

struct Window {
    std::string_view name;
    int start = 0;
    int shift = 0;
    int slot = 0;  // 1..5
};

int ShiftOf(const PhaseSlot& slot) {
    if (slot.TimingMark == "<") return -1;
    if (slot.TimingMark == ">") return 1;
    return 0;
}

// The month's last phase: the last of the leading slots inside the month.
char LastPhaseOfMonth(const MonthPhaseList& list) {
    char last = '\0';
    for (const MonthPhaseEntry& entry : list.Slots) {
        if (EntryLetter(entry) == '\0') break;
        const DateTime instant = EntryInstant(entry);
        if (instant.Year != list.Year || instant.Month != list.Month) break;
        last = EntryLetter(entry);
    }
    return last;
}

}  // namespace

DayCategoryMarks CreateMoonPhasePredictions(const PhaseSlots& slots, const MonthPhaseList& list, int daysInMonth,
                                            std::string_view phaseTimingFlag, const PhaseSettings& settings) {
    const int n = std::clamp(daysInMonth, 0, 31);
    std::array<char, 32> rating;
    rating.fill(kUnrated);
    rating[0] = kNoMark;

    // With phase timing, each window starts a day earlier or later; a phase
    // moved out of the month is dropped from the windows.
    std::vector<Window> shifted;
    bool droppedBefore = false;
    bool droppedAfter = false;
    bool anyShifted = false;
    int lastPhaseSlot = 0;
    if (phaseTimingFlag == "Y") {
        for (int j = 1; j <= 5; ++j) {
            const PhaseSlot& slot = slots[static_cast<std::size_t>(j - 1)];
            if (!IsPhaseName(slot.PhaseName)) continue;
            const int shift = ShiftOf(slot);
            const int day = slot.Day + shift;
            if (day == 0) {
                droppedBefore = true;
                continue;
            }
            if (day > n) {
                droppedAfter = true;
            } else {
                shifted.push_back({slot.PhaseName, day, shift, j});
                if (shift != 0) anyShifted = true;
            }
            lastPhaseSlot = j;
        }
    }
    const auto markOf = [&](int slot) -> std::string_view {
        return slot >= 1 && slot <= 5 ? std::string_view(slots[static_cast<std::size_t>(slot - 1)].TimingMark)
                                      : std::string_view{};
    };

    int firstRated = 0;
    int lastRated = 0;
    const auto rate = [&](int day, char value) {
        rating[static_cast<std::size_t>(day)] = value;
        lastRated = std::max(lastRated, day);
    };
    for (int i = 1; i <= 5; ++i) {
        Window window;
        if (anyShifted) {
            if (i > static_cast<int>(shifted.size())) break;
            window = shifted[static_cast<std::size_t>(i - 1)];
        } else {
            const PhaseSlot& slot = slots[static_cast<std::size_t>(i - 1)];
            window = {slot.PhaseName, slot.Day, 0, i};
        }
        if (!IsPhaseName(window.name)) continue;
        const std::string_view setting = SettingOfPhase(settings, LetterOfPhaseName(window.name));
        // The next window lies a day further away than the phase days alone
        // place it: the last two days of this one move a day later.
        const int q = window.slot;
        const bool stretch = anyShifted && q < lastPhaseSlot &&
                             ((markOf(q).empty() && markOf(q + 1) == ">") ||
                              (markOf(q) == "<" && markOf(q + 1).empty()));
        if (firstRated == 0) firstRated = window.start;
        for (int k = 0; k <= 6; ++k) {
            const int day = window.start + k;
            if (day > n || day < 1) break;
            if (stretch && k >= 5) {
                if (day + 1 <= n) rate(day + 1, NthCharacter(setting, k));
            } else {
                rate(day, NthCharacter(setting, k));
            }
        }
    }

    // After the last window: the opening days of the phase after the month's last.
    if (list.NextMonthAvailable && lastRated < n) {
        const std::string_view setting = SettingOfPhase(settings, NextPhase(LastPhaseOfMonth(list)));
        const int remaining = n - lastRated;
        if (!droppedAfter || remaining >= 4) {
            const int from = droppedAfter ? lastRated + 2 : lastRated + 1;
            for (int day = from; day <= n; ++day) rating[static_cast<std::size_t>(day)] = NthCharacter(setting, day - from);
        }
    }

    // Before the first window: the closing days of the phase before, read backwards.
    const char firstPhase = EntryLetter(list.Slots[0]);
    if (firstPhase != '\0' && firstRated > 0) {
        const std::string_view setting = SettingOfPhase(settings, droppedBefore ? firstPhase : PreviousPhase(firstPhase));
        const int from = droppedBefore ? firstRated - 2 : firstRated - 1;
        for (int day = from, k = 0; day >= 1; --day, ++k) {
            rating[static_cast<std::size_t>(day)] = NthCharacter(setting, 6 - k % 7);
        }
    }

    // Single unrated days between rated ones take the poorer neighbour.
    for (int g = 2; g <= n - 1; ++g) {
        char& day = rating[static_cast<std::size_t>(g)];
        if (day != kUnrated) continue;
        const char before = rating[static_cast<std::size_t>(g - 1)];
        const char after = rating[static_cast<std::size_t>(g + 1)];
        if (before == kUnrated && after == kUnrated) continue;
        if (after == kUnrated) {
            day = before;
        } else if (before == kUnrated) {
            day = after;
        } else {
            day = std::max(before, after);
        }
    }
    // Runs of unrated days continue the day before.
    for (int g = 1; g <= n; ++g) {
        char& day = rating[static_cast<std::size_t>(g)];
        const char before = rating[static_cast<std::size_t>(g - 1)];
        if (day == kUnrated && before != kUnrated) day = before;
    }

    DayCategoryMarks marks;
    for (std::size_t g = 1; g <= 31; ++g) {
        switch (rating[g]) {
            case '1': marks[g] = "B"; break;
            case '2': marks[g] = "G"; break;
            case '3': marks[g] = "F"; break;
            default: break;
        }
    }
    return marks;
}

}  // namespace corvane
