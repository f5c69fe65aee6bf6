#include "solunar/Day.h"

#include <gtest/gtest.h>

#include <tuple>

namespace corvane::solunar {
namespace {

constexpr astro::SkyEvent At(int hour, int minute) { return astro::SkyEvent::AtMinute(hour * 60 + minute); }

constexpr astro::Observer kSydney{-33.8667, 151.2167};
constexpr UtcOffset kSydneyClock{600, false};

// March 2006 at Sydney as the calendar shows it: first quarter on the 7th,
// full moon on the 15th, last quarter on the 23rd, new moon on the 29th.
MonthPhase PhaseAt(Phase phase, const DateTime& local, bool afterMonth = false) {
    return {{phase, ToUniversal(local, {600, false})}, local, afterMonth, WindowShift::None};
}

MonthPhases March2006() {
    return {PhaseAt(Phase::First, {2006, 3, 7, 6, 16}), PhaseAt(Phase::Full, {2006, 3, 15, 9, 35}),
            PhaseAt(Phase::Last, {2006, 3, 23, 5, 10}), PhaseAt(Phase::New, {2006, 3, 29, 20, 15}),
            PhaseAt(Phase::First, {2006, 4, 5, 22, 1}, true)};
}

DayRequest SydneyRequest(int day, int age) {
    DayRequest r;
    r.Date = {2006, 3, day};
    r.Where = kSydney;
    r.Hemisphere = Hemisphere::South;
    r.Time = {12, 0, 0};
    r.MoonAgeDays = age;
    r.Phases = March2006();
    return r;
}

TEST(ComputeDay, SydneyFullMoonDay) {
    const Day day = ComputeDay(SydneyRequest(15, 15), kSydneyClock);
    EXPECT_EQ(day.Sun.SunRise, At(5, 54));
    EXPECT_EQ(day.Sun.SunSet, At(18, 14));
    ASSERT_TRUE(day.SolarNoonHours);
    EXPECT_NEAR(*day.SolarNoonHours, 12 + 4.5 / 60, 0.5 / 60);
    EXPECT_EQ(day.Sun.CivilRise, At(5, 29));
    EXPECT_EQ(day.Sun.CivilSet, At(18, 39));
    EXPECT_EQ(day.Sun.NauticalRise, At(5, 0));
    EXPECT_EQ(day.Sun.NauticalSet, At(19, 8));
    EXPECT_EQ(day.Sun.AstroRise, At(4, 30));
    EXPECT_EQ(day.Sun.AstroSet, At(19, 38));
    EXPECT_NEAR(day.Positions.SunAltitudeDeg, 58.37, 0.005);
    EXPECT_NEAR(day.Positions.SunAzimuthDeg, 2.00, 0.005);
    EXPECT_EQ(day.Moon.Rise, At(18, 23));
    EXPECT_EQ(day.Moon.Set, At(5, 48));
    EXPECT_FALSE(day.Moon.Transit.IsTime());
    EXPECT_EQ(day.MoonAgeDays, 15);
    EXPECT_EQ(day.Phase, MoonPhase::Full);
    EXPECT_NEAR(day.MoonDistanceKm, 404692, 0.5);
    EXPECT_EQ(day.MoonPicture, 14);
    EXPECT_EQ(day.TidalRange, (TideRange{RangeTrend::Maximum, 7}));
    // The day's one meridian crossing is the lower one at 12:10 (12:09:46 by
    // PyEphem); the upper one falls on the day before.
    EXPECT_EQ(day.Periods.Major1, (PeriodTimes{11 * 60 + 10, 13 * 60 + 10, PeriodRun::WithinDay}));
    EXPECT_FALSE(day.Periods.Major2);
}

TEST(ComputeDay, PeriodsForOtherLengthsFromTheSameCentres) {
    const DayRequest request = SydneyRequest(20, 20);
    const Day day = ComputeDay(request, kSydneyClock);
    EXPECT_EQ(PeriodsOf(day, request.Lengths).Major1, day.Periods.Major1);
    EXPECT_EQ(PeriodsOf(day, {16, 4, 0}).Major1, (PeriodTimes{At(1, 20).Minute, At(5, 20).Minute, PeriodRun::WithinDay}));
    EXPECT_EQ(day.Moon.Transit, At(3, 20));  // 03:20:08 by PyEphem
}

TEST(PositionsAt, TheGivenTimeOfDay) {
    DayRequest r = SydneyRequest(15, 15);
    r.Time = {22, 0, 0};
    const SkyPositions positions = PositionsAt(r, kSydneyClock);
    EXPECT_NEAR(positions.MoonAltitudeDeg, 41.85, 0.005);
    EXPECT_NEAR(positions.MoonAzimuthDeg, 52.68, 0.005);
    EXPECT_EQ(positions.Time.Hour, 22);
}

TEST(ComputeDay, PictureFromAgeAndHemisphere) {
    const struct {
        int day, age;
        Hemisphere hemisphere;
        int picture;
    } cases[] = {
        {11, 30, Hemisphere::North, 28}, {11, 30, Hemisphere::South, 1},   // age above 28 shows 28
        {11, 0, Hemisphere::North, 1},   {11, 0, Hemisphere::South, 28},   // age below 1 shows 1
        {29, 0, Hemisphere::North, 0},   {29, 0, Hemisphere::South, 0},    // the New Moon day shows the new moon
        {7, 8, Hemisphere::North, 7},    {7, 8, Hemisphere::South, 22},    // first quarter
        {23, 22, Hemisphere::North, 22}, {23, 22, Hemisphere::South, 7},   // last quarter
        {15, 15, Hemisphere::North, 14}, {11, 10, Hemisphere::North, 10},  {11, 10, Hemisphere::South, 19},
    };
    for (const auto& c : cases) {
        DayRequest r = SydneyRequest(c.day, c.age);
        r.Hemisphere = c.hemisphere;
        EXPECT_EQ(ComputeDay(r, kSydneyClock).MoonPicture, c.picture) << "day " << c.day << " age " << c.age;
    }
}

TEST(ComputeDay, PhaseNearThePrincipalPhases) {
    const struct {
        int day, age;
        MoonPhase phase;
    } cases[] = {
        {6, 7, MoonPhase::WaxingCrescent},  {7, 8, MoonPhase::FirstQuarter},   {8, 9, MoonPhase::WaxingGibbous},
        {14, 14, MoonPhase::WaxingGibbous}, {15, 15, MoonPhase::Full},          {16, 16, MoonPhase::WaningGibbous},
        {22, 22, MoonPhase::WaningGibbous}, {23, 23, MoonPhase::LastQuarter},   {24, 24, MoonPhase::WaningCrescent},
        {28, 28, MoonPhase::WaningCrescent}, {29, 0, MoonPhase::New},           {30, 1, MoonPhase::WaxingCrescent},
        {11, 11, MoonPhase::WaxingGibbous},  // from the age alone: age 10's phase
        {3, 4, MoonPhase::WaxingCrescent},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeDay(SydneyRequest(c.day, c.age), kSydneyClock).Phase, c.phase) << "day " << c.day;
    }
}

TEST(ComputeDay, FirstQuarterEntryTurnsAgeOneNewIntoCrescent) {
    // Age 1 names "New"; the first quarter entry corrects it although the day is far from it.
    DayRequest r = SydneyRequest(2, 1);
    EXPECT_EQ(ComputeDay(r, kSydneyClock).Phase, MoonPhase::WaxingCrescent);
    r.Phases[0] = PhaseAt(Phase::Full, {2006, 3, 20, 6, 16});  // without a first quarter entry nothing corrects it
    EXPECT_EQ(ComputeDay(r, kSydneyClock).Phase, MoonPhase::New);
}

TEST(ComputeDay, ThePhaseAfterTheMonthRefinesNoDayOfIt) {
    // April's First Quarter falls on the 5th of the next month, not on March 5.
    const Day day = ComputeDay(SydneyRequest(5, 5), kSydneyClock);
    EXPECT_EQ(day.Phase, MoonPhase::WaxingCrescent);
    EXPECT_EQ(day.MoonPicture, 24);  // 29 - 5 for the south
}

TEST(ComputeDay, AnAgeOutsideTheCycleHasNoPhaseAndNoRange) {
    DayRequest r = SydneyRequest(11, 0);  // age 0 away from the New Moon day
    const Day day = ComputeDay(r, kSydneyClock);
    EXPECT_FALSE(day.Phase);
    EXPECT_FALSE(day.TidalRange);
}

TEST(ComputeDay, AMoonUpAllDayStillCrossesTheMeridian) {
    DayRequest r = SydneyRequest(9, 9);
    r.Date.Month = 1;
    r.Where = {70, 20};
    r.Phases = {};
    const Day day = ComputeDay(r, {60, false});
    EXPECT_EQ(day.Moon.Rise, astro::SkyEvent::Always(true));
    EXPECT_EQ(day.Moon.Transit, At(19, 55));  // 19:55:04 by PyEphem, the lower one at 07:29:37
    EXPECT_TRUE(day.Periods.Major1 && day.Periods.Major2);
}

// The transit on clocks far from the longitude's own: no wrap into the day.
TEST(ComputeDay, SunTransitReadOnTheDaysClock) {
    DayRequest r = SydneyRequest(15, 15);
    for (const auto& [longitude, offset, hour, minute] : {std::tuple{0.0, UtcOffset{720, false}, 24, 8},
                                                          std::tuple{180.0, UtcOffset{-720, false}, -12, 9},
                                                          std::tuple{180.0, UtcOffset{-720, true}, -11, 9}}) {
        r.Where = {0, longitude};
        const Day day = ComputeDay(r, offset);
        ASSERT_TRUE(day.SolarNoonHours);
        const astro::TruncatedTime noon = astro::TruncatedHoursMinutes(*day.SolarNoonHours);
        EXPECT_EQ(noon.Hour, hour) << offset.MinutesEast;
        EXPECT_EQ(noon.Minute, minute) << offset.MinutesEast;
    }
}

TEST(ComputeDay, SunTransitNeedsASunriseTime) {
    DayRequest r = SydneyRequest(21, 20);
    r.Date.Month = 6;
    r.Where = {70, 20};
    r.Phases = {};
    const Day day = ComputeDay(r, {60, false});
    EXPECT_EQ(day.Sun.SunRise, astro::SkyEvent::Always(true));
    EXPECT_FALSE(day.SolarNoonHours);
}

}  // namespace
}  // namespace corvane::solunar
