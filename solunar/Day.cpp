#include "solunar/Day.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "astro/MoonDistance.h"
#include "astro/MoonIllumination.h"
#include "astro/MoonPosition.h"

namespace corvane::solunar {
namespace {

constexpr double kKilometresPerEarthRadius = 6378;

int IlluminationPicture(int age, bool northern) {
    const int m = std::clamp(age, 1, 28);
    return northern ? m : 29 - m;
}

// The phase of each principal phase day and of its neighbours, and the
// picture of the day itself for each hemisphere.
struct PrincipalPhaseDays {
    Phase principal;
    MoonPhase onTheDay;
    MoonPhase dayAfter;
    MoonPhase dayBefore;
    int northernPicture;
    int southernPicture;
};

constexpr PrincipalPhaseDays kPrincipalPhases[] = {
    {Phase::New, MoonPhase::New, MoonPhase::WaxingCrescent, MoonPhase::WaningCrescent, 0, 0},
    {Phase::First, MoonPhase::FirstQuarter, MoonPhase::WaxingGibbous, MoonPhase::WaxingCrescent, 7, 22},
    {Phase::Full, MoonPhase::Full, MoonPhase::WaningGibbous, MoonPhase::WaxingGibbous, 14, 14},
    {Phase::Last, MoonPhase::LastQuarter, MoonPhase::WaningCrescent, MoonPhase::WaningGibbous, 22, 7},
};

// On and beside the principal phase days the calendar's phases name the
// phase (and on the day itself the picture) more precisely than the age.
void RefineNearPrincipalPhases(const DayRequest& request, Day& day) {
    const bool northern = request.Hemisphere == Hemisphere::North;
    const int d = request.Date.Day;
    for (const std::optional<MonthPhase>& slot : request.Phases) {
        if (!slot || slot->afterMonth) continue;
        const auto* phase =
            std::find_if(std::begin(kPrincipalPhases), std::end(kPrincipalPhases),
                         [&slot](const PrincipalPhaseDays& days) { return days.principal == slot->event.phase; });
        const int p = slot->local.Day;
        if (d == p) {
            day.Phase = phase->onTheDay;
            day.MoonPicture = northern ? phase->northernPicture : phase->southernPicture;
        } else if (d == p + 1) {
            day.Phase = phase->dayAfter;
        } else if (d == p - 1) {
            day.Phase = phase->dayBefore;
        }
        if (phase->onTheDay == MoonPhase::FirstQuarter && request.MoonAgeDays == 1 && day.Phase == MoonPhase::New) {
            day.Phase = MoonPhase::WaxingCrescent;
        }
    }
}

// The moon's searches of a day: its rise, set and meridian crossings, and
// the centres of its periods.
struct MoonSearch {
    MoonEvents Moon;
    PeriodCentres Centres;
};

MoonSearch SearchMoonDay(const astro::Observer& observer, const astro::UtTime& start) {
    MoonSearch day;
    const astro::MoonRiseSetEvents moon = astro::MoonRiseSet(observer, start);
    day.Moon.Rise = moon.MoonRise;
    day.Moon.Set = moon.MoonSet;
    const std::vector<astro::MeridianCrossing> crossings = astro::MoonMeridianCrossings(observer, start);
    const auto upper = std::find_if(crossings.begin(), crossings.end(),
                                    [](const astro::MeridianCrossing& c) { return c.Upper; });
    if (upper != crossings.end()) day.Moon.Transit = astro::SkyEvent::AtMinute(upper->Minute);
    day.Centres = PeriodCentresOf(crossings, day.Moon.Rise, day.Moon.Set);
    return day;
}

// The hours the clocks are ahead of UT.
double OffsetHours(UtcOffset offset) { return offset.ZoneHours() + (offset.DaylightSaving ? 1 : 0); }

// The instant a clock reading on `date` stands for. The offset goes into the
// minutes, where the position formulas have always taken it: to the bit.
astro::UtTime InstantOfClock(const LocalDate& date, const ClockTime& t, UtcOffset offset) {
    return {date, static_cast<double>(t.Hour), t.Minute - 60 * OffsetHours(offset), static_cast<double>(t.Second)};
}

// The sun's transit on the clocks, in hours after the date's midnight, not wrapped into the day.
double ClockHoursOfNoon(double utMinutes, UtcOffset offset) {
    const double clockMinutes = utMinutes + 60 * offset.ZoneHours() + 60 * (offset.DaylightSaving ? 1 : 0);
    return clockMinutes / 1440 * 24;
}

}  // namespace

// In hours: the searches' hourly grid starts at the very same instant as it always has.
astro::UtTime DayStartOf(const LocalDate& date, UtcOffset offset) { return {date, -OffsetHours(offset)}; }

SkyPositions PositionsAt(const DayRequest& r, UtcOffset offset) {
    const astro::UtTime at = InstantOfClock(r.Date, r.Time, offset);
    const astro::SunPositionResult sun = astro::SunPosition(r.Where, at);
    const astro::MoonHorizontal moon = astro::MoonPosition(r.Where, at);
    return {r.Time, sun.ElevationDeg, sun.AzimuthDeg, moon.MoonAltitudeDeg, moon.MoonAzimuthDeg,
            astro::MoonIlluminatedFraction(at)};
}

Day ComputeDay(const DayRequest& r, UtcOffset offset) {
    const LocalDate& d = r.Date;
    const astro::UtTime start = DayStartOf(d, offset);
    const MoonSearch moon = SearchMoonDay(r.Where, start);
    Day day;
    day.Date = d;
    day.Moon = moon.Moon;
    day.Centres = moon.Centres;
    day.Periods = PlaceSolunarPeriods(moon.Centres, r.Lengths);
    day.Positions = PositionsAt(r, offset);
    day.Sun = astro::SunRiseSetTimes(r.Where, start);
    if (day.Sun.SunRise.IsTime()) day.SolarNoonHours = ClockHoursOfNoon(astro::SolarNoonMinutes(r.Where, d), offset);
    day.MoonDistanceKm = astro::MoonDistance(d).distanceEarthRadii * kKilometresPerEarthRadius;

    day.MoonAgeDays = r.MoonAgeDays;
    day.Phase = MoonPhaseOfAge(r.MoonAgeDays - 1);
    day.MoonPicture = IlluminationPicture(r.MoonAgeDays, r.Hemisphere == Hemisphere::North);
    RefineNearPrincipalPhases(r, day);
    if (day.Phase) day.TidalRange = TidalRangeByPhase(*day.Phase, r.MoonAgeDays);
    return day;
}

PeriodCentres ComputePeriodCentres(const LocalDate& date, const astro::Observer& observer, UtcOffset offset) {
    return SearchMoonDay(observer, DayStartOf(date, offset)).Centres;
}

SolunarPeriods PeriodsOf(const Day& day, const SolunarLengths& lengths) {
    return PlaceSolunarPeriods(day.Centres, lengths, day.Clock);
}

SolunarPeriods ElapsedPeriodsOf(const Day& day, const SolunarLengths& lengths) {
    // A clock of the day's length that never changes reads the minutes since its first instant.
    const DayClock elapsed{std::numeric_limits<int>::max(), day.Clock.ChangeBy};
    return PlaceSolunarPeriods(day.Centres, lengths, elapsed);
}

}  // namespace corvane::solunar
