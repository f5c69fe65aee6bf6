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
using test::kSydneySummerTime;

TEST(SunPosition, SydneyAtNoon) {
    const SunPositionResult p = SunPosition(kSydney, {2006, 3, 15}, 12, 0, 0);
    EXPECT_NEAR(p.AzimuthDeg, 2.00, 0.005);
    EXPECT_NEAR(p.ElevationDeg, 58.37, 0.005);
    EXPECT_DOUBLE_EQ(SunAzimuth(kSydney, {2006, 3, 15}, 12, 0, 0), p.AzimuthDeg);
    EXPECT_DOUBLE_EQ(SunElevation(kSydney, {2006, 3, 15}, 12, 0, 0), p.ElevationDeg);
}

TEST(SunPosition, DaylightSavingShiftsTheClockOnly) {
    const SunPositionResult standard = SunPosition(kSydney, {2006, 3, 15}, 12, 0, 0);
    const SunPositionResult summer = SunPosition(kSydneySummerTime, {2006, 3, 15}, 13, 0, 0);
    EXPECT_NEAR(summer.AzimuthDeg, standard.AzimuthDeg, 1e-9);
    EXPECT_NEAR(summer.ElevationDeg, standard.ElevationDeg, 1e-9);
}

TEST(SunPosition, PoleIsComputedAt89Point8) {
    const Place pole{90, 0, {0, false}};
    const Place near{89.8, 0, {0, false}};
    EXPECT_DOUBLE_EQ(SunElevation(pole, {2006, 6, 21}, 12, 0, 0), SunElevation(near, {2006, 6, 21}, 12, 0, 0));
    EXPECT_DOUBLE_EQ(SunAzimuth(pole, {2006, 6, 21}, 7, 0, 0), SunAzimuth(near, {2006, 6, 21}, 7, 0, 0));
}

TEST(SunPosition, SunAtTheZenithFacesTheEquatorSide) {
    // Places and seconds where the sun passes within 0.002 degrees of the zenith.
    EXPECT_EQ(SunAzimuth(Place{23.441, 0, {0, false}}, {2006, 6, 21}, 0, 0, 43305), 180);
    EXPECT_EQ(SunAzimuth(Place{-23.440, 0, {0, false}}, {2006, 12, 21}, 0, 0, 43083), 0);
}

// The sun's transit as the window shows it.
std::string SolarNoonText(const Place& place, LocalDate date) {
    return FormatTruncatedHoursMinutes(SolarNoonHours(place, date));
}

TEST(SolarNoon, LocalTimeOfTransit) {
    EXPECT_EQ(SolarNoonText(kSydney, {2006, 3, 15}), "12:04");
    EXPECT_EQ(SolarNoonText(kSydneySummerTime, {2006, 3, 15}), "13:04");
    // Longitudes far from their zone's meridian: no wrap into the day.
    EXPECT_EQ(SolarNoonText(Place{0, 0, {720, false}}, {2006, 3, 15}), "24:08");
    EXPECT_EQ(SolarNoonText(Place{0, 180, {-720, false}}, {2006, 3, 15}), "-12:09");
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
    Place place;
    int year, month, day;
    SunTexts expected;
    // Named in test listings by its place, not by its bytes.
    friend void PrintTo(const RiseSetCase& c, std::ostream* out) { *out << c.name; }
};

class SunRiseSetExamples : public testing::TestWithParam<RiseSetCase> {};

TEST_P(SunRiseSetExamples, AllFourPairs) {
    const RiseSetCase& c = GetParam();
    EXPECT_EQ(Shown(SunRiseSetTimes(c.place, {c.year, c.month, c.day})), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Published, SunRiseSetExamples,
    testing::Values(
        RiseSetCase{"Sydney", kSydney, 2006, 3, 15,
                    {"05:54", "18:14", "05:29", "18:39", "05:00", "19:08", "04:30", "19:38"}},
        RiseSetCase{"SydneySummerTime", kSydneySummerTime, 2006, 3, 15,
                    {"06:54", "19:14", "06:29", "19:39", "06:00", "20:08", "05:30", "20:38"}},
        RiseSetCase{"NorthCapeMidsummer", kNorthCape, 2006, 6, 21,
                    {" ****", " ****", " ****", " ****", " ****", " ****", " ****", " ****"}}),
    [](const testing::TestParamInfo<RiseSetCase>& param) { return std::string(param.param.name); });

TEST(SunRiseSet, PolarNightKeepsItsTwilights) {
    const SunRiseSetEvents t = SunRiseSetTimes(kNorthCape, {2006, 12, 21});
    EXPECT_EQ(SunEventText(t.SunRise), " ____");
    EXPECT_EQ(SunEventText(t.SunSet), " ____");
    for (const SkyEvent& twilight : {t.CivilRise, t.CivilSet, t.NauticalRise, t.NauticalSet, t.AstroRise, t.AstroSet}) {
        EXPECT_TRUE(twilight.IsTime()) << SunEventText(twilight);
    }
}

TEST(SunRiseSet, TwoCrossingsInOneSpan) {
    // The sun dips below -18 degrees for less than an hour after midnight.
    const SunRiseSetEvents t = SunRiseSetTimes(kBavaria, {2006, 6, 21});
    EXPECT_EQ(SunEventText(t.AstroSet), "01:09");
    EXPECT_EQ(SunEventText(t.AstroRise), "01:35");
}

TEST(SunRiseSet, OneCrossingOnlyReadsDashes) {
    // The end of the midnight sun: the sun sets late in the evening without having risen that day.
    const SunRiseSetEvents t = SunRiseSetTimes(kNorthCape, {2006, 7, 27});
    EXPECT_EQ(SunEventText(t.SunRise), "----");
    EXPECT_EQ(SunEventText(t.SunSet), "23:24");
}

TEST(SunRiseSet, SetAtMidnightReads2400) {
    // Local clocks six hours ahead of the meridian put sunset at midnight; no 23:59 for the sun.
    EXPECT_EQ(SunEventText(SunRiseSetTimes(Place{0, 0, {360, false}}, {2006, 5, 9}).SunSet), "24:00");
}

}  // namespace
}  // namespace corvane::astro
