#pragma once

// The one place where the sun and moon results become the texts the windows,
// the reports and the command line show: "HH:nn" times, the codes that stand
// instead of a time, and compass points. Nothing reads these texts back.

#include <string>
#include <string_view>

#include "astro/SkyEvent.h"

namespace corvane::format {

// What the moon's texts and the transit captions show for a crossing that does not happen.
inline constexpr std::string_view kNoCrossingText = "- - - -";

// Hours after midnight to "HH:nn", minutes rounded (a value that rounds to 60
// carries into the hour, so 23.999 gives "24:00").
std::string FormatHoursMinutes(double hours);
// A count of minutes from midnight to "HH:nn" (1440 gives "24:00", -90 gives "-02:30").
std::string FormatMinutes(long long minutes);

// Hours to "HH:nn" with the minutes truncated and no wrap into 0..24
// (-0.5 gives "-01:30", 24.2 gives "24:12"): the solar noon's form.
std::string FormatTruncatedHoursMinutes(double hours);

// A moon rise, set or transit: "HH:nn", "- - - -", "****" (always above) or "____" (always below).
std::string MoonEventText(const astro::SkyEvent& event);
// A sunrise, sunset or twilight: "HH:nn", "----", " ****" or " ____".
std::string SunEventText(const astro::SkyEvent& event);

// Sixteen points for an azimuth given to two decimals; "ERR" outside the table.
std::string CompassPoint(double azimuthDeg);

}  // namespace corvane::format
