// NOAA Solar Calculator formulas (after Meeus, Astronomical Algorithms) for the
// position and noon; Montenbruck and Pfleger for rise, set and twilight.

#include "astro/Sun.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/HorizonSearch.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

// Degree forms of sine and cosine for the formulas below, which keep their angles in degrees.
double SinD(double deg) { return std::sin(DegToRad(deg)); }
double CosD(double deg) { return std::cos(DegToRad(deg)); }

// Here and below, t is Julian centuries from JulianCentury. The loop removes one turn per pass: t
// = 0.25 gives about 9280.66, which is left at 280.66 after 25 passes.
double SunMeanLongitude(double t) {
    double l0 = 280.46646 + t * (36000.76983 + 0.0003032 * t);
    while (l0 > 360 || l0 < 0) l0 += l0 > 360 ? -360 : 360;
    return l0;
}

// Left unreduced, because it reaches callers only through sine and cosine, where whole turns do
// not matter.
double SunMeanAnomaly(double t) { return 357.52911 + t * (35999.05029 - 0.0001537 * t); }

double EarthOrbitEccentricity(double t) { return 0.016708634 - t * (0.000042037 + 0.0000001267 * t); }

double SunEquationOfCentre(double t) {
    const double m = SunMeanAnomaly(t);
    return SinD(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) + SinD(2 * m) * (0.019993 - 0.000101 * t) +
           SinD(3 * m) * 0.000289;
}

double Omega(double t) { return 125.04 - 1934.136 * t; }

double SunApparentLongitude(double t) {
    const double trueLongitude = SunMeanLongitude(t) + SunEquationOfCentre(t);
    return trueLongitude - 0.00569 - 0.00478 * SinD(Omega(t));
}

// This is 23 degrees 26 minutes plus arcseconds, and the two divisions by 60 turn the seconds into
// degrees, so t = 0 gives 23.439291.
double MeanObliquity(double t) {
    return 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
}

double CorrectedObliquity(double t) { return MeanObliquity(t) + 0.00256 * CosD(Omega(t)); }

double SunDeclination(double t) {
    return RadToDeg(ArcSinRad(SinD(CorrectedObliquity(t)) * SinD(SunApparentLongitude(t))));
}

// Minutes of time.
double EquationOfTime(double t) {
    // y is the square of the tangent of half the obliquity. v is in radians, and 4 times its value
    // in degrees gives minutes, as the earth turns one degree in four minutes.
    const double epsilon = CorrectedObliquity(t);
    const double l0 = DegToRad(SunMeanLongitude(t));
    const double e = EarthOrbitEccentricity(t);
    const double m = DegToRad(SunMeanAnomaly(t));
    const double y = std::pow(std::tan(DegToRad(epsilon) / 2), 2);
    const double v = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
                     0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
    return 4 * RadToDeg(v);
}

// Degrees to add to a geometric elevation.
double Refraction(double elevation) {
    if (elevation > 85) return 0;
    const double t = std::tan(DegToRad(elevation));
    // There are three bands by geometric elevation, each giving arcseconds. At elevation 0 the
    // middle band gives 1735, which is 0.482 degrees. Below -0.575 the tangent is negative, so
    // -20.774/t is positive.
    double seconds = 0;
    if (elevation > 5) {
        seconds = 58.1 / t - 0.07 / std::pow(t, 3) + 0.000086 / std::pow(t, 5);
    } else if (elevation > -0.575) {
        seconds = 1735 + elevation * (-518.2 + elevation * (103.4 + elevation * (-12.79 + elevation * 0.711)));
    } else {
        seconds = -20.774 / t;
    }
    return seconds / 3600;
}

}  // namespace

SunPositionResult SunPosition(const Observer& observer, const UtTime& at) {
    // The latitude is kept short of the poles so that its cosine, a factor of the azimuth's
    // divisor, stays above zero.
    const double phi = std::clamp(observer.LatitudeDeg, -89.8, 89.8);
    const double t = JulianCentury(JulianDayOf(at));
    const double delta = SunDeclination(t);
    const double eot = EquationOfTime(t);

    // True solar time in minutes is UT plus the equation of time plus four minutes per degree
    // east. UT 12:00 at longitude 0 with an equation of time of -3 gives 717, an hour angle of
    // -0.75.
    double solarMinutes = HoursOf(at) * 60 + (eot + 4 * observer.LongitudeDeg);
    while (solarMinutes > 1440) solarMinutes -= 1440;
    double hourAngle = solarMinutes / 4 - 180;
    // Hours far below 0 (an instant counted from a later date) need more than one turn.
    while (hourAngle < -180) hourAngle += 360;

    const double cosZenith =
        std::clamp(SinD(phi) * SinD(delta) + CosD(phi) * CosD(delta) * CosD(hourAngle), -1.0, 1.0);
    const double zenith = RadToDeg(ArcCosRad(cosZenith));

    double azimuth = 0;
    const double d = CosD(phi) * SinD(zenith);
    // Near the zenith or nadir the divisor vanishes, and the azimuth is fixed at south for
    // northern latitudes and north otherwise.
    if (std::fabs(d) > 0.001) {
        const double r = std::clamp((SinD(phi) * CosD(zenith) - SinD(delta)) / d, -1.0, 1.0);
        azimuth = 180 - RadToDeg(ArcCosRad(r));
        // Afternoon hour angles mirror into the west: 120 becomes -120, which the wrap below turns
        // into 240.
        if (hourAngle > 0) azimuth = -azimuth;
    } else {
        azimuth = phi > 0 ? 180 : 0;
    }
    if (azimuth < 0) azimuth += 360;

    // Refraction takes the geometric elevation, and its result is subtracted from the zenith,
    // which raises the reported elevation.
    return {azimuth, 90 - (zenith - Refraction(90 - zenith))};
}

double SunAzimuth(const Observer& observer, const UtTime& at) { return SunPosition(observer, at).AzimuthDeg; }

double SunElevation(const Observer& observer, const UtTime& at) { return SunPosition(observer, at).ElevationDeg; }

double SunApparentLongitudeDeg(double jd) { return SunApparentLongitude(JulianCentury(jd)); }

// The equation of time is taken near local noon. 720 is 12:00 UT and each degree east makes noon
// four minutes earlier, so longitude 15 with no equation of time gives 660.
double SolarNoonMinutes(const Observer& observer, LocalDate date) {
    const double t0 = JulianCentury(JulianDay(date));
    const double tn = JulianCentury(JulianDayFromCentury(t0) + 0.5 - observer.LongitudeDeg / 360);
    return 720 - 4 * observer.LongitudeDeg - EquationOfTime(tn);
}

SunRiseSetEvents SunRiseSetTimes(const Observer& observer, const UtTime& start) {
    struct Row {
        double altitudeDeg;
        SkyEvent SunRiseSetEvents::*rise;
        SkyEvent SunRiseSetEvents::*set;
    };
    // There is one row per depth. Member pointers pick the pair of fields each search fills, and
    // the sine passed on is built with kRiseSetDegree, not DegToRad.
    static constexpr std::array<Row, 4> kRows{{
        {-0.833, &SunRiseSetEvents::SunRise, &SunRiseSetEvents::SunSet},
        {-6, &SunRiseSetEvents::CivilRise, &SunRiseSetEvents::CivilSet},
        {-12, &SunRiseSetEvents::NauticalRise, &SunRiseSetEvents::NauticalSet},
        {-18, &SunRiseSetEvents::AstroRise, &SunRiseSetEvents::AstroSet},
    }};
    SunRiseSetEvents events;
    for (const Row& row : kRows) {
        const HorizonCrossings found =
            HorizonCrossingSearch(observer, start, HorizonObject::Sun, std::sin(row.altitudeDeg * kRiseSetDegree));
        // When one crossing is found, the other is None. When neither is found, both fields tell
        // whether the sun began above the threshold.
        if (found.RiseFound || found.SetFound) {
            events.*row.rise = found.RiseFound ? ShownAt(found.RiseHours) : SkyEvent{};
            events.*row.set = found.SetFound ? ShownAt(found.SetHours) : SkyEvent{};
        } else {
            events.*row.rise = events.*row.set = SkyEvent::Always(found.AboveAtStart);
        }
    }
    return events;
}

}  // namespace corvane::astro
