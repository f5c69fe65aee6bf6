#pragma once

// The texts the astronomy routines hand to the windows: "HH:nn" times,
// compass points and the tests callers make on them.

#include <string>
#include <string_view>

namespace corvane::astro {

// Hours after midnight to "HH:nn", minutes rounded (a value that rounds to 60
// carries into the hour, so 23.999 gives "24:00").
std::string FormatHoursMinutes(double hours);
// The same as a count of minutes from midnight (24:00 is 1440).
long long ShownMinutes(double hours);

// Hours to "HH:nn" with the minutes truncated and no wrap into 0..24
// (-0.5 gives "-01:30", 24.2 gives "24:12"): the solar noon's form.
std::string FormatTruncatedHoursMinutes(double hours);

// A text counts as a time when its first two characters are digits.
bool IsTimeText(std::string_view text);

// The hour of a time text (its first two characters), 0 when they are not digits.
int HourOfText(std::string_view text);

// "07:60" becomes "08:00"; any other text is returned as it is.
std::string CarrySixtyMinutes(std::string_view text);

// Sixteen points for an azimuth given to two decimals; "ERR" outside the table.
std::string CompassPoint(double azimuthDeg);

}  // namespace corvane::astro
