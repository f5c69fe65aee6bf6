#pragma once

// Everything the Sun and Moon information window shows for a day and a time
// of day, computed without a window: the window, the HTML report and the
// command line all show these texts as they are. The texts are made last,
// from the values beside them, which later computations use instead.

#include <optional>
#include <string>

#include "astro/MoonPosition.h"
#include "astro/MoonRiseSet.h"
#include "astro/MoonTransit.h"
#include "astro/Place.h"
#include "astro/Sun.h"
#include "core/CivilTime.h"
#include "core/MonthPrediction.h"

namespace corvane::solunar {

struct SunMoonRequest {
    LocalDate Date;  // the selected date
    astro::Place Place;           // location, ZoneHours and the daylight-saving flag
    corvane::Hemisphere Hemisphere = corvane::Hemisphere::South;
    int Hour = 0;                  // time of day; the hour may be 24
    int Minute = 0;
    int Second = 0;
    int SelectedMoonAge = 0;  // whole days, from the calendar's cell of the day
    PhaseSlots Slots;         // the month's principal phases as the calendar shows them
};

// The fields refreshed every second.
struct SunMoonLiveFields {
    astro::SunPositionResult Sun;
    astro::MoonHorizontal Moon;

    std::string AltitudTxt;  // sun elevation, "0.00"
    std::string AzimthTxt;   // sun azimuth, "0.00"
    std::string SunAziDirTxt;
    std::string MoonAltTxt;  // "00.00"
    std::string MoonAziTxt;  // "00.00"
    std::string MoonAziDirTxt;
    std::string TimeTxt;  // "hh:mm:ss"
};

// What the day's searches found.
struct SunMoonEvents {
    astro::SunRiseSetEvents Sun;
    std::optional<double> SolarNoonHours;  // only on a day with a sunrise
    astro::MoonRiseSetEvents Moon;
    astro::SkyEvent MoonTransit;  // a time or None
    double MoonDistanceKm = 0;
};

struct SunMoonInformation {
    SunMoonEvents Events;

    std::string SelectTxt;  // "dd MMM yyyy"

    std::string SunRiseTxt, SunSetTxt, SunTransitTxt;
    std::string SunRiseCivilTxt, SunSetCivilTxt;
    std::string SunRiseNautTxt, SunSetNautTxt;
    std::string SunRiseAstroTxt, SunSetAstroTxt;

    std::string MoonRiseTxt, MoonSetTxt, MoonTransitTxt;
    std::string MoonAgeTxt;   // "Age 15 days"
    std::string MoonDescTxt;  // phase description
    std::string MoonDistTxt;  // "404,692 kms"
    int MoonPhasePicture = 0;  // which of the 29 illumination pictures, 0..28

    SunMoonLiveFields Live;

    // The window check and the crossings the transit search left behind,
    // from which the solunar periods go on.
    astro::TransitState Transit;
};

// The one-second refresh: the sun's and moon's positions and the clock.
SunMoonLiveFields UpdateLiveFields(const SunMoonRequest& request);

// Every field of the window.
SunMoonInformation ShowSunMoonInformation(const SunMoonRequest& request);
// The same with the moon's azimuths of the request's day taken from `azimuth`,
// which the day's later searches may go on sharing.
SunMoonInformation ShowSunMoonInformation(const SunMoonRequest& request, astro::MoonAzimuthSampler& azimuth);

}  // namespace corvane::solunar
