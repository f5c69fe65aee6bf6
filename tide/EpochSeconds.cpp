/*
 * Gives the same seconds conversions for base's DateTime, going through base's Instant.
 */
#include "tide/EpochSeconds.h"

#include <cmath>

namespace corvane::tide {

double SecondsFromCivil(const DateTime& when) {
    return static_cast<double>(InstantOf({when.Year, when.Month, when.Day, when.Hour, when.Minute, 0})
                                   .time_since_epoch()
                                   .count());
}

DateTime CivilFromSeconds(double seconds) {
    // Flooring puts -30 seconds in minute -1, which is 23:59 of the day before.
    const auto wholeMinutes = static_cast<std::int64_t>(std::floor(seconds / 60.0));
    return DateTimeOf(Instant{std::chrono::minutes{wholeMinutes}});
}

int YearOfSeconds(double seconds) { return CivilFromSeconds(seconds).Year; }

}  // namespace corvane::tide
