/*
 * Checks the text captions made from a solunar day: a whole computed day at Sydney on a full moon,
 * the formatting of positions, the codes shown in place of times, period captions with their
 * midnight markers, and the wording for each moon phase and tidal range trend.
 */
#include "format/DayTexts.h"

#include <gtest/gtest.h>

namespace corvane::format {
namespace {

using solunar::PeriodRun;
using solunar::PeriodTimes;

// Latitude is negative south and longitude positive east. The clock is 600 minutes east, that is
// +10:00.
constexpr astro::Observer kSydney{-33.8667, 151.2167};
constexpr UtcOffset kSydneyClock{600, false};

// 15 March 2006 at Sydney, the calendar's full moon day, at noon.
solunar::DayRequest SydneyFullMoon() {
    // Only the first of the month's phases is filled in: the full moon at 09:35 local time,
    // converted to universal time with the same +10:00 offset.
    solunar::DayRequest r;
    r.Date = {2006, 3, 15};
    r.Where = kSydney;
    r.Hemisphere = Hemisphere::South;
    r.Time = {12, 0, 0};
    r.MoonAgeDays = 15;
    const DateTime fullMoon{2006, 3, 15, 9, 35};
    r.Phases[0] = MonthPhase{{Phase::Full, ToUniversal(fullMoon, {600, false})}, fullMoon, false, WindowShift::None};
    return r;
}

TEST(DayTexts, SydneyFullMoonDayAsTheWindowShowsIt) {
    const DayTexts t = TextsOf(solunar::ComputeDay(SydneyFullMoon(), kSydneyClock));
    EXPECT_EQ(t.Date, "15 Mar 2006");
    EXPECT_EQ(t.SunRise, "05:54");
    EXPECT_EQ(t.SunSet, "18:14");
    EXPECT_EQ(t.SunTransit, "12:04");
    EXPECT_EQ(t.CivilRise, "05:29");
    EXPECT_EQ(t.CivilSet, "18:39");
    EXPECT_EQ(t.NauticalRise, "05:00");
    EXPECT_EQ(t.NauticalSet, "19:08");
    EXPECT_EQ(t.AstroRise, "04:30");
    EXPECT_EQ(t.AstroSet, "19:38");
    EXPECT_EQ(t.Positions.SunAltitude, "58.37");
    EXPECT_EQ(t.Positions.SunAzimuth, "2.00");
    EXPECT_EQ(t.Positions.SunDirection, "N");
    EXPECT_EQ(t.Positions.Time, "12:00:00");
    EXPECT_EQ(t.MoonRise, "18:23");
    EXPECT_EQ(t.MoonSet, "05:48");
    // The moon does not cross the meridian above the horizon this day, so there is no transit
    // time. Major1 comes from the lower transit instead, and the second major reads "No Moon".
    EXPECT_EQ(t.MoonTransit, "- - - -");
    EXPECT_EQ(t.MoonAge, "Age 15 days");
    EXPECT_EQ(t.MoonPhase, "Full");
    EXPECT_EQ(t.MoonDistance, "404,692 kms");
    EXPECT_EQ(t.Periods.Major1, "11:10 - 13:10");  // the lower transit at 12:10
    EXPECT_EQ(t.Periods.Major2, "No Moon");
    EXPECT_EQ(t.TidalRange, "Maximum Tidal Range");
}

TEST(DayTexts, PositionsWithTwoIntegerDigitsForTheMoonAndTheEndOfTheDay) {
    solunar::SkyPositions p;
    // The end of the day is kept as 24:00:00 and not wrapped to 00:00:00.
    p.Time = {24, 0, 0};
    p.SunAltitudeDeg = -5.004;
    p.SunAzimuthDeg = 348.75;
    p.MoonAltitudeDeg = 1.5;
    p.MoonAzimuthDeg = 11.25;
    const PositionTexts t = TextsOf(p);
    EXPECT_EQ(t.Time, "24:00:00");
    // The sun's altitude has one integer digit and a sign, while the moon's has two integer
    // digits, so 1.5 prints as "01.50".
    EXPECT_EQ(t.SunAltitude, "-5.00");
    // 348.75° is where N begins again, and 11.25° is where NNE begins, matching the CompassPoint
    // table.
    EXPECT_EQ(t.SunDirection, "N");
    EXPECT_EQ(t.MoonAltitude, "01.50");
    EXPECT_EQ(t.MoonAzimuth, "11.25");
    EXPECT_EQ(t.MoonDirection, "NNE");
}

TEST(DayTexts, AgeAndCodesInsteadOfTimes) {
    solunar::Day day;
    day.MoonAgeDays = 1;
    day.Sun.SunRise = astro::SkyEvent::Always(true);
    day.Moon.Rise = astro::SkyEvent::Always(false);
    DayTexts t = TextsOf(day);
    EXPECT_EQ(t.MoonAge, "Age 1 day");
    // The sun's code is padded to five characters with a leading space. The moon's "____" is not
    // padded.
    EXPECT_EQ(t.SunRise, " ****");
    EXPECT_EQ(t.SunTransit, "- - - -");  // no sunrise, no solar noon
    EXPECT_EQ(t.MoonRise, "____");
    EXPECT_EQ(t.MoonTransit, "- - - -");
    EXPECT_EQ(t.MoonPhase, "");  // no phase: no description and no range
    EXPECT_EQ(t.TidalRange, "");
    day.MoonAgeDays = 2;
    EXPECT_EQ(TextsOf(day).MoonAge, "Age 2 days");
}

TEST(PeriodTexts, CaptionsAndTheNoMoonOfAMissingSecondPeriod) {
    solunar::SolunarPeriods periods;
    // With nothing placed, every caption is empty rather than "No Moon".
    EXPECT_EQ(TextsOf(periods).Major2, "") << "nothing placed: all empty";
    // The end is 75 minutes, 01:15 on the next clock. FromDayBefore marks the caption with '<',
    // and IntoNextDay marks Minor2 with '>'.
    periods.Major1 = PeriodTimes{23 * 60 + 15, 75, PeriodRun::FromDayBefore};
    periods.MajorLine1.Visible = true;
    periods.Minor1 = PeriodTimes{5 * 60 + 18, 6 * 60 + 18, PeriodRun::WithinDay};
    periods.Minor2 = PeriodTimes{23 * 60 + 10, 10, PeriodRun::IntoNextDay};
    const PeriodTexts t = TextsOf(periods);
    EXPECT_EQ(t.Major1, "23:15 < 01:15");
    // With the first major placed and its line visible, the unplaced second major reads "No Moon".
    EXPECT_EQ(t.Major2, "No Moon");
    EXPECT_EQ(t.Minor1, "05:18 - 06:18");
    EXPECT_EQ(t.Minor2, "23:10 > 00:10");
}

TEST(DayTexts, EveryPhaseAndRangeHasItsCaption) {
    using solunar::MoonPhase;
    const std::pair<MoonPhase, const char*> phases[] = {
        {MoonPhase::New, "New"},
        {MoonPhase::WaxingCrescent, "Waxing Crescent"},
        {MoonPhase::FirstQuarter, "First Quarter"},
        {MoonPhase::WaxingGibbous, "Waxing Gibbous"},
        {MoonPhase::Full, "Full"},
        {MoonPhase::WaningGibbous, "Waning Gibbous"},
        {MoonPhase::LastQuarter, "Last Quarter"},
        {MoonPhase::WaningCrescent, "Waning Crescent"},
    };
    for (const auto& [phase, text] : phases) EXPECT_EQ(MoonPhaseText(phase), text);
    using solunar::RangeTrend;
    // The caption depends only on the trend, and the number paired with it does not change the
    // words.
    EXPECT_EQ(TidalRangeText({RangeTrend::Maximum, 7}), "Maximum Tidal Range");
    EXPECT_EQ(TidalRangeText({RangeTrend::Minimum, 21}), "Minimum Tidal Range");
    EXPECT_EQ(TidalRangeText({RangeTrend::Decreasing, 9}), "Decreasing Tidal Range");
    EXPECT_EQ(TidalRangeText({RangeTrend::Increasing, 3}), "Increasing Tidal Range");
}

}  // namespace
}  // namespace corvane::format
