#pragma once

// The month as the calendar draws it: the month's phase list in local time,
// the five phase slots, each day's category mark, and each calendar cell's
// moon age and (for a fixed category type) grey level.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/CalendarDate.h"
#include "base/CivilTime.h"
#include "core/PhaseTable.h"
#include "core/UserSettings.h"
#include "core/ZoneInForce.h"

namespace corvane {

// "YYYYMMPDDHHMM": year, month, then a PhaseEvent; empty string = empty slot.
using MonthPhaseEntry = std::string;

MonthPhaseEntry FormatMonthPhaseEntry(const DateTime& instant, char letter);
// The letter of an entry, '\0' for an empty one.
char EntryLetter(const MonthPhaseEntry& entry);
// The instant of a non-empty entry.
DateTime EntryInstant(const MonthPhaseEntry& entry);

struct MonthPhaseList {
    int Year = 0;                          // the month on show
    int Month = 0;                         // 1..12
    std::array<MonthPhaseEntry, 5> Slots;  // [0] is slot 1
    bool NextMonthAvailable = false;
};

// The month's phases, each at the local time of the offset in force at its instant.
MonthPhaseList BuildMonthPhaseList(const PhaseTable& table, int month, int displayYear,
                                   const ZoneInForce& zone, int lastYear = PhaseTable::kLastYear);

struct PhaseSlot {
    std::string PhaseName;   // "Full Moon", ..., "New Moon > Month", or empty
    int Day = 0;
    std::string TimeText;    // "HH:MM" local
    std::string TimingMark;  // "<", ">" or empty
    std::string Letter;      // "M", "L", "N", "F" or empty
};
using PhaseSlots = std::array<PhaseSlot, 5>;  // [0] is slot 1

// Timing marks only when the flag is "Y".
PhaseSlots GetFullMoonDay(const MonthPhaseList& list, std::string_view phaseTimingFlag);

// "Full Moon", "Last Quarter", "New Moon", "First Quarter".
bool IsPhaseName(std::string_view name);

// The rating of a phase by its letter "M", "L", "N" or "F"; empty otherwise.
std::string_view SettingOfPhase(const PhaseSettings& settings, char letter);

// Index = day of month 1..31: "B", "G", "F" or empty. [0] unused.
using DayCategoryMarks = std::array<std::string, 32>;

DayCategoryMarks CreateMoonPhasePredictions(const PhaseSlots& slots, const MonthPhaseList& list,
                                            int daysInMonth, std::string_view phaseTimingFlag,
                                            const PhaseSettings& settings);

// Grey byte by moon age 0..28; the colour is the byte times 65793.
using IlluminationGradient = std::array<int, 29>;
IlluminationGradient InitializePhaseGradientArray();

// Index = calendar cell 1..42 (Sunday-first weeks); [0] unused.
struct CalendarCells {
    std::array<std::optional<int>, 43> DayMoonAge;  // empty for a cell without a day
    std::array<std::optional<int>, 43> GreyByte;    // fixed category types only
};
CalendarCells ColourCellsByMoonAge(int firstWeekday, int daysInMonth, const PhaseSlots& slots,
                                   int moonAgeAtMonthStart, bool fixedCategoryType,
                                   const IlluminationGradient& gradient);

// "ILLUMINATION", "ASTRONOMY" or "PHOTOGRAPHY", ignoring case and surrounding blanks.
bool IsFixedCategoryType(std::string_view categoryType);

// Everything one redraw of the month computes.
struct MonthPrediction {
    int Year = 0;
    int Month = 0;          // 1..12
    int DaysInMonth = 0;    // February by DaysInCalendarMonth
    int FirstWeekday = 0;   // Sunday = 1
    int MoonAgeAtMonthStart = 0;
    MonthPhaseList PhaseList;
    PhaseSlots Slots;
    DayCategoryMarks Marks;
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

}  // namespace corvane
