// Each day's category from the month's phases: every phase rates the seven
// days of its window from its setting, the days outside the windows take the
// neighbouring phases' settings, and the days still unrated take their
// neighbours' ratings.

#include <algorithm>
#include <optional>
#include <vector>

#include "core/MonthPrediction.h"

namespace corvane {

namespace {

// In the order of the moon's cycle.
enum class Phase { Full, Last, New, First };

std::optional<Phase> PhaseOfLetter(char letter) {
    switch (letter) {
        case 'M': return Phase::Full;
        case 'L': return Phase::Last;
        case 'N': return Phase::New;
        case 'F': return Phase::First;
        default: return std::nullopt;
    }
}

std::optional<Phase> PhaseOfName(std::string_view name) {
    if (name == "Full Moon") return Phase::Full;
    if (name == "Last Quarter") return Phase::Last;
    if (name == "New Moon") return Phase::New;
    if (name == "First Quarter") return Phase::First;
    return std::nullopt;
}

std::optional<Phase> NextPhase(std::optional<Phase> phase) {
    if (!phase) return std::nullopt;
    return static_cast<Phase>((static_cast<int>(*phase) + 1) % 4);
}

std::optional<Phase> PreviousPhase(std::optional<Phase> phase) {
    if (!phase) return std::nullopt;
    return static_cast<Phase>((static_cast<int>(*phase) + 3) % 4);
}

// Empty for no phase: every day it rates is then Blank.
std::string_view SettingOf(const PhaseSettings& settings, std::optional<Phase> phase) {
    if (!phase) return {};
    switch (*phase) {
        case Phase::Full: return settings.Full;
        case Phase::Last: return settings.Last;
        case Phase::New: return settings.New;
        case Phase::First: return settings.First;
    }
    return {};
}

// From the best to the poorest, the order in which a gap takes the poorer
// neighbour. Blank is a day rated from beyond a setting's seven digits: rated,
// but without a category.
enum class Rating { Blank, Highest, Good, Poor, Lowest };

// Digit `index` of a setting; a character other than 1..3 is the lowest category.
Rating RatingAt(std::string_view setting, int index) {
    if (index < 0 || index >= static_cast<int>(setting.size())) return Rating::Blank;
    switch (setting[static_cast<std::size_t>(index)]) {
        case '1': return Rating::Highest;
        case '2': return Rating::Good;
        case '3': return Rating::Poor;
        default: return Rating::Lowest;
    }
}

// Days 1..31 of the month, empty while unrated; day 0, before the month, is Blank.
class MonthRatings {
public:
    explicit MonthRatings(int daysInMonth) : days_(daysInMonth) { ratings_[0] = Rating::Blank; }

    int Days() const { return days_; }
    std::optional<Rating>& operator[](int day) { return ratings_[static_cast<std::size_t>(day)]; }

private:
    int days_;
    std::array<std::optional<Rating>, 32> ratings_{};
};

// The seven days a phase rates, from its start day.
struct Window {
    std::optional<Phase> phase;
    int start = 0;
    // The next window lies a day further away than the phase days alone place
    // it: the last two days of this one move a day later.
    bool stretched = false;
};

struct PhaseWindows {
    std::vector<Window> windows;
    bool droppedBefore = false;  // a phase moved to the day before the month
    bool droppedAfter = false;   // a phase moved past the month's last day
};

int ShiftOf(const PhaseSlot& slot) {
    if (slot.TimingMark == "<") return -1;
    if (slot.TimingMark == ">") return 1;
    return 0;
}

// The timing mark of slot 1..5; none for any other slot.
std::string_view MarkOf(const PhaseSlots& slots, int slot) {
    return slot >= 1 && slot <= 5 ? std::string_view(slots[static_cast<std::size_t>(slot - 1)].TimingMark)
                                  : std::string_view{};
}

// Each phase's window on its own day.
std::vector<Window> UnshiftedWindows(const PhaseSlots& slots) {
    std::vector<Window> windows;
    for (const PhaseSlot& slot : slots) {
        if (IsPhaseName(slot.PhaseName)) windows.push_back({PhaseOfName(slot.PhaseName), slot.Day, false});
    }
    return windows;
}

// With phase timing, each window starts a day earlier or later; a phase moved
// out of the month is dropped. When no window inside the month moves, the
// windows stay on their phase days.
PhaseWindows WindowsOf(const PhaseSlots& slots, int daysInMonth, bool phaseTiming) {
    PhaseWindows result;
    if (!phaseTiming) {
        result.windows = UnshiftedWindows(slots);
        return result;
    }
    struct Shifted {
        Window window;
        int slot;  // 1..5
    };
    std::vector<Shifted> shifted;
    bool anyShifted = false;
    int lastPhaseSlot = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const PhaseSlot& phaseSlot = slots[static_cast<std::size_t>(slot - 1)];
        if (!IsPhaseName(phaseSlot.PhaseName)) continue;
        const int shift = ShiftOf(phaseSlot);
        const int day = phaseSlot.Day + shift;
        if (day == 0) {
            result.droppedBefore = true;
            continue;
        }
        if (day > daysInMonth) {
            result.droppedAfter = true;
        } else {
            shifted.push_back({{PhaseOfName(phaseSlot.PhaseName), day, false}, slot});
            anyShifted = anyShifted || shift != 0;
        }
        lastPhaseSlot = slot;
    }
    if (!anyShifted) {
        result.windows = UnshiftedWindows(slots);
        return result;
    }
    for (Shifted& s : shifted) {
        const std::string_view mark = MarkOf(slots, s.slot);
        const std::string_view nextMark = MarkOf(slots, s.slot + 1);
        s.window.stretched = s.slot < lastPhaseSlot &&
                             ((mark.empty() && nextMark == ">") || (mark == "<" && nextMark.empty()));
        result.windows.push_back(s.window);
    }
    return result;
}

// Rates the window's days inside the month; returns the last day it rated, 0 for none.
int RateWindow(const Window& window, std::string_view setting, MonthRatings& ratings) {
    int lastRated = 0;
    for (int k = 0; k <= 6; ++k) {
        const int day = window.start + k;
        if (day > ratings.Days() || day < 1) break;
        const int rated = window.stretched && k >= 5 ? day + 1 : day;
        if (rated > ratings.Days()) continue;
        ratings[rated] = RatingAt(setting, k);
        lastRated = std::max(lastRated, rated);
    }
    return lastRated;
}

// The month's last phase: the last of the leading slots inside the month.
std::optional<Phase> LastPhaseOfMonth(const MonthPhaseList& list) {
    std::optional<Phase> last;
    for (const MonthPhaseEntry& entry : list.Slots) {
        if (EntryLetter(entry) == '\0') break;
        const DateTime instant = EntryInstant(entry);
        if (instant.Year != list.Year || instant.Month != list.Month) break;
        last = PhaseOfLetter(EntryLetter(entry));
    }
    return last;
}

// After the last window: the opening days of the phase after the month's last.
// Past a dropped phase one day stays open, and only when four days remain.
void RateDaysAfterWindows(const MonthPhaseList& list, const PhaseSettings& settings, bool droppedAfter,
                          int lastRated, MonthRatings& ratings) {
    const int remaining = ratings.Days() - lastRated;
    if (!list.NextMonthAvailable || remaining <= 0) return;
    if (droppedAfter && remaining < 4) return;
    const std::string_view setting = SettingOf(settings, NextPhase(LastPhaseOfMonth(list)));
    const int from = lastRated + (droppedAfter ? 2 : 1);
    for (int day = from; day <= ratings.Days(); ++day) ratings[day] = RatingAt(setting, day - from);
}

// Before the first window: the closing days of the phase before, read
// backwards. A dropped first phase rates them itself, from two days before.
void RateDaysBeforeWindows(const MonthPhaseList& list, const PhaseSettings& settings, bool droppedBefore,
                           int firstRated, MonthRatings& ratings) {
    const char firstLetter = EntryLetter(list.Slots[0]);
    if (firstLetter == '\0' || firstRated == 0) return;
    const std::optional<Phase> first = PhaseOfLetter(firstLetter);
    const std::string_view setting = SettingOf(settings, droppedBefore ? first : PreviousPhase(first));
    const int from = firstRated - (droppedBefore ? 2 : 1);
    for (int day = from, k = 0; day >= 1; --day, ++k) ratings[day] = RatingAt(setting, 6 - k % 7);
}

// A single unrated day between rated ones takes the poorer neighbour, or the
// one rated neighbour; days filled this way count as rated for the next.
void FillSingleGaps(MonthRatings& ratings) {
    for (int day = 2; day <= ratings.Days() - 1; ++day) {
        if (ratings[day]) continue;
        const std::optional<Rating> before = ratings[day - 1];
        const std::optional<Rating> after = ratings[day + 1];
        if (before && after) {
            ratings[day] = std::max(*before, *after);
        } else if (before || after) {
            ratings[day] = before ? before : after;
        }
    }
}

// Runs of unrated days continue the day before.
void ContinueRuns(MonthRatings& ratings) {
    for (int day = 1; day <= ratings.Days(); ++day) {
        if (!ratings[day]) ratings[day] = ratings[day - 1];
    }
}

std::string CategoryMark(std::optional<Rating> rating) {
    if (rating == Rating::Highest) return "B";
    if (rating == Rating::Good) return "G";
    if (rating == Rating::Poor) return "F";
    return {};
}

}  // namespace

DayCategoryMarks CreateMoonPhasePredictions(const PhaseSlots& slots, const MonthPhaseList& list, int daysInMonth,
                                            std::string_view phaseTimingFlag, const PhaseSettings& settings) {
    MonthRatings ratings(std::clamp(daysInMonth, 0, 31));
    const PhaseWindows phases = WindowsOf(slots, ratings.Days(), phaseTimingFlag == "Y");

    int lastRated = 0;
    for (const Window& window : phases.windows) {
        lastRated = std::max(lastRated, RateWindow(window, SettingOf(settings, window.phase), ratings));
    }
    const int firstRated = phases.windows.empty() ? 0 : phases.windows.front().start;
    RateDaysAfterWindows(list, settings, phases.droppedAfter, lastRated, ratings);
    RateDaysBeforeWindows(list, settings, phases.droppedBefore, firstRated, ratings);
    FillSingleGaps(ratings);
    ContinueRuns(ratings);

    DayCategoryMarks marks;
    for (int day = 1; day <= ratings.Days(); ++day) marks[static_cast<std::size_t>(day)] = CategoryMark(ratings[day]);
    return marks;
}

}  // namespace corvane
