#include "solunar/DayInZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corvane::solunar {
namespace {

DayRequest RequestAt(double latitude, double longitude, const LocalDate& date) {
    DayRequest r;
    r.Date = date;
    r.Where = {latitude, longitude};
    r.Time = {12, 0, 0};
    r.MoonAgeDays = 10;
    return r;
}

// The day's timed events by name, in minutes of the day.
std::vector<std::pair<std::string, int>> Events(const Day& day) {
    std::vector<std::pair<std::string, int>> events;
    const auto add = [&](const char* name, const astro::SkyEvent& event) {
        if (event.IsTime()) events.emplace_back(name, event.Minute);
    };
    add("sunrise", day.Sun.SunRise);
    add("sunset", day.Sun.SunSet);
    add("astronomical dawn", day.Sun.AstroRise);
    add("moonrise", day.Moon.Rise);
    add("moonset", day.Moon.Set);
    add("moon transit", day.Moon.Transit);
    const auto period = [&](const char* name, const std::optional<PeriodTimes>& times) {
        if (times) events.emplace_back(name, times->StartMinute);
    };
    period("major 1", day.Periods.Major1);
    period("major 2", day.Periods.Major2);
    period("minor 1", day.Periods.Minor1);
    period("minor 2", day.Periods.Minor2);
    return events;
}

// The clock-change days in both directions in three zones. Each event of the
// day is the one found by the day computed on the offset in force at its
// instant; the meridian crossings are PyEphem's (as in MoonMeridianTest),
// read on the zone's clocks.
TEST(ComputeDayInZone, EveryEventIsAnInstantOfTheDayOnItsOwnClock) {
    struct Crossing {
        int minute;  // on the clocks
        bool upper;
    };
    struct Case {
        const char* zone;
        double latitude, longitude;
        LocalDate date;
        int minutesBefore, minutesAfter;  // the offsets either side of the change
        int changeMinute;                 // minutes from the day's first instant to the change
        std::vector<Crossing> crossings;
    };
    const Case cases[] = {
        {"America/Los_Angeles", 47.6062, -122.3321, {2026, 3, 8}, -480, -420, 120,
         {{4 * 60 + 53, true}, {17 * 60 + 17, false}}},  // 04:53:18, 17:16:41
        {"America/Los_Angeles", 47.6062, -122.3321, {2026, 11, 1}, -420, -480, 120,
         {{6 * 60, true}, {18 * 60 + 27, false}}},  // 05:59:53, 18:26:38
        {"Europe/Paris", 48.3904, -4.4861, {2026, 3, 29}, 60, 120, 120, {{11 * 60 + 40, false}}},  // 11:39:44
        {"Europe/Paris", 48.3904, -4.4861, {2026, 10, 25}, 120, 60, 180,
         {{56, true}, {12 * 60 + 20, false}}},  // 00:55:39, 12:20:19
        {"Australia/Sydney", -33.8688, 151.2093, {2026, 4, 5}, 660, 600, 180,
         {{2 * 60 + 44, true}, {14 * 60 + 7, false}}},  // 02:43:37, 14:06:56
        {"Australia/Sydney", -33.8688, 151.2093, {2026, 10, 4}, 600, 660, 120,
         {{7 * 60 + 9, true}, {19 * 60 + 39, false}}},  // 07:08:55, 19:38:45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.date.Month));
        const DayRequest request = RequestAt(c.latitude, c.longitude, c.date);
        const Day day = ComputeDayInZone(request, ZoneInForce({c.zone, {}}));
        const Day before = ComputeDayInZone(request, ZoneInForce(FixedZone({c.minutesBefore, false})));
        const Day after = ComputeDayInZone(request, ZoneInForce(FixedZone({c.minutesAfter, false})));
        const int changeBy = c.minutesAfter - c.minutesBefore;
        EXPECT_EQ(day.Clock.ChangeMinute, c.changeMinute);
        EXPECT_EQ(day.Clock.ChangeBy, changeBy);

        // Sun and moon rise and set: the earlier day's before the change, the later one's after it.
        const auto expected = [&](const astro::SkyEvent& early, const astro::SkyEvent& late) {
            if (early.IsTime() && early.Minute < c.changeMinute) return early.Minute;
            if (late.IsTime() && late.Minute - changeBy >= c.changeMinute) return late.Minute;
            return -1;
        };
        const auto minute = [](const astro::SkyEvent& e) { return e.IsTime() ? e.Minute : -1; };
        EXPECT_EQ(minute(day.Sun.SunRise), expected(before.Sun.SunRise, after.Sun.SunRise));
        EXPECT_EQ(minute(day.Sun.SunSet), expected(before.Sun.SunSet, after.Sun.SunSet));
        EXPECT_EQ(minute(day.Sun.AstroRise), expected(before.Sun.AstroRise, after.Sun.AstroRise));
        EXPECT_EQ(minute(day.Moon.Rise), expected(before.Moon.Rise, after.Moon.Rise));
        EXPECT_EQ(minute(day.Moon.Set), expected(before.Moon.Set, after.Moon.Set));

        // The transit and a major period on every crossing, the majors two real hours long.
        const auto upper = std::find_if(c.crossings.begin(), c.crossings.end(), [](const Crossing& x) { return x.upper; });
        ASSERT_EQ(day.Moon.Transit.IsTime(), upper != c.crossings.end());
        if (upper != c.crossings.end()) {
            EXPECT_LE(std::abs(day.Moon.Transit.Minute - upper->minute), 1);
        }
        EXPECT_EQ(day.Periods.Major2.has_value(), c.crossings.size() == 2);
        // The moon alone places the same periods (the journal's way).
        const SolunarPeriods alone = PeriodsInZone(c.date, request.Where, ZoneInForce({c.zone, {}}), request.Lengths);
        EXPECT_EQ(std::tie(alone.Major1, alone.Major2, alone.Minor1, alone.Minor2),
                  std::tie(day.Periods.Major1, day.Periods.Major2, day.Periods.Minor1, day.Periods.Minor2));
        for (const SolunarBar& bar : {day.Periods.MajorLine1, day.Periods.MajorLine2}) {
            if (bar.Visible && bar.StartMinute > 1) {
                EXPECT_EQ(bar.Minutes, 120);
            }
        }
    }
}

// The days a new user saw invent events: no moonrise at 00:00 where the
// moon does not rise, no minor period of seven minutes, no major period
// four real hours long.
TEST(ComputeDayInZone, NothingIsInventedAtTheChange) {
    for (const auto& [zone, latitude, longitude] : {std::tuple{"America/Los_Angeles", 47.6062, -122.3321},
                                                    std::tuple{"America/St_Johns", 47.5615, -52.7126}}) {
        SCOPED_TRACE(zone);
        const Day day = ComputeDayInZone(RequestAt(latitude, longitude, {2026, 3, 8}), ZoneInForce({zone, {}}));
        EXPECT_NE(day.Moon.Rise, astro::SkyEvent::AtMinute(0));
        for (const auto& minor : {day.Periods.Minor1, day.Periods.Minor2}) {
            if (!minor) continue;
            const int length = (minor->EndMinute - minor->StartMinute + 1440) % 1440;
            EXPECT_GE(length, 60) << minor->StartMinute;
        }
    }
    const Day brest = ComputeDayInZone(RequestAt(48.3904, -4.4861, {2026, 10, 25}), ZoneInForce({"Europe/Paris", {}}));
    ASSERT_TRUE(brest.Periods.Major1);
    // Centred on the upper transit at 00:56 summer time: from 23:56 the day before to 01:56.
    EXPECT_EQ(*brest.Periods.Major1, (PeriodTimes{23 * 60 + 56, 60 + 56, PeriodRun::FromDayBefore}));
}

TEST(ComputeDayInZone, ADayWithoutAChangeIsTheFixedOffsetsDay) {
    const DayRequest request = RequestAt(-33.8667, 151.2167, {2026, 12, 13});
    EXPECT_EQ(Events(ComputeDayInZone(request, ZoneInForce({"Australia/Sydney", {}}))),
              Events(ComputeDayInZone(request, ZoneInForce(FixedZone({600, true})))));
    // A new user's December sunrise in Sydney is read on summer time.
    const Day day = ComputeDayInZone(request, ZoneInForce({"Australia/Sydney", {}}));
    EXPECT_EQ(day.Sun.SunRise.Hour(), 5);
}

}  // namespace
}  // namespace corvane::solunar

namespace corvane::solunar {
namespace {

// At 01:30 on 5 April 2026 Sydney still keeps summer time: the sky then is
// that of 14:30 UT, not an hour later as the day's noon offset would read it.
TEST(PositionsInZone, TheClockTimeIsReadOnTheOffsetInForceThen) {
    DayRequest request = RequestAt(-33.8667, 151.2167, {2026, 4, 5});
    const ZoneInForce sydney({"Australia/Sydney", {}});
    for (const auto& [time, offset] : {std::pair{ClockTime{1, 30, 0}, 660}, std::pair{ClockTime{20, 0, 0}, 600}}) {
        request.Time = time;
        const SkyPositions expected = PositionsAt(request, {offset, false});
        const SkyPositions zoned = PositionsInZone(request, sydney);
        EXPECT_DOUBLE_EQ(zoned.MoonAltitudeDeg, expected.MoonAltitudeDeg) << time.Hour;
        EXPECT_DOUBLE_EQ(zoned.SunAzimuthDeg, expected.SunAzimuthDeg) << time.Hour;
        EXPECT_DOUBLE_EQ(ComputeDayInZone(request, sydney).Positions.MoonAltitudeDeg, expected.MoonAltitudeDeg);
    }
}

}  // namespace
}  // namespace corvane::solunar
