#include "solunar/DayInZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace corvane::solunar {
namespace {

DayRequest RequestAt(double latitude, double longitude, const LocalDate& date) {
    DayRequest r;
    r.Date = date;
    r.Place = {latitude, longitude, {}};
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

TEST(ComputeDayInZone, EventsBeforeAndAfterAChangeEachKeepTheirOwnOffset) {
    struct Case {
        const char* zone;
        double latitude, longitude;
        LocalDate date;
        int minutesBefore, minutesAfter;  // the offsets either side of the change
        int changeMinute;                 // the clocks' reading, before the change, when it happens
        bool eventsBefore;                // whether the day has events before the change
    };
    const Case cases[] = {
        {"Australia/Sydney", -33.8667, 151.2167, {2026, 4, 5}, 660, 600, 180, true},
        {"Australia/Sydney", -33.8667, 151.2167, {2026, 10, 4}, 600, 660, 120, true},
        {"Australia/Lord_Howe", -31.55, 159.08, {2026, 4, 5}, 660, 630, 120, true},
        {"America/New_York", 40.7128, -74.006, {2026, 3, 8}, -300, -240, 120, false},
        {"Europe/London", 51.5, -0.12, {2026, 10, 25}, 60, 0, 120, false},
    };
    for (const Case& c : cases) {
        const DayRequest request = RequestAt(c.latitude, c.longitude, c.date);
        const auto fixedDay = [&](int minutes) {
            return Events(ComputeDayInZone(request, ZoneInForce(FixedZone({minutes, false}))));
        };
        const auto before = fixedDay(c.minutesBefore);
        const auto after = fixedDay(c.minutesAfter);
        const auto named = Events(ComputeDayInZone(request, ZoneInForce({c.zone, {}})));
        ASSERT_EQ(named.size(), after.size()) << c.zone;
        int earlier = 0, later = 0;
        for (std::size_t i = 0; i < named.size(); ++i) {
            const bool isBefore = after[i].second + (c.minutesBefore - c.minutesAfter) < c.changeMinute;
            const auto& expected = isBefore ? before : after;
            (isBefore ? earlier : later)++;
            // The same instant read on two clocks; the search itself may round a minute apart.
            const auto match = std::find_if(expected.begin(), expected.end(),
                                            [&](const auto& event) { return event.first == named[i].first; });
            ASSERT_NE(match, expected.end()) << c.zone << " " << named[i].first;
            EXPECT_LE(std::abs(match->second - named[i].second), 1) << c.zone << " " << named[i].first;
        }
        EXPECT_GT(later, 0) << c.zone;
        EXPECT_EQ(earlier > 0, c.eventsBefore) << c.zone;
    }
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
        DayRequest fixed = request;
        fixed.Place.Zone = {offset, false};
        const SkyPositions expected = PositionsAt(fixed);
        const SkyPositions zoned = PositionsInZone(request, sydney);
        EXPECT_DOUBLE_EQ(zoned.MoonAltitudeDeg, expected.MoonAltitudeDeg) << time.Hour;
        EXPECT_DOUBLE_EQ(zoned.SunAzimuthDeg, expected.SunAzimuthDeg) << time.Hour;
        EXPECT_DOUBLE_EQ(ComputeDayInZone(request, sydney).Positions.MoonAltitudeDeg, expected.MoonAltitudeDeg);
    }
}

}  // namespace
}  // namespace corvane::solunar
