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

// From the best to the poorest, the order in which a gap takes the poorer
// neighbour. Blank is a day rated from beyond a setting's seven digits: rated,
// but without a category.
enum class Grade { Blank, Best, Good, Fair, Poor };

// What a rule wrote on a day: the grade and the setting's day it read.
struct Rated {
    Grade grade = Grade::Blank;
    std::optional<PhaseDay> source;
};

// Digit `index` of a phase's setting; a character other than 1..3 is the poorest category.
Rated RatingAt(const PhaseSettings& settings, Phase phase, int index) {
    const std::string_view setting = SettingOf(settings, phase);
    std::optional<PhaseDay> source;
    if (index >= 0 && index < kSettingDays) source = PhaseDay{phase, index + 1};
    if (index < 0 || index >= static_cast<int>(setting.size())) return {Grade::Blank, source};
    switch (setting[static_cast<std::size_t>(index)]) {
        case '1': return {Grade::Best, source};
        case '2': return {Grade::Good, source};
        case '3': return {Grade::Fair, source};
        default: return {Grade::Poor, source};
    }
}

// Days 1..31 of the month, empty while unrated; day 0, before the month, is Blank.
class MonthRatings {
public:
    explicit MonthRatings(int daysInMonth) : days_(daysInMonth) { ratings_[0] = Rated{}; }

    int Days() const { return days_; }
    std::optional<Rated>& operator[](int day) { return ratings_[static_cast<std::size_t>(day)]; }

private:
    int days_;
    std::array<std::optional<Rated>, 32> ratings_{};
};

// The seven days a phase rates, from its start day.
struct Window {
    Phase phase = Phase::Full;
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

int DaysMoved(WindowShift shift) {
    switch (shift) {
        case WindowShift::DayEarlier: return -1;
        case WindowShift::DayLater: return 1;
        case WindowShift::None: return 0;
    }
    return 0;
}

// The shift of slot 1..5; none for an empty slot or any other number.
WindowShift ShiftOfSlot(const MonthPhases& phases, int slot) {
    if (slot < 1 || slot > 5) return WindowShift::None;
    const std::optional<MonthPhase>& phase = phases[static_cast<std::size_t>(slot - 1)];
    return phase ? phase->shift : WindowShift::None;
}

// The month's own phases, the one after it aside.
bool IsMonthsOwn(const std::optional<MonthPhase>& phase) { return phase && !phase->afterMonth; }

// Each phase's window on its own day.
std::vector<Window> UnshiftedWindows(const MonthPhases& phases) {
    std::vector<Window> windows;
    for (const std::optional<MonthPhase>& phase : phases) {
        if (IsMonthsOwn(phase)) windows.push_back({phase->event.phase, phase->local.Day, false});
    }
    return windows;
}

// With phase timing, each window starts a day earlier or later; a phase moved
// out of the month is dropped. When no window inside the month moves, the
// windows stay on their phase days.
PhaseWindows WindowsOf(const MonthPhases& phases, int daysInMonth) {
    PhaseWindows result;
    struct Shifted {
        Window window;
        int slot;  // 1..5
    };
    std::vector<Shifted> shifted;
    bool anyShifted = false;
    int lastPhaseSlot = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        const std::optional<MonthPhase>& phase = phases[static_cast<std::size_t>(slot - 1)];
        if (!IsMonthsOwn(phase)) continue;
        const int moved = DaysMoved(phase->shift);
        const int day = phase->local.Day + moved;
        if (day == 0) {
            result.droppedBefore = true;
            continue;
        }
        if (day > daysInMonth) {
            result.droppedAfter = true;
        } else {
            shifted.push_back({{phase->event.phase, day, false}, slot});
            anyShifted = anyShifted || moved != 0;
        }
        lastPhaseSlot = slot;
    }
    if (!anyShifted) {
        result.windows = UnshiftedWindows(phases);
        return result;
    }
    for (Shifted& s : shifted) {
        const WindowShift shift = ShiftOfSlot(phases, s.slot);
        const WindowShift nextShift = ShiftOfSlot(phases, s.slot + 1);
        s.window.stretched = s.slot < lastPhaseSlot &&
                             ((shift == WindowShift::None && nextShift == WindowShift::DayLater) ||
                              (shift == WindowShift::DayEarlier && nextShift == WindowShift::None));
        result.windows.push_back(s.window);
    }
    return result;
}

// Rates the window's days inside the month; returns the last day it rated, 0 for none.
int RateWindow(const Window& window, const PhaseSettings& settings, MonthRatings& ratings) {
    int lastRated = 0;
    for (int k = 0; k < kSettingDays; ++k) {
        const int day = window.start + k;
        if (day > ratings.Days() || day < 1) break;
        const int rated = window.stretched && k >= 5 ? day + 1 : day;
        if (rated > ratings.Days()) continue;
        ratings[rated] = RatingAt(settings, window.phase, k);
        lastRated = std::max(lastRated, rated);
    }
    return lastRated;
}

// The month's last phase: the last of the leading slots inside the month.
std::optional<Phase> LastPhaseOfMonth(const MonthPhases& phases) {
    std::optional<Phase> last;
    for (const std::optional<MonthPhase>& phase : phases) {
        if (!IsMonthsOwn(phase)) break;
        last = phase->event.phase;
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
    const std::optional<Phase> last = LastPhaseOfMonth(list.Slots);
    const int from = lastRated + (droppedAfter ? 2 : 1);
    for (int day = from; day <= ratings.Days(); ++day) {
        // Without a phase in the month every day is rated Blank.
        ratings[day] = last ? RatingAt(settings, NextPhase(*last), day - from) : Rated{};
    }
}

// Before the first window: the closing days of the phase before, read
// backwards. A dropped first phase rates them itself, from two days before.
void RateDaysBeforeWindows(const MonthPhases& phases, const PhaseSettings& settings, bool droppedBefore,
                           int firstRated, MonthRatings& ratings) {
    if (!phases[0] || firstRated == 0) return;
    const Phase first = phases[0]->event.phase;
    const Phase phase = droppedBefore ? first : PreviousPhase(first);
    const int from = firstRated - (droppedBefore ? 2 : 1);
    for (int day = from, k = 0; day >= 1; --day, ++k) ratings[day] = RatingAt(settings, phase, 6 - k % 7);
}

// A single unrated day between rated ones takes the poorer neighbour, or the
// one rated neighbour; days filled this way count as rated for the next. The
// poorer of two neighbours keeps a setting's day only when both share it.
void FillSingleGaps(MonthRatings& ratings) {
    for (int day = 2; day <= ratings.Days() - 1; ++day) {
        if (ratings[day]) continue;
        const std::optional<Rated> before = ratings[day - 1];
        const std::optional<Rated> after = ratings[day + 1];
        if (before && after) {
            const Grade poorer = std::max(before->grade, after->grade);
            ratings[day] = Rated{poorer, before->source == after->source ? before->source : std::nullopt};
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

std::optional<Category> CategoryOf(Grade grade) {
    if (grade == Grade::Blank) return std::nullopt;
    return static_cast<Category>(static_cast<int>(grade));
}

}  // namespace

DayRatings CreateMoonPhasePredictions(const MonthPhaseList& list, int daysInMonth, const PhaseSettings& settings) {
    MonthRatings ratings(std::clamp(daysInMonth, 0, 31));
    const PhaseWindows phases = WindowsOf(list.Slots, ratings.Days());

    int lastRated = 0;
    for (const Window& window : phases.windows) {
        lastRated = std::max(lastRated, RateWindow(window, settings, ratings));
    }
    const int firstRated = phases.windows.empty() ? 0 : phases.windows.front().start;
    RateDaysAfterWindows(list, settings, phases.droppedAfter, lastRated, ratings);
    RateDaysBeforeWindows(list.Slots, settings, phases.droppedBefore, firstRated, ratings);
    FillSingleGaps(ratings);
    ContinueRuns(ratings);

    DayRatings result{};
    for (int day = 1; day <= ratings.Days(); ++day) {
        if (const std::optional<Rated>& rated = ratings[day]) {
            result[static_cast<std::size_t>(day)] = {CategoryOf(rated->grade), rated->source};
        }
    }
    return result;
}

}  // namespace corvane
