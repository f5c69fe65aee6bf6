#include "tide/HarmonicSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tide/EpochSeconds.h"

namespace corvane::tide {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Terms of h(t) = Z0 + sum f A cos(speed t + (V0 + u) - G), t in hours
// since the start of the instant's year, UTC.
struct YearFrame {
    std::size_t yearIndex = 0;
    double hoursIntoYear = 0;
    double hoursInYear = 0;
    double hoursInPreviousYear = 0;
    double hoursInNextYear = 0;
    bool valid = false;
};

double HoursInYear(int year) {
    return (SecondsFromCivil({year + 1, 1, 1, 0, 0}) - SecondsFromCivil({year, 1, 1, 0, 0})) / 3600.0;
}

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
    frame.hoursInYear = HoursInYear(year);
    frame.hoursInPreviousYear = HoursInYear(year - 1);
    frame.hoursInNextYear = HoursInYear(year + 1);
    frame.valid = true;
    return frame;
}

double Wrapped180(double degrees) {
    return degrees - 360.0 * std::round(degrees / 360.0);
}

// The tables give V0 + u at the start of each year but u and f for the
// middle of the year. Both drift with the moon's node (an 18.6-year cycle),
// so they are interpolated between the middles of neighbouring years; the
// change of u follows from the start-of-year arguments, V0 advancing at the
// constituent's own speed.
struct Nodal {
    double factor = 1;
    double argumentDeg = 0;
};

Nodal NodalAt(const Constituent& c, const YearFrame& frame) {
    const std::size_t year = frame.yearIndex;
    const double fromMiddle = frame.hoursIntoYear - frame.hoursInYear / 2;
    Nodal nodal{c.nodeFactor[year], c.equilibriumDeg[year]};
    const bool towardNext = fromMiddle >= 0;
    if (towardNext ? year + 1 >= c.nodeFactor.size() : year == 0) {
        return nodal;
    }
    const std::size_t other = towardNext ? year + 1 : year - 1;
    const double uChange =
        towardNext ? Wrapped180(c.equilibriumDeg[other] - c.equilibriumDeg[year] - c.speedDegPerHour * frame.hoursInYear)
                   : Wrapped180(c.equilibriumDeg[other] - c.equilibriumDeg[year] +
                                c.speedDegPerHour * frame.hoursInPreviousYear);
    const double middleToMiddle =
        0.5 * (frame.hoursInYear + (towardNext ? frame.hoursInNextYear : frame.hoursInPreviousYear));
    const double share = std::fabs(fromMiddle) / middleToMiddle;
    nodal.factor += share * (c.nodeFactor[other] - c.nodeFactor[year]);
    nodal.argumentDeg += share * uChange;
    return nodal;
}

double ArgumentRad(const Constituent& c, const Nodal& nodal, const YearFrame& frame) {
    return (c.speedDegPerHour * frame.hoursIntoYear + nodal.argumentDeg - c.greenwichPhaseDeg) * kDegToRad;
}

double RawSum(const HarmonicStation& station, const YearFrame& frame) {
    double sum = 0;
    for (const Constituent& c : station.constituents) {
        const Nodal nodal = NodalAt(c, frame);
        sum += nodal.factor * c.amplitude * std::cos(ArgumentRad(c, nodal, frame));
    }
    return sum;
}

// The most the slope's rate of change can reach, per second. Each term of
// the slope, f A speed sin(angle), turns at its speed plus the nodal angle's
// drift (at most 180 degrees from one year's middle to the next, so well
// under 0.05 degrees an hour), at most at its largest node factor; its node
// factor drifts by at most the largest change from one year to the next over
// the same stretch (over 8000 hours). A hundredth more covers rounding.
double SlopeRateBound(const HarmonicStation& station) {
    constexpr double kNodalDriftDegPerHour = 0.05;
    constexpr double kHoursBetweenYearMiddles = 8000;
    double perHour = 0;
    for (const Constituent& c : station.constituents) {
        double largestFactor = 0;
        double largestStep = 0;
        for (std::size_t i = 0; i < c.nodeFactor.size(); ++i) {
            largestFactor = std::max(largestFactor, std::fabs(c.nodeFactor[i]));
            if (i > 0) largestStep = std::max(largestStep, std::fabs(c.nodeFactor[i] - c.nodeFactor[i - 1]));
        }
        const double speed = std::fabs(c.speedDegPerHour);
        perHour += std::fabs(c.amplitude) * speed *
                   (largestFactor * (speed + kNodalDriftDegPerHour) * kDegToRad + largestStep / kHoursBetweenYearMiddles);
    }
    return 1.01 * perHour / 3600.0;
}

}  // namespace

SlopeSignHold::SlopeSignHold(const HarmonicStation& station) : largestRatePerSecond_(SlopeRateBound(station)) {}

double SlopeSignHold::HeldUntil(double utcSeconds, double slope) const {
    if (slope == 0 || !(largestRatePerSecond_ > 0) || !std::isfinite(slope)) return utcSeconds;
    const double nextYear = SecondsFromCivil({YearOfSeconds(utcSeconds) + 1, 1, 1, 0, 0});
    return std::min(utcSeconds + std::fabs(slope) / largestRatePerSecond_, nextYear);
}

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
        const Nodal nodal = NodalAt(c, frame);
        slope -= nodal.factor * c.amplitude * c.speedDegPerHour * std::sin(ArgumentRad(c, nodal, frame));
    }
    return slope;
}

}  // namespace corvane::tide
