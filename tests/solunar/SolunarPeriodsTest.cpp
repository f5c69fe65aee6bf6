#include "solunar/SolunarPeriods.h"

#include <gtest/gtest.h>

#include "format/DayTexts.h"
#include "solunar/Day.h"
#include "ui/SolunarBarTwips.h"

namespace corvane::solunar {
namespace {

using ui::TimeToBarPosition;

// The bars as the activity panel places them, in twips.
ui::BarTwips Major(const SolunarBar& bar) { return ui::TwipsOfBar(bar, PeriodKind::Major); }
ui::BarTwips Minor(const SolunarBar& bar) { return ui::TwipsOfBar(bar, PeriodKind::Minor); }

constexpr SolunarLengths kDefaults{8, 4, 0};

format::PeriodTexts Captions(const SolunarPeriods& p) { return format::TextsOf(p); }

// A minute of the day from its clock reading; minutes may run to 60.
constexpr int At(int hour, int minute) { return hour * 60 + minute; }

SolunarPeriods PlaceAll(std::initializer_list<std::pair<int, PeriodKind>> centres,
                        const SolunarLengths& lengths = kDefaults, int shift = 0) {
    SolunarPeriods p;
    for (const auto& [centre, kind] : centres) PlaceSolunarPeriod(p, centre, kind, shift, lengths);
    return p;
}

TEST(PlaceSolunarPeriod, MajorAroundNoonWithItsBar) {
    const SolunarPeriods p = PlaceAll({{At(12, 0), PeriodKind::Major}});
    EXPECT_EQ(Captions(p).Major1, "11:00 - 13:00");
    EXPECT_EQ(Captions(p).Major2, "No Moon");
    // Any placement marks both second captions that are still empty.
    EXPECT_EQ(Captions(p).Minor1, "");
    EXPECT_EQ(Captions(p).Minor2, "No Moon");
    ASSERT_TRUE(p.MajorLine1.Visible);
    EXPECT_FALSE(p.MajorLine2.Visible);
    EXPECT_DOUBLE_EQ(Major(p.MajorLine1).X1, 420 + 660 * 2.26736111111111);
    EXPECT_DOUBLE_EQ(Major(p.MajorLine1).X2 - Major(p.MajorLine1).X1, 251.25);
}

TEST(PlaceSolunarPeriod, MinorBarLengthAndSecondLine) {
    const SolunarPeriods p = PlaceAll({{At(6, 0), PeriodKind::Minor}, {At(18, 0), PeriodKind::Minor}});
    EXPECT_EQ(Captions(p).Minor1, "05:30 - 06:30");
    EXPECT_EQ(Captions(p).Minor2, "17:30 - 18:30");
    EXPECT_DOUBLE_EQ(Minor(p.MinorLine1).X2 - Minor(p.MinorLine1).X1, 125.625);
    EXPECT_DOUBLE_EQ(Minor(p.MinorLine2).X1, 420 + (17 * 60 + 30) * 2.26736111111111);
    EXPECT_EQ(Captions(p).Major1, "");
    EXPECT_EQ(Captions(p).Major2, "No Moon");
    EXPECT_FALSE(p.MajorLine1.Visible);
}

TEST(PlaceSolunarPeriod, CaptionsInOrderOfTheirHoursWhileTheBarsStay) {
    const SolunarPeriods p = PlaceAll({{At(18, 0), PeriodKind::Minor}, {At(6, 0), PeriodKind::Minor}});
    EXPECT_EQ(Captions(p).Minor1, "05:30 - 06:30");
    EXPECT_EQ(Captions(p).Minor2, "17:30 - 18:30");
    EXPECT_DOUBLE_EQ(Minor(p.MinorLine1).X1, 420 + (17 * 60 + 30) * 2.26736111111111);
    EXPECT_DOUBLE_EQ(Minor(p.MinorLine2).X1, 420 + (5 * 60 + 30) * 2.26736111111111);
}

TEST(PlaceSolunarPeriod, ADuplicateLeavesNoMoon) {
    const SolunarPeriods p = PlaceAll({{At(9, 10), PeriodKind::Major}, {At(9, 10), PeriodKind::Major}});
    EXPECT_EQ(Captions(p).Major1, "08:10 - 10:10");
    EXPECT_EQ(Captions(p).Major2, "No Moon");
    EXPECT_TRUE(p.MajorLine2.Visible);
}

TEST(PlaceSolunarPeriod, ALaterPlacementReplacesNoMoon) {
    const SolunarPeriods p = PlaceAll(
        {{At(3, 0), PeriodKind::Major}, {At(10, 0), PeriodKind::Minor}, {At(15, 30), PeriodKind::Major}});
    EXPECT_EQ(Captions(p).Major1, "02:00 - 04:00");
    EXPECT_EQ(Captions(p).Major2, "14:30 - 16:30");
    EXPECT_EQ(Captions(p).Minor1, "09:30 - 10:30");
    EXPECT_EQ(Captions(p).Minor2, "No Moon");
}

TEST(PlaceSolunarPeriod, ClippedAtMidnight) {
    struct Case {
        int centre;
        PeriodKind kind;
        int shift;
        const char* caption;
    };
    const Case cases[] = {
        {At(0, 20), PeriodKind::Minor, 0, "00:01 - 00:50"},   // start fell to 23:50
        {At(23, 40), PeriodKind::Minor, 0, "23:10 - 23:59"},  // end ran to 00:10
        {At(22, 0), PeriodKind::Major, 300, "02:00 - 04:00"}, // +5 hours: next day's 03:00 on this bar
        {At(1, 0), PeriodKind::Major, -300, "19:00 - 21:00"},
        {At(23, 60), PeriodKind::Major, 0, "22:59 - 23:59"},  // 24:00 is taken as 23:59
        {At(7, 60), PeriodKind::Minor, 0, "07:30 - 08:30"},
        {At(0, 30), PeriodKind::Major, 0, "00:01 - 01:30"},
    };
    for (const Case& c : cases) {
        SolunarPeriods p;
        PlaceSolunarPeriod(p, c.centre, c.kind, c.shift, kDefaults);
        EXPECT_EQ(c.kind == PeriodKind::Major ? Captions(p).Major1 : Captions(p).Minor1, c.caption) << c.centre;
    }
    // A clipped start draws from the start of the bar.
    SolunarPeriods p;
    PlaceSolunarPeriod(p, At(0, 20), PeriodKind::Minor, 0, kDefaults);
    EXPECT_DOUBLE_EQ(Minor(p.MinorLine1).X1, 420 + 2.26736111111111);
    EXPECT_DOUBLE_EQ(Minor(p.MinorLine1).X2 - Minor(p.MinorLine1).X1, 49 * 2.09375);
}

TEST(PlaceSolunarPeriod, HalfLengthsRoundToTheEvenMinute) {
    EXPECT_EQ(HalfLengthMinutes(4), 30);
    EXPECT_EQ(HalfLengthMinutes(5), 38);   // 37.5
    EXPECT_EQ(HalfLengthMinutes(7), 52);   // 52.5
    EXPECT_EQ(HalfLengthMinutes(9), 68);   // 67.5
    EXPECT_EQ(HalfLengthMinutes(11), 82);  // 82.5
    EXPECT_EQ(HalfLengthMinutes(24), 180);
    const SolunarPeriods p = PlaceAll({{At(12, 0), PeriodKind::Minor}, {At(12, 0), PeriodKind::Major}}, {9, 5, 0});
    EXPECT_EQ(Captions(p).Minor1, "11:22 - 12:38");
    EXPECT_EQ(Captions(p).Major1, "10:52 - 13:08");
}

TEST(FormatCrossMidnightPeriod, ContinuesOverTheFullLength) {
    // From a period clipped at midnight, as its continuation caption reads.
    const auto continued = [](int start, int end, PeriodKind kind, CrossMidnight direction,
                              const SolunarLengths& lengths = kDefaults) {
        return format::PeriodCaption(
            FormatCrossMidnightPeriod({start, end, PeriodRun::WithinDay}, kind, direction, lengths));
    };
    EXPECT_EQ(continued(At(0, 1), At(0, 50), PeriodKind::Minor, CrossMidnight::Prev), "23:50 < 00:50");
    EXPECT_EQ(continued(At(23, 10), At(23, 59), PeriodKind::Minor, CrossMidnight::Next), "23:10 > 00:10");
    EXPECT_EQ(continued(At(23, 15), At(23, 59), PeriodKind::Major, CrossMidnight::Next), "23:15 > 01:15");
    EXPECT_EQ(continued(At(0, 1), At(0, 45), PeriodKind::Major, CrossMidnight::Prev), "22:45 < 00:45");
    // The full length, not twice the rounded half: 75 minutes for setting 5.
    EXPECT_EQ(continued(At(23, 22), At(23, 59), PeriodKind::Minor, CrossMidnight::Next, {8, 5, 0}), "23:22 > 00:37");
}

TEST(TimeToBarPosition, SpansTheBarAndMarksOnlyTimes) {
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent::AtMinute(At(0, 0))), 420);
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent::AtMinute(At(12, 0))), 2055);
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent::AtMinute(At(24, 0))), 3690);
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent::AtMinute(At(5, 54))), 1224);  // 420 + 354 * 2.2708
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent{}), 0);
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent::Always(true)), 0);
    EXPECT_EQ(TimeToBarPosition(astro::SkyEvent::Always(false)), 0);
}

// The periods of a real day as the Solunar Effect window forms them.
SolunarPeriods RealDayPeriods(int year, int month, int day, const astro::Observer& where, UtcOffset offset,
                              const SolunarLengths& lengths) {
    DayRequest request;
    request.Date = {year, month, day};
    request.Where = where;
    return PeriodsOf(ComputeDay(request, offset), lengths);
}

// Crossings by PyEphem: Sydney 15 March 2006 the lower one at 12:09:46 alone;
// London the upper at 00:11:31 and the lower at 12:31:01.
TEST(PlaceSolunarPeriods, SydneyFullMoonHasOneCrossing) {
    const SolunarPeriods p = RealDayPeriods(2006, 3, 15, {-33.8667, 151.2167}, {600, false}, kDefaults);
    EXPECT_EQ(Captions(p).Major1, "11:10 - 13:10");
    EXPECT_EQ(Captions(p).Major2, "No Moon");
    EXPECT_EQ(Captions(p).Minor1, "05:18 - 06:18");
    EXPECT_EQ(Captions(p).Minor2, "17:53 - 18:53");
    EXPECT_TRUE(p.MinorLine1.Visible && p.MinorLine2.Visible && p.MajorLine1.Visible);
    EXPECT_FALSE(p.MajorLine2.Visible);
}

TEST(PlaceSolunarPeriods, LondonMajorRunsInFromTheEveningBefore) {
    const SolunarPeriods p = RealDayPeriods(2006, 3, 15, {51.5, 0}, {0, false}, kDefaults);
    EXPECT_EQ(Captions(p).Major1, "23:11 < 01:11");
    EXPECT_EQ(Captions(p).Major2, "11:31 - 13:31");
    // The values behind the captions.
    EXPECT_EQ(p.Major1, (PeriodTimes{At(23, 11), At(1, 11), PeriodRun::FromDayBefore}));
    EXPECT_EQ(p.Major2, (PeriodTimes{At(11, 31), At(13, 31), PeriodRun::WithinDay}));
    EXPECT_FALSE(p.Minor1->Run != PeriodRun::WithinDay || p.Minor2->Run != PeriodRun::WithinDay);
    EXPECT_EQ(Captions(p).Minor1, "05:58 - 06:58");
    EXPECT_EQ(Captions(p).Minor2, "18:19 - 19:19");
}

TEST(PlaceSolunarPeriods, LengthsAndShiftApplyToEveryPeriod) {
    const SolunarPeriods p = RealDayPeriods(2006, 3, 15, {-33.8667, 151.2167}, {600, false}, {16, 8, 2});
    EXPECT_EQ(Captions(p).Major1, "11:10 - 15:10");  // centre 12:10 + 1 h, 4 hours long
    EXPECT_EQ(Captions(p).Minor1, "05:48 - 07:48");
    EXPECT_EQ(Captions(p).Minor2, "18:23 - 20:23");
}

// On a day the clocks change the periods are placed in real minutes from the
// day's first instant and read on the clock in force at each end.
TEST(PlaceSolunarPeriods, OnTheClockOfADayTheClocksChange) {
    const DayClock back{180, -60};  // 03:00 summer time becomes 02:00
    PeriodCentres centres;
    centres.Major = {30, std::nullopt};  // 00:30 summer time
    const SolunarPeriods p = PlaceSolunarPeriods(centres, kDefaults, back);
    // Clipped at 00:01, then continued from the day before over two real hours.
    EXPECT_EQ(p.Major1, (PeriodTimes{At(23, 30), At(1, 30), PeriodRun::FromDayBefore}));
    centres.Major = {200, 24 * 60 + 30};  // 03:20 real, 02:20 on the clock; 23:30 on the clock
    const SolunarPeriods late = PlaceSolunarPeriods(centres, kDefaults, back);
    EXPECT_EQ(late.Major1, (PeriodTimes{At(2, 20), At(3, 20), PeriodRun::WithinDay}));  // two real hours
    EXPECT_EQ(late.Major2, (PeriodTimes{At(22, 30), At(0, 30), PeriodRun::IntoNextDay}));

    const DayClock forward{120, 60};  // 02:00 becomes 03:00
    centres.Major = {150, std::nullopt};  // 03:30 on the clock
    const SolunarPeriods spring = PlaceSolunarPeriods(centres, kDefaults, forward);
    EXPECT_EQ(spring.Major1, (PeriodTimes{At(1, 30), At(4, 30), PeriodRun::WithinDay}));
    EXPECT_EQ(spring.MajorLine1.Minutes, 120);  // two real hours
}

}  // namespace
}  // namespace corvane::solunar
