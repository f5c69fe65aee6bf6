#include "tide/DayLevels.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "tide/CivilTime.h"
#include "tide/HarmonicSynthesis.h"
#include "tide/TidePrediction.h"

namespace corvane::tide {

namespace {

constexpr int kStepMinutes = 10;
constexpr int kMinutesPerDay = 1440;
constexpr double kSecondsPerDay = 86400.0;

// Between two events the level follows half a cosine from one to the other.
std::optional<double> BetweenEvents(const std::vector<TideEvent>& events, double utcSeconds) {
    for (std::size_t i = 1; i < events.size(); ++i) {
        const TideEvent& a = events[i - 1];
        const TideEvent& b = events[i];
        if (utcSeconds < a.utcSeconds || utcSeconds > b.utcSeconds || b.utcSeconds <= a.utcSeconds) continue;
        const double part = (utcSeconds - a.utcSeconds) / (b.utcSeconds - a.utcSeconds);
        return a.level + (b.level - a.level) * (1 - std::cos(std::numbers::pi * part)) / 2;
    }
    return std::nullopt;
}

}  // namespace

std::string FormatDayLevels(const PredictionStation& station, const TideRequest& request) {
    const DateTime midnight{request.start.Year, request.start.Month, request.start.Day, 0, 0};
    const double fromUtc = SecondsFromCivil(midnight) - SecondsEast(request.zone);
    const double toUtc = fromUtc + kSecondsPerDay;
    // A day around it, so that the subordinate curve has events on both sides.
    if (!CoversSpan(station, fromUtc - kSecondsPerDay, toUtc + kSecondsPerDay)) return {};
    const std::vector<TideEvent> events =
        station.offsets ? PredictEvents(station, fromUtc - kSecondsPerDay / 2, toUtc + kSecondsPerDay / 2)
                        : std::vector<TideEvent>{};

    std::string text = station.reference.kind == StationKind::Current ? "Minutes,Speed (knots)\r\n"
                                                                      : "Minutes,Height (m)\r\n";
    for (int minutes = 0; minutes <= kMinutesPerDay; minutes += kStepMinutes) {
        const double at = fromUtc + minutes * 60.0;
        const std::optional<double> level =
            station.offsets ? BetweenEvents(events, at) : std::optional<double>(LevelAt(station.reference, at));
        if (!level) continue;
        char line[64];
        std::snprintf(line, sizeof line, "%d,%.3f\r\n", minutes, *level);
        text += line;
    }
    return text;
}

}  // namespace corvane::tide
