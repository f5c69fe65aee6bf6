/*
 * Builds CSV text of a station's level every 10 minutes over the requested local days. The levels
 * come from harmonic synthesis for a reference station, or from the reference station's events and
 * the subordinate offsets for a subordinate station.
 */
#include "tide/DayLevels.h"

#include <cstdio>

#include "tide/EpochSeconds.h"
#include "tide/HarmonicSynthesis.h"
#include "tide/SubordinateOffsets.h"
#include "tide/TidePrediction.h"

namespace corvane::tide {

namespace {

constexpr int kStepMinutes = 10;
constexpr int kMinutesPerDay = 1440;
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

std::string FormatDayLevels(const PredictionStation& station, const TideRequest& request) {
    const DateTime midnight{request.start.Year, request.start.Month, request.start.Day, 0, 0};
    // The zone offset is applied once, to the start. At +10 hours, local midnight is 14:00 UT the
    // day before, and all later samples step on from there.
    const double fromUtc = SecondsFromCivil(midnight) - SecondsEast(request.zone);
    // The run's days, so that a day the clocks go back has its 25th hour.
    const double toUtc = fromUtc + request.days * kSecondsPerDay;
    // A day around it, so that the subordinate curve has events on both sides.
    if (!CoversSpan(station, fromUtc - kSecondsPerDay, toUtc + kSecondsPerDay)) return {};
    const HarmonicStation& reference = station.reference;
    const auto referenceLevel = [&](double utcSeconds) { return LevelAt(reference, utcSeconds); };
    // Only subordinate stations need reference events, found over the padded span; a reference
    // station leaves the list empty.
    const std::vector<TideEvent> referenceEvents =
        station.offsets
            ? WithoutRipples(ReferenceEvents(reference, fromUtc - kSecondsPerDay, toUtc + kSecondsPerDay),
                             RealTurnsOf(reference, request.start.Year))
            : std::vector<TideEvent>{};

    std::string text = reference.kind == StationKind::Current ? "Minutes,Speed (knots)\r\n" : "Minutes,Height (m)\r\n";
    // The end is inclusive: one day gives samples at minutes 0 to 1440, which is 145 lines.
    for (int minutes = 0; minutes <= kMinutesPerDay * request.days; minutes += kStepMinutes) {
        const double at = fromUtc + minutes * 60.0;
        const std::optional<double> level =
            station.offsets ? SubordinateLevelAt(referenceEvents, *station.offsets, referenceLevel, at)
                            : std::optional<double>(referenceLevel(at));
        // A time with no subordinate level is left out rather than written as a blank.
        if (!level) continue;
        char line[64];
        std::snprintf(line, sizeof line, "%d,%.3f\r\n", minutes, *level);
        text += line;
    }
    return text;
}

}  // namespace corvane::tide
