#pragma once

// The month as the calendar draws it: the month's principal phases on the
// calendar's clock, each day's rating, and each calendar cell's moon age and
// (for a fixed category type) grey level.

#include <array>
#include <optional>
#include <string_view>

#include "base/CalendarDate.h"
#include "base/CivilTime.h"
#include "core/Phase.h"
#include "core/PhaseTable.h"
#include "core/UserSettings.h"
#include "core/ZoneInForce.h"

namespace corvane {

// With phase timing, a phase before noon moves its window a day earlier and
// one after noon a day later.
enum class WindowShift { None, DayEarlier, DayLater };

// The shift phase timing gives a phase at that clock time.
WindowShift ShiftOfPhaseTime(const DateTime& local, PhaseTiming timing);

// A principal phase as the month shows it.
struct MonthPhase {
    PhaseEvent event;
    DateTime local;           // on the clock in force at the event's instant
    bool afterMonth = false;  // the first phase after the month on show
    WindowShift shift = WindowShift::None;

    friend bool operator==(const MonthPhase&, const MonthPhase&) = default;
};

// The month's phases in time order, then the first one after the month while
// a slot is left; slot 1 first.
using MonthPhases = std::array<std::optional<MonthPhase>, 5>;

struct MonthPhaseList {
    MonthPhases Slots;
    // The table holds the month after, so the days after the last window
    // can be rated from the phase that follows.
    bool NextMonthAvailable = false;
};

MonthPhaseList GetFullMoonDay(const PhaseTable& table, int year, int month, const ZoneInForce& zone,
                             PhaseTiming timing, int lastYear = PhaseTable::kLastYear);

// The setting of a phase: seven digits 1..4 as the user keeps them.
const std::string& SettingOf(const PhaseSettings& settings, Phase phase);
std::string& SettingOf(PhaseSettings& settings, Phase phase);

// Index = day of month 1..31; [0] and the days after the month stay unrated.
using DayRatings = std::array<DayRating, 32>;

DayRatings CreateMoonPhasePredictions(const MonthPhaseList& list, int daysInMonth, const PhaseSettings& settings);

// Grey byte by moon age 0..28; the colour is the byte times 65793.
using IlluminationGradient = std::array<int, 29>;
IlluminationGradient InitializePhaseGradientArray();

// Index = calendar cell 1..42 (Sunday-first weeks); [0] unused.
struct CalendarCells {
    std::array<std::optional<int>, 43> DayMoonAge;  // empty for a cell without a day
    std::array<std::optional<int>, 43> GreyByte;    // fixed category types only
};
CalendarCells ColourCellsByMoonAge(int firstWeekday, int daysInMonth, const MonthPhases& phases,
                                   int moonAgeAtMonthStart, bool fixedCategoryType,
                                   const IlluminationGradient& gradient);

// "ILLUMINATION", "ASTRONOMY" or "PHOTOGRAPHY", ignoring case and surrounding blanks.
bool IsFixedCategoryType(std::string_view categoryType);

// Everything one redraw of the month computes.
struct MonthPrediction {
    int Year = 0;
    int Month = 0;          // 1..12
    int DaysInMonth = 0;
    int FirstWeekday = 0;   // Sunday = 1
    int MoonAgeAtMonthStart = 0;
    MonthPhaseList Phases;
    DayRatings Ratings;
    CalendarCells Cells;
};

struct MonthRequest {
    int Year = 0;
    int Month = 0;  // 1..12
    ZoneChoice Zone;  // the calendar's zone
    PhaseTiming Timing = PhaseTiming::Off;
    PhaseSettings Settings;
    bool FixedCategoryType = false;
    // The moon age of the 1st takes a fixed offset's bias with "Setup"/"DayLightSaving"; a
    // named zone's offset in force on the 1st already holds its daylight saving.
    bool MoonAgeDayLightSaving = false;
};

// The request for a month as the calendar makes it from the settings in force.
MonthRequest CalendarMonthRequest(const UserSettings& settings, int year, int month);

MonthPrediction PredictMonth(const PhaseTable& table, const IlluminationGradient& gradient,
                             const MonthRequest& request);
// The same with the request's zone already looked up, for a caller predicting many months.
MonthPrediction PredictMonth(const PhaseTable& table, const IlluminationGradient& gradient,
                             const MonthRequest& request, const ZoneInForce& zone);

// The moon age the calendar shows in the cell of day `day`, 0 when it shows none.
int MoonAgeOfDay(const MonthPrediction& month, int day);

// The month's phase that falls on `day` of the month, the phase after the month aside.
std::optional<Phase> PhaseOnDay(const MonthPhases& phases, int day);

}  // namespace corvane
