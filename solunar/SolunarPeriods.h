#pragma once

// The day's activity periods: up to two major ones centred on the moon's meridian
// crossings and two minor ones centred on moonrise and moonset, clipped at
// midnight, continued into the day before or after, and the stretch of the
// day each one covers.

#include <array>
#include <optional>
#include <vector>

#include "astro/MoonMeridian.h"
#include "astro/SkyEvent.h"

namespace corvane::solunar {

// The user's period lengths and the shift of every period.
struct SolunarLengths {
    int MajorQuarterHours = 8;
    int MinorQuarterHours = 4;
    int ShiftHalfHours = 0;  // added to every centre
};
inline constexpr int kMajorQuarterHoursMin = 8, kMajorQuarterHoursMax = 24;
inline constexpr int kMinorQuarterHoursMin = 4, kMinorQuarterHoursMax = 24;
inline constexpr int kShiftHalfHoursMin = -10, kShiftHalfHoursMax = 10;

enum class PeriodKind { Major, Minor };
enum class CrossMidnight { Prev, Next };

// The stretch a placed period covers, after clipping at midnight.
struct SolunarBar {
    bool Visible = false;
    int StartMinute = 0;  // minutes after midnight
    int Minutes = 0;      // its length
};

// Which days a placed period touches.
enum class PeriodRun {
    WithinDay,      // "S - E"
    FromDayBefore,  // "S < E": began the evening before
    IntoNextDay,    // "S > E": runs into the next day
};

// A placed period, in minutes of the day.
struct PeriodTimes {
    int StartMinute = 0;
    int EndMinute = 0;
    PeriodRun Run = PeriodRun::WithinDay;

    friend bool operator==(const PeriodTimes&, const PeriodTimes&) = default;
};

struct SolunarPeriods {
    // Each kind's periods in order of their starting hours.
    std::optional<PeriodTimes> Major1, Major2;
    std::optional<PeriodTimes> Minor1, Minor2;
    // The bars in the order the periods were placed.
    SolunarBar MajorLine1, MajorLine2;
    SolunarBar MinorLine1, MinorLine2;

    // Whether any period was placed at all.
    bool AnyPlaced() const { return MajorLine1.Visible || MinorLine1.Visible; }
};

// Where the day's periods are centred, each kind in the order of time:
// minutes since the day's first instant (its clocks reading 00:00). They come
// from the moon alone; the lengths and the shift only place periods around them.
struct PeriodCentres {
    std::array<std::optional<int>, 2> Major, Minor;

    friend bool operator==(const PeriodCentres&, const PeriodCentres&) = default;
};

// The majors on the meridian crossings, the minors on moonrise and moonset.
PeriodCentres PeriodCentresOf(const std::vector<astro::MeridianCrossing>& crossings, const astro::SkyEvent& rise,
                              const astro::SkyEvent& set);

// How the clocks read the minutes since the day's first instant: on a day
// the clocks change they move by `ChangeBy` at `ChangeMinute`, and the day
// lasts 1440 - ChangeBy minutes.
struct DayClock {
    int ChangeMinute = 24 * 60;
    int ChangeBy = 0;  // +60 where the clocks go forward

    int Length() const { return 24 * 60 - ChangeBy; }
    // The clock's minute of the day at a minute since the day's first
    // instant: before it, the day before's; from its end, the next day's.
    int ClockMinute(int elapsed) const;
};

// The periods around the centres, clipped at the day's edges and continued
// into the day before or after, in the clock's minutes.
SolunarPeriods PlaceSolunarPeriods(const PeriodCentres& centres, const SolunarLengths& lengths,
                                   const DayClock& clock = {});

// Places one period centred on `centreMinute` (since the day's first
// instant) moved by `shiftMinutes`: fills the kind's next period and shows
// its next bar, both still in minutes since the first instant.
void PlaceSolunarPeriod(SolunarPeriods& periods, int centreMinute, PeriodKind kind, int shiftMinutes,
                        const SolunarLengths& lengths, int dayMinutes = 24 * 60);

// A period clipped at midnight rewritten as a continuation from the day
// before ("Prev", from its end) or into the next day ("Next", from its start),
// over the kind's full length.
PeriodTimes FormatCrossMidnightPeriod(const PeriodTimes& clipped, PeriodKind kind, CrossMidnight direction,
                                      const SolunarLengths& lengths, const DayClock& clock = {});

// Half a period in whole minutes: quarter hours times 7.5, halves to the even minute.
int HalfLengthMinutes(int quarterHours);

}  // namespace corvane::solunar
