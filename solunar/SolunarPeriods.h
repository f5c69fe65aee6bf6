#pragma once

// The day's activity periods: two major ones centred on the moon's meridian
// crossings and two minor ones centred on moonrise and moonset, clipped at
// midnight, continued into the day before or after, and the stretch of the
// day each one covers.

#include <array>
#include <optional>

#include "astro/MoonTransit.h"
#include "astro/Place.h"
#include "base/CivilTime.h"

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

struct SolunarPeriodRequest {
    LocalDate Date;  // the selected date
    astro::Place Place;
    SolunarLengths Lengths;
    // What the day's rise, set and transit searches found.
    astro::SkyEvent MoonRise, MoonSet, MoonTransit;
};

// Where the day's periods are centred, each kind in the order its searches
// found them: minutes of the day, 0..1440. They come from the moon alone; the
// lengths and the shift only place periods around them.
struct PeriodCentres {
    std::array<std::optional<int>, 2> Major, Minor;

    friend bool operator==(const PeriodCentres&, const PeriodCentres&) = default;
};

// The searches of CalculateSolunarPeriods, which leave `transit` as it does.
PeriodCentres FindPeriodCentres(const SolunarPeriodRequest& request, astro::TransitState& transit,
                                astro::MoonAzimuthSampler& azimuth);
// The periods around the centres, clipped at midnight and continued into the
// day before or after.
SolunarPeriods PlaceSolunarPeriods(const PeriodCentres& centres, const SolunarLengths& lengths);

// All four periods of the day. `transit` is the state the day's transit
// search left (its rise and set and the crossings); the searches made here
// renew MoonUpTime and MoonDownTime in it, and the window check is on again
// afterwards.
SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& request, astro::TransitState& transit);
// The same with the moon's azimuths of the request's day taken from `azimuth`.
SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& request, astro::TransitState& transit,
                                       astro::MoonAzimuthSampler& azimuth);

// Places one period centred on `centreMinute` (of the day, 0..1440) moved by
// `shiftMinutes`: fills the kind's next period and shows its next bar.
void PlaceSolunarPeriod(SolunarPeriods& periods, int centreMinute, PeriodKind kind, int shiftMinutes,
                        const SolunarLengths& lengths);

// A period clipped at midnight rewritten as a continuation from the day
// before ("Prev", from its end) or into the next day ("Next", from its start),
// over the kind's full length.
PeriodTimes FormatCrossMidnightPeriod(const PeriodTimes& clipped, PeriodKind kind, CrossMidnight direction,
                                      const SolunarLengths& lengths);

// Half a period in whole minutes: quarter hours times 7.5, halves to the even minute.
int HalfLengthMinutes(int quarterHours);

}  // namespace corvane::solunar
