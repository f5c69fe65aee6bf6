#include "astro/Sun.h"

#include <gtest/gtest.h>

#include <array>

#include "Places.h"
#include "format/SkyTexts.h"

namespace corvane::astro {
namespace {

using format::SunEventText;
using format::FormatTruncatedHoursMinutes;

using test::kBavaria;
using test::kNorthCape;
using test::kSydney;
using test::OnClock;

TEST(SunPosition, SydneyAtNoon) {
    const UtTime noon = OnClock({2006, 3, 15}, 10, 12);
    const SunPositionResult p = SunPosition(kSydney, noon);
    EXPECT_NEAR(p.AzimuthDeg, 2.00, 0.005);
    EXPECT_NEAR(p.ElevationDeg, 58.37, 0.005);
    EXPECT_DOUBLE_EQ(SunAzimuth(kSydney, noon), p.AzimuthDeg);
    EXPECT_DOUBLE_EQ(SunElevation(kSydney, noon), p.ElevationDeg);
}

// One instant counted from the date before, its own or the next: the hour
// angle is reduced whatever the count, also a day and more below 0 far west.
// Kiritimati's clocks run 24 h 30 min ahead of its mean solar time: a quarter
// past its midnight the count starts more than a turn below the hour angle.
TEST(SunPosition, OneInstantFromAnyDate) {
    const struct {
        const char* name;
        Observer where;
        LocalDate date;
        double hours;
    } cases[] = {
        {"Sydney noon", kSydney, {2006, 3, 15}, 2},
        {"Kiritimati after midnight", {1.87, -157.4}, {2006, 3, 15}, -13.75},
        {"Kiritimati at one", {1.87, -157.4}, {2006, 3, 15}, -13},
        {"Seattle evening", {47.6, -122.3}, {2006, 6, 21}, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SunPositionResult expected = SunPosition(c.where, {c.date, c.hours});
        for (const int days : {-1, 1}) {
            const SunPositionResult p = SunPosition(c.where, {c.date.PlusDays(days), c.hours - 24 * days});
            EXPECT_NEAR(p.AzimuthDeg, expected.AzimuthDeg, 1e-6) << days;
            EXPECT_NEAR(p.ElevationDeg, expected.ElevationDeg, 1e-6) << days;
        }
    }
    // Before the sun's lower transit (23:45 solar time) it is on the western side, after it (00:30) the eastern.
    EXPECT_GT(SunAzimuth({1.87, -157.4}, {{2006, 3, 15}, -13.75}), 180);
    EXPECT_LT(SunAzimuth({1.87, -157.4}, {{2006, 3, 15}, -13}), 180);
}

TEST(SunPosition, PoleIsComputedAt89Point8) {
    const Observer pole{90, 0};
    const Observer near{89.8, 0};
    EXPECT_DOUBLE_EQ(SunElevation(pole, {{2006, 6, 21}, 12}), SunElevation(near, {{2006, 6, 21}, 12}));
    EXPECT_DOUBLE_EQ(SunAzimuth(pole, {{2006, 6, 21}, 7}), SunAzimuth(near, {{2006, 6, 21}, 7}));
}

TEST(SunPosition, SunAtTheZenithFacesTheEquatorSide) {
    // Places and seconds where the sun passes within 0.002 degrees of the zenith.
    EXPECT_EQ(SunAzimuth(Observer{23.441, 0}, {{2006, 6, 21}, 43305 / 3600.0}), 180);
    EXPECT_EQ(SunAzimuth(Observer{-23.440, 0}, {{2006, 12, 21}, 43083 / 3600.0}), 0);
}

// The sun's transit as UT reads it.
std::string SolarNoonText(const Observer& where, LocalDate date) {
    return FormatTruncatedHoursMinutes(SolarNoonMinutes(where, date) / 60);
}

TEST(SolarNoon, UniversalTimeOfTransit) {
    EXPECT_EQ(SolarNoonText(kSydney, {2006, 3, 15}), "02:04");
    // The transit nearest the date's mean noon at the longitude: no wrap into the UT day.
    EXPECT_EQ(SolarNoonText(Observer{0, -180}, {2006, 3, 15}), "24:08");
    EXPECT_EQ(SolarNoonText(Observer{0, 180}, {2006, 3, 15}), "00:09");
}

// The eight texts in the order of SunRiseSetEvents: sun, civil, nautical, astronomical.
using SunTexts = std::array<std::string, 8>;

SunTexts Shown(const SunRiseSetEvents& e) {
    SunTexts texts;
    const SkyEvent events[] = {e.SunRise,      e.SunSet,      e.CivilRise, e.CivilSet,
                               e.NauticalRise, e.NauticalSet, e.AstroRise, e.AstroSet};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = SunEventText(events[i]);
    return texts;
}

struct RiseSetCase {
    const char* name;
    Observer where;
    double clockHours;  // ahead of UT
    int year, month, day;
    SunTexts expected;
    // Named in test listings by its place, not by its bytes.
    friend void PrintTo(const RiseSetCase& c, std::ostream* out) { *out << c.name; }
};

class SunRiseSetExamples : public testing::TestWithParam<RiseSetCase> {};

TEST_P(SunRiseSetExamples, AllFourPairs) {
    const RiseSetCase& c = GetParam();
    EXPECT_EQ(Shown(SunRiseSetTimes(c.where, OnClock({c.year, c.month, c.day}, c.clockHours))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Published, SunRiseSetExamples,
    testing::Values(
        RiseSetCase{"Sydney", kSydney, 10, 2006, 3, 15,
                    {"05:54", "18:14", "05:29", "18:39", "05:00", "19:08", "04:30", "19:38"}},
        RiseSetCase{"SydneySummerTime", kSydney, 11, 2006, 3, 15,
                    {"06:54", "19:14", "06:29", "19:39", "06:00", "20:08", "05:30", "20:38"}},
        RiseSetCase{"NorthCapeMidsummer", kNorthCape, 1, 2006, 6, 21,
                    {" ****", " ****", " ****", " ****", " ****", " ****", " ****", " ****"}}),
    [](const testing::TestParamInfo<RiseSetCase>& param) { return std::string(param.param.name); });

TEST(SunRiseSet, PolarNightKeepsItsTwilights) {
    const SunRiseSetEvents t = SunRiseSetTimes(kNorthCape, OnClock({2006, 12, 21}, 1));
    EXPECT_EQ(SunEventText(t.SunRise), " ____");
    EXPECT_EQ(SunEventText(t.SunSet), " ____");
    for (const SkyEvent& twilight : {t.CivilRise, t.CivilSet, t.NauticalRise, t.NauticalSet, t.AstroRise, t.AstroSet}) {
        EXPECT_TRUE(twilight.IsTime()) << SunEventText(twilight);
    }
}

TEST(SunRiseSet, TwoCrossingsInOneSpan) {
    // The sun dips below -18 degrees for less than an hour after midnight.
    const SunRiseSetEvents t = SunRiseSetTimes(kBavaria, OnClock({2006, 6, 21}, 2));
    EXPECT_EQ(SunEventText(t.AstroSet), "01:09");
    EXPECT_EQ(SunEventText(t.AstroRise), "01:35");
}

TEST(SunRiseSet, OneCrossingOnlyReadsDashes) {
    // The end of the midnight sun: the sun sets late in the evening without having risen that day.
    const SunRiseSetEvents t = SunRiseSetTimes(kNorthCape, OnClock({2006, 7, 27}, 1));
    EXPECT_EQ(SunEventText(t.SunRise), "----");
    EXPECT_EQ(SunEventText(t.SunSet), "23:24");
}

TEST(SunRiseSet, SetAtMidnightReads2400) {
    // Local clocks six hours ahead of the meridian put sunset at midnight; no 23:59 for the sun.
    EXPECT_EQ(SunEventText(SunRiseSetTimes(Observer{0, 0}, OnClock({2006, 5, 9}, 6)).SunSet), "24:00");
}

}  // namespace
}  // namespace corvane::astro
