/*
 * Computes the values the Sun and Moon window shows for a request and then formats them.
 * ShowSunMoonInformation runs the day's searches in a fixed order: moonrise and moonset go into
 * the transit state before the transit search reads it, and the live positions and the sun's
 * events follow. The texts are made last, by ShowEvents and the age-based description, which
 * RefineNearPrincipalPhases may then overwrite from the calendar's phase slots.
 */
#include "solunar/SunMoonInformation.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "astro/MoonDistance.h"
#include "astro/TimeText.h"
#include "core/MoonCycle.h"
#include "solunar/DisplayFormats.h"

namespace corvane::solunar {
namespace {

// Equatorial radius in kilometres; it turns the moon's distance in earth radii into kilometres.
constexpr double kKilometresPerEarthRadius = 6378;

bool IsNorthern(const SunMoonRequest& request) { return request.Hemisphere == Hemisphere::North; }

// The compass point of the azimuth as shown, two decimals.
std::string DirectionOf(double azimuthDeg) { return astro::CompassPoint(ShownDecimal(azimuthDeg, 2)); }

// Singular only below 2: ages 0 and 1 read "day", and 2 onward reads "days".
std::string AgeText(int age) { return "Age " + std::to_string(age) + (age < 2 ? " day" : " days"); }

// Ages are clamped to 1..28 and the south mirrors the north, so age 5 gives picture 5 in the north
// and 24 in the south. Ages 0 and 29 show as 1 and 28 in the north.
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

// The quarters' pictures swap between the hemispheres (7 and 22), while New and Full are the same
// in both. Picture 0 only comes from the New Moon day here, since IlluminationPicture never
// returns it.
constexpr PrincipalPhaseWords kPrincipalPhases[] = {
    {"New Moon", "New", "Waxing Crescent", "Waning Crescent", 0, 0},
    {"First Quarter", "First Quarter", "Waxing Gibbous", "Waxing Crescent", 7, 22},
    {"Full Moon", "Full", "Waning Gibbous", "Waxing Gibbous", 14, 14},
    {"Last Quarter", "Last Quarter", "Waning Crescent", "Waning Gibbous", 22, 7},
};

// The captions of what the day's searches found.
void ShowEvents(SunMoonInformation& info) {
    const SunMoonEvents& e = info.Events;
    info.SunRiseTxt = astro::SunEventText(e.Sun.SunRise);
    info.SunSetTxt = astro::SunEventText(e.Sun.SunSet);
    // Solar noon is only computed on a day with a sunrise; without one, the no-crossing text is
    // shown.
    info.SunTransitTxt =
        e.SolarNoonHours ? astro::FormatTruncatedHoursMinutes(*e.SolarNoonHours) : std::string(astro::kNoCrossingText);
    info.SunRiseCivilTxt = astro::SunEventText(e.Sun.CivilRise);
    info.SunSetCivilTxt = astro::SunEventText(e.Sun.CivilSet);
    info.SunRiseNautTxt = astro::SunEventText(e.Sun.NauticalRise);
    info.SunSetNautTxt = astro::SunEventText(e.Sun.NauticalSet);
    info.SunRiseAstroTxt = astro::SunEventText(e.Sun.AstroRise);
    info.SunSetAstroTxt = astro::SunEventText(e.Sun.AstroSet);

    info.MoonRiseTxt = astro::MoonEventText(e.Moon.MoonRise);
    info.MoonSetTxt = astro::MoonEventText(e.Moon.MoonSet);
    info.MoonTransitTxt = astro::MoonEventText(e.MoonTransit);
    info.MoonDistTxt = FormatGrouped(e.MoonDistanceKm, 6) + " kms";
}

// On and beside the principal phase days the calendar's phases name the
// description (and on the day itself the picture) more precisely than the age.
void RefineNearPrincipalPhases(const SunMoonRequest& request, SunMoonInformation& info) {
    const bool northern = IsNorthern(request);
    const int d = request.Date.Day;
    // Slots are read in order, and a later match overwrites an earlier one; only day-of-month
    // numbers are compared.
    for (const PhaseSlot& slot : request.Slots) {
        // A slot naming a next phase ends the refinement, and the slots after it are not read.
        if (slot.PhaseName.find("Next") != std::string::npos) return;
        const auto* phase =
            std::find_if(std::begin(kPrincipalPhases), std::end(kPrincipalPhases),
                         [&slot](const PrincipalPhaseWords& words) { return words.name == slot.PhaseName; });
        if (phase == std::end(kPrincipalPhases)) continue;
        const int p = slot.Day;
        // Only the day itself also sets the picture; its neighbours keep the picture from the age.
        if (d == p) {
            info.MoonDescTxt = phase->onTheDay;
            info.MoonPhasePicture = northern ? phase->northernPicture : phase->southernPicture;
        } else if (d == p + 1) {
            info.MoonDescTxt = phase->dayAfter;
        } else if (d == p - 1) {
            info.MoonDescTxt = phase->dayBefore;
        }
        // This runs when the First Quarter slot is reached, and it turns a New description already
        // in place into Waxing Crescent on a day of age 1.
        if (phase->name == "First Quarter" && request.SelectedMoonAge == 1 && info.MoonDescTxt == "New") {
            info.MoonDescTxt = "Waxing Crescent";
        }
    }
}

}  // namespace

SunMoonLiveFields UpdateLiveFields(const SunMoonRequest& r) {
    SunMoonLiveFields live;
    live.Sun = astro::SunPosition(r.Place, r.Date, r.Hour, r.Minute, r.Second);
    live.AzimthTxt = FormatDecimal(live.Sun.AzimuthDeg, 1, 2);
    live.AltitudTxt = FormatDecimal(live.Sun.ElevationDeg, 1, 2);
    live.SunAziDirTxt = DirectionOf(live.Sun.AzimuthDeg);

    live.Moon = astro::MoonPosition(r.Place, r.Date, r.Hour, r.Minute, r.Second);
    live.MoonAltTxt = FormatDecimal(live.Moon.MoonAltitudeDeg, 2, 2);
    live.MoonAziTxt = FormatDecimal(live.Moon.MoonAzimuthDeg, 2, 2);
    live.MoonAziDirTxt = DirectionOf(live.Moon.MoonAzimuthDeg);

    live.TimeTxt = FormatClock(r.Hour, r.Minute, r.Second);
    return live;
}

SunMoonInformation ShowSunMoonInformation(const SunMoonRequest& r) {
    // The sampler covers the request's day and lives only for this call.
    astro::MoonAzimuthSampler azimuth(r.Place, r.Date);
    return ShowSunMoonInformation(r, azimuth);
}

SunMoonInformation ShowSunMoonInformation(const SunMoonRequest& r, astro::MoonAzimuthSampler& azimuth) {
    SunMoonInformation info;
    SunMoonEvents& events = info.Events;
    info.Transit.TransitWindowCheck = true;

    events.Moon = astro::MoonRiseSet(r.Place, r.Date);
    info.Transit.MoonRise = events.Moon.MoonRise;
    info.Transit.MoonSet = events.Moon.MoonSet;

    info.Live = UpdateLiveFields(r);

    events.Sun = astro::SunRiseSetTimes(r.Place, r.Date);
    if (events.Sun.SunRise.IsTime()) {
        events.SolarNoonHours = astro::SolarNoonHours(r.Place, r.Date);
    }

    // The search is a function of the day and the switches alone, so the
    // window's second try after "- - - -" would only repeat the first.
    if (events.Moon.MoonRise.IsTime() || events.Moon.MoonSet.IsTime()) {
        // With neither a moonrise nor a moonset, no search runs and the transit stays
        // default-constructed.
        events.MoonTransit = astro::FindMoonTransit(azimuth, info.Transit);
    }
    events.MoonDistanceKm =
        astro::MoonDistance(r.Date).distanceEarthRadii * kKilometresPerEarthRadius;

    ShowEvents(info);
    info.SelectTxt = FormatDayMonthYear(r.Date.Year, r.Date.Month, r.Date.Day);
    info.MoonAgeTxt = AgeText(r.SelectedMoonAge);
    // The description comes from the age less one, and RefineNearPrincipalPhases below may replace
    // it.
    info.MoonDescTxt = MoonPhaseName(r.SelectedMoonAge - 1);
    info.MoonPhasePicture = IlluminationPicture(r.SelectedMoonAge, IsNorthern(r));
    // This must come after both lines above, since it overwrites their description and picture.
    RefineNearPrincipalPhases(r, info);
    return info;
}

}  // namespace corvane::solunar
