#include "solunar/SunMoonInformation.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "astro/MoonPosition.h"
#include "astro/MoonRiseSet.h"
#include "astro/Sun.h"
#include "astro/TimeText.h"
#include "core/MoonCycle.h"
#include "solunar/DisplayFormats.h"

namespace corvane::solunar {
namespace {

constexpr double kKilometresPerEarthRadius = 6378;

bool IsNorthern(const SunMoonRequest& request) { return request.Hemisphere == Hemisphere::North; }

// The compass point of the azimuth as shown, two decimals.
std::string DirectionOf(double azimuthDeg) { return astro::CompassPoint(ShownDecimal(azimuthDeg, 2)); }

std::string AgeText(int age) { return "Age " + std::to_string(age) + (age < 2 ? " day" : " days"); }

int IlluminationPicture(int age, bool northern) {
    const int m = std::clamp(age, 1, 28);
    return northern ? m : 29 - m;
}

// What each principal phase day and its neighbours are called, and the
// picture of the day itself for each hemisphere.
struct PrincipalPhaseWords {
    std::string_view name;
    std::string_view onTheDay;
    std::string_view dayAfter;
    std::string_view dayBefore;
    int northernPicture;
    int southernPicture;
};

constexpr PrincipalPhaseWords kPrincipalPhases[] = {
    {"New Moon", "New", "Waxing Crescent", "Waning Crescent", 0, 0},
    {"First Quarter", "First Quarter", "Waxing Gibbous", "Waxing Crescent", 7, 22},
    {"Full Moon", "Full", "Waning Gibbous", "Waxing Gibbous", 14, 14},
    {"Last Quarter", "Last Quarter", "Waning Crescent", "Waning Gibbous", 22, 7},
};

// On and beside the principal phase days the calendar's phases name the
// description (and on the day itself the picture) more precisely than the age.
void RefineNearPrincipalPhases(const SunMoonRequest& request, SunMoonInformation& info) {
    const bool northern = IsNorthern(request);
    const int d = request.Date.Day;
    for (const PhaseSlot& slot : request.Slots) {
        if (slot.PhaseName.find("Next") != std::string::npos) return;
        const auto* phase =
            std::find_if(std::begin(kPrincipalPhases), std::end(kPrincipalPhases),
                         [&slot](const PrincipalPhaseWords& words) { return words.name == slot.PhaseName; });
        if (phase == std::end(kPrincipalPhases)) continue;
        const int p = slot.Day;
        if (d == p) {
            info.MoonDescTxt = phase->onTheDay;
            info.MoonPhasePicture = northern ? phase->northernPicture : phase->southernPicture;
        } else if (d == p + 1) {
            info.MoonDescTxt = phase->dayAfter;
        } else if (d == p - 1) {
            info.MoonDescTxt = phase->dayBefore;
        }
        if (phase->name == "First Quarter" && request.SelectedMoonAge == 1 && info.MoonDescTxt == "New") {
            info.MoonDescTxt = "Waxing Crescent";
        }
    }
}

}  // namespace

SunMoonLiveFields UpdateLiveFields(const SunMoonRequest& r) {
    SunMoonLiveFields live;
    const astro::SunPositionResult sun =
        astro::SunPosition(r.Place, r.Date.Year, r.Date.Month, r.Date.Day, r.Hour, r.Minute, r.Second);
    live.AzimthTxt = FormatDecimal(sun.AzimuthDeg, 1, 2);
    live.AltitudTxt = FormatDecimal(sun.ElevationDeg, 1, 2);
    live.SunAziDirTxt = DirectionOf(sun.AzimuthDeg);

    const astro::MoonHorizontal moon =
        astro::MoonPosition(r.Place, r.Date.Year, r.Date.Month, r.Date.Day, r.Hour, r.Minute, r.Second);
    live.MoonAltTxt = FormatDecimal(moon.MoonAltitudeDeg, 2, 2);
    live.MoonAziTxt = FormatDecimal(moon.MoonAzimuthDeg, 2, 2);
    live.MoonAziDirTxt = DirectionOf(moon.MoonAzimuthDeg);

    live.TimeTxt = FormatClock(r.Hour, r.Minute, r.Second);
    return live;
}

SunMoonInformation ShowSunMoonInformation(const SunMoonRequest& r) {
    astro::MoonAzimuthSampler azimuth(r.Place, r.Date.Year, r.Date.Month, r.Date.Day);
    return ShowSunMoonInformation(r, azimuth);
}

SunMoonInformation ShowSunMoonInformation(const SunMoonRequest& r, astro::MoonAzimuthSampler& azimuth) {
    SunMoonInformation info;
    info.Transit.TransitWindowCheck = true;

    const astro::MoonRiseSetTexts moon = astro::MoonRiseSet(r.Date.Year, r.Date.Month, r.Date.Day, r.Place);
    info.MoonRiseTxt = moon.MoonRiseText;
    info.MoonSetTxt = moon.MoonSetText;
    info.Transit.MoonRiseText = moon.MoonRiseText;
    info.Transit.MoonSetText = moon.MoonSetText;

    info.Live = UpdateLiveFields(r);
    info.SelectTxt = FormatDayMonthYear(r.Date.Year, r.Date.Month, r.Date.Day);

    const astro::SunRiseSetTexts sun = astro::SunRiseSetTimes(r.Date.Year, r.Date.Month, r.Date.Day, r.Place);
    info.SunRiseTxt = astro::CarrySixtyMinutes(sun.SunRiseText);
    info.SunTransitTxt = astro::IsTimeText(info.SunRiseTxt) ? astro::SolarNoonText(r.Place, r.Date.Year, r.Date.Month, r.Date.Day)
                                                            : std::string(astro::kNoCrossingText);

    // The search is a function of the day and the switches alone, so the
    // window's second try after "- - - -" would only repeat the first.
    info.MoonTransitTxt = astro::IsTimeText(info.MoonRiseTxt) || astro::IsTimeText(info.MoonSetTxt)
                              ? astro::FindMoonTransit(info.Transit, azimuth)
                              : std::string(astro::kNoCrossingText);

    info.SunSetTxt = sun.SunSetText;
    info.SunRiseCivilTxt = sun.CivilRiseText;
    info.SunSetCivilTxt = sun.CivilSetText;
    info.SunRiseNautTxt = sun.NauticalRiseText;
    info.SunSetNautTxt = sun.NauticalSetText;
    info.SunRiseAstroTxt = sun.AstroRiseText;
    info.SunSetAstroTxt = sun.AstroSetText;

    info.MoonAgeTxt = AgeText(r.SelectedMoonAge);
    info.MoonDescTxt = MoonPhaseName(r.SelectedMoonAge - 1);
    info.MoonPhasePicture = IlluminationPicture(r.SelectedMoonAge, IsNorthern(r));
    info.MoonDistTxt =
        FormatGrouped(MoonDistance(r.Date.Year, r.Date.Month, r.Date.Day).distanceEarthRadii * kKilometresPerEarthRadius, 6) + " kms";

    RefineNearPrincipalPhases(r, info);
    return info;
}

}  // namespace corvane::solunar
