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

// The tide program ran with the offset of the day's noon; rows before the
// change move to the offset then in force.
TEST(ShowRowsInOwnOffsets, RowsBeforeAChangeMoveToTheirOwnOffset) {
    struct Case {
        const char* zone;
        LocalDate date;
        UtcOffset noon;
        std::vector<std::string> run, shown;
    };
    const Case cases[] = {
        // Sydney back from +11 to +10 at 03:00: 01:30 read on +10 is 02:30 on the clocks then.
        {"Australia/Sydney", {2026, 4, 5}, {600, false}, {"01:30", "02:30", "07:45", "20:10"},
         {"02:30", "02:30", "07:45", "20:10"}},
        // Forward from +10 to +11 at 02:00: 00:40 read on +11 was 23:40 the day before, and goes.
        {"Australia/Sydney", {2026, 10, 4}, {660, false}, {"00:40", "01:40", "13:00"}, {"00:40", "13:00"}},
        // Lord Howe's half hour.
        {"Australia/Lord_Howe", {2026, 4, 5}, {630, false}, {"00:50", "09:00"}, {"01:20", "09:00"}},
        // A day without a change keeps every row.
        {"Australia/Sydney", {2026, 4, 6}, {600, false}, {"00:10", "12:00"}, {"00:10", "12:00"}},
    };
    for (const Case& c : cases) {
        TideTable table;
        for (const std::string& time : c.run) {
            const int minute = std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3, 2));
            table.rows.push_back({time, "1.2m", "H", true, 1.2, minute});
        }
        ShowRowsInOwnOffsets(table, c.date, c.noon, ZoneInForce({c.zone, {}}));
        std::vector<std::string> shown;
        for (const TideRow& row : table.rows) shown.push_back(row.TimeLabel);
        EXPECT_EQ(shown, c.shown) << c.zone;
    }
}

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

// The curve drawn on the clock's 24 hours: the hour the clocks skip stays
// empty, and an hour they repeat is drawn once, as first read.
TEST(ShowLevelsInOwnOffsets, TheCurveFollowsTheClocksAcrossAChange) {
    struct Case {
        LocalDate date;
        UtcOffset noon;
        int first, last;  // minutes of the first and last level kept
        int kept;
        std::pair<int, int> gap;  // the widest step between kept levels
    };
    const Case cases[] = {
        // Back at 03:00 (+11) to 02:00 (+10): the run's 00:00..01:50 are read an hour later,
        // its 02:00..02:50 again, and 03:00 on stay.
        {{2026, 4, 5}, {600, false}, 60, 1440, 12 + 127, {60, 10}},
        // Forward at 02:00 (+10) to 03:00 (+11): the run's first hour was the day before,
        // and the clocks skip 02:00..03:00.
        {{2026, 10, 4}, {660, false}, 0, 1440, 12 + 127, {110, 70}},
    };
    for (const Case& c : cases) {
        TideCurve curve;
        for (int minute = 0; minute <= kMinutesPerDay; minute += 10) curve.levels.push_back({minute, minute / 100.0});
        ShowLevelsInOwnOffsets(curve, c.date, c.noon, ZoneInForce({"Australia/Sydney", {}}));
        ASSERT_FALSE(curve.levels.empty());
        EXPECT_EQ(curve.levels.front().Minutes, c.first) << c.date.Month;
        EXPECT_EQ(curve.levels.back().Minutes, c.last) << c.date.Month;
        EXPECT_EQ(static_cast<int>(curve.levels.size()), c.kept) << c.date.Month;
        std::pair<int, int> widest{0, 0};
        for (std::size_t i = 1; i < curve.levels.size(); ++i) {
            const int step = curve.levels[i].Minutes - curve.levels[i - 1].Minutes;
            if (step > widest.second) widest = {curve.levels[i - 1].Minutes, step};
        }
        EXPECT_EQ(widest, c.gap) << c.date.Month;
    }
    // A fixed offset leaves the curve as the run gave it.
    TideCurve fixed{false, {{0, 1}, {10, 2}}};
    ShowLevelsInOwnOffsets(fixed, {2026, 4, 5}, {600, false}, ZoneInForce(FixedZone({600, false})));
    EXPECT_EQ(fixed.levels.size(), 2u);
}

}  // namespace
}  // namespace corvane::solunar
