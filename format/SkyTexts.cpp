/*
 * Turns sun and moon results into "HH:nn" times, placeholder codes and compass points. EventText
 * chooses the text by the event's kind. Every time is built by FormatMinutes, which uses floor
 * division so negative counts still give minutes from 0 to 59.
 */
#include "format/SkyTexts.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "astro/Sun.h"

namespace corvane::format {
namespace {

std::string TwoDigits(long long value) {
    char buffer[32];
    // The sign is written apart from the zero-padded magnitude, so -2 gives "-02" where "%02lld"
    // alone would give "-2".
    std::snprintf(buffer, sizeof buffer, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
    return buffer;
}

std::string EventText(const astro::SkyEvent& event, std::string_view none, std::string_view above,
                      std::string_view below) {
    switch (event.Kind) {
        case astro::SkyEventKind::At:
            return FormatMinutes(event.Minute);
        case astro::SkyEventKind::AlwaysAbove:
            return std::string(above);
        case astro::SkyEventKind::AlwaysBelow:
            return std::string(below);
        case astro::SkyEventKind::None:
            break;
    }
    return std::string(none);
}

}  // namespace

std::string FormatMinutes(long long total) {
    // C++ division truncates toward zero, so negative counts are floored by hand: -90 gives h =
    // -((90+59)/60) = -2, and the minutes are -90+120 = 30, giving "-02:30".
    const long long h = total >= 0 ? total / 60 : -((-total + 59) / 60);
    return TwoDigits(h) + ":" + TwoDigits(total - h * 60);
}

std::string FormatHoursMinutes(double hours) { return FormatMinutes(astro::ShownMinutes(hours)); }

std::string FormatTruncatedHoursMinutes(double hours) {
    const astro::TruncatedTime t = astro::TruncatedHoursMinutes(hours);
    return TwoDigits(t.Hour) + ":" + TwoDigits(t.Minute);
}

std::string MoonEventText(const astro::SkyEvent& event) { return EventText(event, kNoCrossingText, "****", "____"); }

// The leading blank makes the above and below codes five characters wide, the same as "HH:nn".
std::string SunEventText(const astro::SkyEvent& event) { return EventText(event, "----", " ****", " ____"); }

std::string CompassPoint(double azimuthDeg) {
    struct Range {
        double from, to;
        const char* point;
    };
    // Each band is 22.5° wide and centred on its point, with edges given to two decimals. North
    // appears twice so that values near 360 wrap around. A value that falls between two edges,
    // such as 11.245, or lies outside 0..360 reaches "ERR".
    static constexpr std::array<Range, 17> kPoints{{
        {0, 11.24, "N"},         {11.25, 33.74, "NNE"},   {33.75, 56.24, "NE"},
        {56.25, 78.74, "ENE"},   {78.75, 101.24, "E"},    {101.25, 123.74, "ESE"},
        {123.75, 146.24, "SE"},  {146.25, 168.74, "SSE"}, {168.75, 191.24, "S"},
        {191.25, 213.74, "SSW"}, {213.75, 236.24, "SW"},  {236.25, 258.74, "WSW"},
        {258.75, 281.24, "W"},   {281.25, 303.74, "WNW"}, {303.75, 326.24, "NW"},
        {326.25, 348.74, "NNW"}, {348.75, 360, "N"},
    }};
    for (const Range& r : kPoints) {
        if (azimuthDeg >= r.from && azimuthDeg <= r.to) return r.point;
    }
    return "ERR";
}

}  // namespace corvane::format
