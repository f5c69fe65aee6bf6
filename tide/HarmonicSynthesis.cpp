#include "tide/HarmonicSynthesis.h"

#include <cmath>
#include <numbers>

#include "tide/CivilTime.h"

namespace corvane::tide {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Terms of h(t) = Z0 + sum f A cos(speed t + (V0 + u) - G), t in hours
// since the start of the instant's year, UTC.
struct YearFrame {
    std::size_t yearIndex = 0;
    double hoursIntoYear = 0;
    bool valid = false;
};

YearFrame FrameOf(const HarmonicStation& station, double utcSeconds) {
    YearFrame frame;
    if (station.constituents.empty()) {
        return frame;
    }
    const int year = YearOfSeconds(utcSeconds);
    const Constituent& first = station.constituents.front();
    const int index = year - first.firstYear;
    if (index < 0 || static_cast<std::size_t>(index) >= first.nodeFactor.size()) {
        return frame;
    }
    frame.yearIndex = static_cast<std::size_t>(index);
    frame.hoursIntoYear = (utcSeconds - SecondsFromCivil({year, 1, 1, 0, 0})) / 3600.0;
    frame.valid = true;
    return frame;
}

double ArgumentRad(const Constituent& c, const YearFrame& frame) {
    return (c.speedDegPerHour * frame.hoursIntoYear + c.equilibriumDeg[frame.yearIndex] - c.greenwichPhaseDeg) *
           kDegToRad;
}

double RawSum(const HarmonicStation& station, const YearFrame& frame) {
    double sum = 0;
    for (const Constituent& c : station.constituents) {
        sum += c.nodeFactor[frame.yearIndex] * c.amplitude * std::cos(ArgumentRad(c, frame));
    }
    return sum;
}

}  // namespace

bool CoversYear(const HarmonicStation& station, int year) {
    if (station.constituents.empty()) {
        return true;
    }
    const Constituent& first = station.constituents.front();
    return year >= first.firstYear &&
           static_cast<std::size_t>(year - first.firstYear) < first.nodeFactor.size();
}

double LevelAt(const HarmonicStation& station, double utcSeconds) {
    const YearFrame frame = FrameOf(station, utcSeconds);
    const double sum = frame.valid ? RawSum(station, frame) : 0.0;
    if (station.hydraulicCurrent) {
        return std::copysign(std::sqrt(std::fabs(sum)), sum) + station.datum;
    }
    return sum + station.datum;
}

double LevelSlopeAt(const HarmonicStation& station, double utcSeconds) {
    const YearFrame frame = FrameOf(station, utcSeconds);
    if (!frame.valid) {
        return 0.0;
    }
    double slope = 0;
    for (const Constituent& c : station.constituents) {
        slope -= c.nodeFactor[frame.yearIndex] * c.amplitude * c.speedDegPerHour * std::sin(ArgumentRad(c, frame));
    }
    return slope;
}

}  // namespace corvane::tide
