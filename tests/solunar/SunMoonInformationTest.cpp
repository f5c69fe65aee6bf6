#include "solunar/SunMoonInformation.h"

#include <gtest/gtest.h>

#include "astro/TimeText.h"

namespace corvane::solunar {
namespace {

// A crossing the search left, as the windows would show it; empty before a search set it.
std::string Shown(const std::optional<astro::SkyEvent>& crossing) {
    return crossing ? astro::MoonEventText(*crossing) : "";
}

constexpr astro::Place kSydney{-33.8667, 151.2167, {600, false}};

// March 2006 at Sydney as the calendar shows it: first quarter on the 7th,
// full moon on the 15th, last quarter on the 23rd, new moon on the 29th.
PhaseSlots March2006() {
    PhaseSlots slots;
    slots[0] = {"First Quarter", 7, "06:16", "", "F"};
    slots[1] = {"Full Moon", 15, "09:35", "", "M"};
    slots[2] = {"Last Quarter", 23, "05:10", "", "L"};
    slots[3] = {"New Moon", 29, "20:15", "", "N"};
    slots[4] = {"First Quarter > Month", 5, "22:01", "", "F"};
    return slots;
}

SunMoonRequest SydneyRequest(int day, int age) {
    SunMoonRequest r;
    r.Date = {2006, 3, day};
    r.Place = kSydney;
    r.Hemisphere = Hemisphere::South;
    r.Hour = 12;
    r.SelectedMoonAge = age;
    r.Slots = March2006();
    return r;
}

TEST(ShowSunMoonInformation, SydneyFullMoonDay) {
    const SunMoonInformation info = ShowSunMoonInformation(SydneyRequest(15, 15));
    EXPECT_EQ(info.SelectTxt, "15 Mar 2006");
    EXPECT_EQ(info.SunRiseTxt, "05:54");
    EXPECT_EQ(info.SunSetTxt, "18:14");
    EXPECT_EQ(info.SunTransitTxt, "12:04");
    EXPECT_EQ(info.SunRiseCivilTxt, "05:29");
    EXPECT_EQ(info.SunSetCivilTxt, "18:39");
    EXPECT_EQ(info.SunRiseNautTxt, "05:00");
    EXPECT_EQ(info.SunSetNautTxt, "19:08");
    EXPECT_EQ(info.SunRiseAstroTxt, "04:30");
    EXPECT_EQ(info.SunSetAstroTxt, "19:38");
    EXPECT_EQ(info.Live.AltitudTxt, "58.37");
    EXPECT_EQ(info.Live.AzimthTxt, "2.00");
    EXPECT_EQ(info.Live.SunAziDirTxt, "N");
    EXPECT_EQ(info.Live.TimeTxt, "12:00:00");
    EXPECT_EQ(info.MoonRiseTxt, "18:23");
    EXPECT_EQ(info.MoonSetTxt, "05:48");
    EXPECT_EQ(info.MoonTransitTxt, "- - - -");
    EXPECT_EQ(info.MoonAgeTxt, "Age 15 days");
    EXPECT_EQ(info.MoonDescTxt, "Full");
    EXPECT_EQ(info.MoonDistTxt, "404,692 kms");
    EXPECT_EQ(info.MoonPhasePicture, 14);
    // Left for the solunar periods: the window check on, the searched crossings.
    EXPECT_TRUE(info.Transit.TransitWindowCheck);
    EXPECT_EQ(Shown(info.Transit.MoonUpTime), "00:00");
    EXPECT_EQ(Shown(info.Transit.MoonDownTime), "- - - -");
}

TEST(ShowSunMoonInformation, MoonPositionAtTheGivenTime) {
    SunMoonRequest r = SydneyRequest(15, 15);
    r.Hour = 22;
    const SunMoonLiveFields live = UpdateLiveFields(r);
    EXPECT_EQ(live.MoonAltTxt, "41.85");
    EXPECT_EQ(live.MoonAziTxt, "52.68");
    EXPECT_EQ(live.MoonAziDirTxt, "NE");
    EXPECT_EQ(live.TimeTxt, "22:00:00");
    r.Hour = 24;
    EXPECT_EQ(UpdateLiveFields(r).TimeTxt, "24:00:00");
}

TEST(ShowSunMoonInformation, TransitFoundOnTheTwentieth) {
    const SunMoonInformation info = ShowSunMoonInformation(SydneyRequest(20, 20));
    EXPECT_EQ(info.MoonRiseTxt, "20:44");
    EXPECT_EQ(info.MoonSetTxt, "10:41");
    EXPECT_EQ(info.MoonTransitTxt, "03:21");
}

TEST(ShowSunMoonInformation, AgeText) {
    EXPECT_EQ(ShowSunMoonInformation(SydneyRequest(1, 0)).MoonAgeTxt, "Age 0 day");
    EXPECT_EQ(ShowSunMoonInformation(SydneyRequest(1, 1)).MoonAgeTxt, "Age 1 day");
    EXPECT_EQ(ShowSunMoonInformation(SydneyRequest(1, 2)).MoonAgeTxt, "Age 2 days");
}

TEST(ShowSunMoonInformation, PictureFromAgeAndHemisphere) {
    const struct {
        int day, age;
        const char* hemisphere;
        int picture;
    } cases[] = {
        {11, 30, "N", 28}, {11, 30, "S", 1},   // age above 28 shows 28
        {11, 0, "N", 1},   {11, 0, "S", 28},   // age below 1 shows 1
        {29, 0, "N", 0},   {29, 0, "S", 0},    // the New Moon day shows the new moon
        {7, 8, "N", 7},    {7, 8, "S", 22},    // first quarter
        {23, 22, "N", 22}, {23, 22, "S", 7},   // last quarter
        {15, 15, "N", 14}, {11, 10, "N", 10},  {11, 10, "S", 19},
    };
    for (const auto& c : cases) {
        SunMoonRequest r = SydneyRequest(c.day, c.age);
        r.Hemisphere = std::string_view(c.hemisphere) == "N" ? Hemisphere::North : Hemisphere::South;
        EXPECT_EQ(ShowSunMoonInformation(r).MoonPhasePicture, c.picture)
            << "day " << c.day << " age " << c.age << " " << c.hemisphere;
    }
}

TEST(ShowSunMoonInformation, DescriptionNearThePrincipalPhases) {
    const struct {
        int day, age;
        const char* description;
    } cases[] = {
        {6, 7, "Waxing Crescent"},  {7, 8, "First Quarter"},  {8, 9, "Waxing Gibbous"},
        {14, 14, "Waxing Gibbous"}, {15, 15, "Full"},          {16, 16, "Waning Gibbous"},
        {22, 22, "Waning Gibbous"}, {23, 23, "Last Quarter"},  {24, 24, "Waning Crescent"},
        {28, 28, "Waning Crescent"}, {29, 0, "New"},            {30, 1, "Waxing Crescent"},
        {11, 11, "Waxing Gibbous"},  // from the age alone: MoonPhaseName(10)
        {3, 4, "Waxing Crescent"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowSunMoonInformation(SydneyRequest(c.day, c.age)).MoonDescTxt, c.description) << "day " << c.day;
    }
}

TEST(ShowSunMoonInformation, FirstQuarterEntryTurnsAgeOneNewIntoCrescent) {
    // Age 1 names "New"; the first quarter entry corrects it although the day is far from it.
    SunMoonRequest r = SydneyRequest(2, 1);
    EXPECT_EQ(ShowSunMoonInformation(r).MoonDescTxt, "Waxing Crescent");
    r.Slots[0].PhaseName = "Full Moon";  // without a first quarter entry nothing corrects it
    r.Slots[0].Day = 20;
    EXPECT_EQ(ShowSunMoonInformation(r).MoonDescTxt, "New");
}

TEST(ShowSunMoonInformation, AnEntryNamingNextEndsTheRefinement) {
    SunMoonRequest r = SydneyRequest(15, 15);
    r.Slots[0].PhaseName = "Next Month";
    const SunMoonInformation info = ShowSunMoonInformation(r);
    EXPECT_EQ(info.MoonDescTxt, "Waning Gibbous");  // MoonPhaseName(14), the full moon entry not reached
    EXPECT_EQ(info.MoonPhasePicture, 14);           // 29 - 15 for the south
}

TEST(ShowSunMoonInformation, NoRiseNoSetMeansNoTransitSearch) {
    SunMoonRequest r = SydneyRequest(9, 9);
    r.Date.Month = 1;
    r.Place = astro::Place{70, 20, {60, false}};
    r.Slots = {};
    const SunMoonInformation info = ShowSunMoonInformation(r);
    EXPECT_EQ(info.MoonRiseTxt, "****");
    EXPECT_EQ(info.MoonTransitTxt, "- - - -");
    EXPECT_EQ(Shown(info.Transit.MoonUpTime), "");  // the search did not run
}

TEST(ShowSunMoonInformation, SunTransitNeedsASunriseTime) {
    SunMoonRequest r = SydneyRequest(21, 20);
    r.Date.Month = 6;
    r.Place = astro::Place{70, 20, {60, false}};
    r.Slots = {};
    const SunMoonInformation info = ShowSunMoonInformation(r);
    EXPECT_EQ(info.SunRiseTxt, " ****");
    EXPECT_EQ(info.SunTransitTxt, "- - - -");
}

}  // namespace
}  // namespace corvane::solunar
