#include "astro/MoonTransit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "astro/HorizonSearch.h"
#include "astro/MoonPosition.h"
#include "astro/TimeAngle.h"

namespace corvane::astro {
namespace {

constexpr double kNoBracket = 99999;  // an A-end azimuth meaning "no bracket found"
constexpr int kSamples = 49;          // every half hour from 00:00 to 24:00
constexpr int kHalvingSteps = 15;     // the search gives up after one more

// The estimate's azimuth (below) differs from the full one by at most
// 0.08 degrees over the cosine of the altitude (every half hour of 2001..2100,
// latitudes -89..85); 2 degrees over that cosine is taken, and near the
// zenith, where the azimuth swings, no estimate.
constexpr double kEstimateErrorDeg = 2.0;
constexpr double kLeastCosAltitude = 0.1;
constexpr double kNoEstimate = 360;

// A crossing found at exactly midnight is moved a minute on, so that it still
// counts as a time of the day.
SkyEvent NotMidnight(SkyEvent event) { return event.IsTime() && event.Minute == 0 ? SkyEvent::AtMinute(1) : event; }

// The time a bracket end or midpoint is evaluated at.
SkyEvent ShownAtMinutes(double minutes) { return ShownAt(minutes / 60); }

// The hour the window rule reads for a moonrise or moonset: midnight counts
// as the end of the day; a day without this crossing gives `instead`.
int WindowHour(const SkyEvent& event, int instead) {
    if (!event.IsTime()) return instead;
    return event.Minute == 0 ? 24 : event.Hour();
}

struct BracketEnd {
    double Minutes = 0;
    double Azimuth = 0;
};
struct Bracket {
    BracketEnd A, B;
    bool IsEmpty() const { return B.Minutes == 0 && B.Azimuth == 0; }
};

// The sampling and bracketing state shared by both crossing searches; slots
// are numbered from 1 as the method describes them.
class CrossingSearch {
public:
    CrossingSearch(const TransitState& state, MoonAzimuthSampler& azimuth) : state_(state), azimuth_(azimuth) {
        for (int i = 1; i <= kSamples; ++i) minutes_[i] = (i - 1) * 30.0;
        first_ = {{0, kNoBracket}, {0, 0}};
    }

    double Minutes(int slot) const { return minutes_[slot]; }
    double Azimuth(int slot) const { return azimuths_[slot]; }

    // Pass 2 halves the last bracket found after the first one.
    bool StartSecondPass() {
        LoadEnds(second_);
        first_.A.Azimuth = kNoBracket;
        first_.B.Azimuth = 0;
        return !second_.IsEmpty();
    }

    struct Midpoint {
        SkyEvent Time;
        double Azimuth;
    };
    Midpoint Halve() {
        const double mid = (minutes_[1] + minutes_[3]) / 2;
        Midpoint m{ShownAtMinutes(mid), 0};
        m.Azimuth = azimuth_.AtMinute(m.Time.Minute);
        azimuths_[2] = m.Azimuth;
        minutes_[2] = std::nearbyint(mid);  // halves to the even minute
        return m;
    }

    // The azimuth wraps through 360 at the north crossing: the bracket's ends
    // track the lowest and the highest azimuth seen.
    void ScanNorthCrossing(int n) {
        if (n == kSamples) return ScanAllForNorthCrossing();
        for (int i = 1; i <= n; ++i) {
            const double a = azimuth_.AtMinutes(minutes_[i]);
            if (a < first_.A.Azimuth) first_.A = {minutes_[i], a};
            if (a > first_.B.Azimuth) first_.B = {minutes_[i], a};
        }
        LoadEnds(first_);
    }

    void ScanAzimuthCrossing(double target, int n) {
        if (n == kSamples) return ScanAllForAzimuthCrossing(target);
        for (int i = 1; i <= n; ++i) {
            const double a = azimuth_.AtMinutes(minutes_[i]);
            if (a <= target && a > first_.A.Azimuth) {
                first_.A = {minutes_[i], a};
            } else if (a >= target && a < first_.B.Azimuth) {
                first_.B = {minutes_[i], a};
            }
        }
        LoadEnds(first_);
    }

private:
    bool Accepted(int slot) const { return TransitAccepted(state_, ShownAtMinutes(minutes_[slot])); }

    // The half-hourly samples start as estimates; a pair the estimates do not
    // surely rule out is computed in full and judged on exact azimuths, so
    // every bracket kept, and its ends, are what the full samples give.
    void EstimateAll() {
        for (int i = 1; i <= kSamples; ++i) {
            const MoonAzimuthSampler::Estimate estimate = azimuth_.EstimateAtMinutes(minutes_[i]);
            azimuths_[i] = estimate.azimuth;
            uncertainty_[i] = estimate.uncertainty;
        }
    }
    void MakeExact(int slot) {
        if (uncertainty_[slot] == 0) return;
        azimuths_[slot] = azimuth_.AtMinutes(minutes_[slot]);
        uncertainty_[slot] = 0;
    }
    // Whether the exact azimuth is surely on the same side of `limit` as the
    // estimate, the estimate not so near north that it may lie across 0/360.
    bool SurelyBelow(int slot, double limit) const {
        const double u = uncertainty_[slot];
        return azimuths_[slot] - u >= 0 && azimuths_[slot] + u < limit;
    }
    bool SurelyAbove(int slot, double limit) const {
        const double u = uncertainty_[slot];
        return azimuths_[slot] - u > limit && azimuths_[slot] + u < 360;
    }

    // Passing north, the azimuth jumps by over 200 degrees between samples.
    void ScanAllForNorthCrossing() {
        EstimateAll();
        for (int i = 2; i <= kSamples; ++i) {
            if (!Accepted(i)) continue;
            const double u = uncertainty_[i - 1] + uncertainty_[i];
            const bool surelyNoJump = SurelyBelow(i - 1, 360) && SurelyBelow(i, 360) &&
                                      std::fabs(azimuths_[i] - azimuths_[i - 1]) + u < 200;
            if (surelyNoJump) continue;
            MakeExact(i - 1);
            MakeExact(i);
            if (std::fabs(azimuths_[i] - azimuths_[i - 1]) >= 200) {
                Keep({{minutes_[i - 1], azimuths_[i - 1]}, {minutes_[i], azimuths_[i]}});
            }
        }
        LoadEnds(first_);
    }

    void ScanAllForAzimuthCrossing(double target) {
        EstimateAll();
        for (int i = 2; i <= kSamples; ++i) {
            if (!Accepted(i)) continue;
            const bool surelyFar = SurelyBelow(i, target - 100) || SurelyAbove(i, target + 100);
            const bool surelyOneSide = (SurelyBelow(i - 1, target) && SurelyBelow(i, target)) ||
                                       (SurelyAbove(i - 1, target) && SurelyAbove(i, target));
            if (surelyFar || surelyOneSide) continue;
            MakeExact(i - 1);
            MakeExact(i);
            const double before = azimuths_[i - 1];
            const double after = azimuths_[i];
            const bool between = std::min(before, after) <= target && target <= std::max(before, after);
            if (std::fabs(target - after) > 100 || !between) continue;
            const BracketEnd previous{minutes_[i - 1], before};
            const BracketEnd current{minutes_[i], after};
            Keep(before < after ? Bracket{previous, current} : Bracket{current, previous});
        }
        LoadEnds(first_);
    }

    void Keep(const Bracket& bracket) {
        if (first_.A.Azimuth == kNoBracket) {
            first_ = bracket;
        } else {
            second_ = bracket;
        }
    }

    void LoadEnds(const Bracket& bracket) {
        minutes_[1] = bracket.A.Minutes;
        azimuths_[1] = bracket.A.Azimuth;
        minutes_[3] = bracket.B.Minutes;
        azimuths_[3] = bracket.B.Azimuth;
    }

    const TransitState& state_;
    MoonAzimuthSampler& azimuth_;
    std::array<double, kSamples + 1> minutes_{};
    std::array<double, kSamples + 1> azimuths_{};
    std::array<double, kSamples + 1> uncertainty_{};  // degrees; 0 once exact
    Bracket first_;
    Bracket second_;
};

// Pass 2 starts only after a rejected time; a pass that gave up keeps its verdict.
void PrepareSecondPass(CrossingSearch& search, const SkyEvent& result, bool& found, bool& searching) {
    const bool hasSecond = search.StartSecondPass();
    if (result.IsTime()) found = false;
    if (!hasSecond) searching = false;
}

}  // namespace

MoonAzimuthSampler::MoonAzimuthSampler(const Place& place, LocalDate date) : place_(place), date_(date) {
    cache_.fill(std::numeric_limits<double>::quiet_NaN());
    halfHourEstimates_.fill({0, std::numeric_limits<double>::quiet_NaN()});
}

double MoonAzimuthSampler::AtMinute(long long minuteOfDay) {
    const auto key = static_cast<std::size_t>(minuteOfDay);
    if (key >= cache_.size()) return Compute(minuteOfDay);
    if (std::isnan(cache_[key])) cache_[key] = Compute(minuteOfDay);
    return cache_[key];
}

MoonAzimuthSampler::Estimate MoonAzimuthSampler::EstimateAtMinutes(double minutes) {
    const long long minuteOfDay = ShownMinutes(minutes / 60);
    const auto key = static_cast<std::size_t>(minuteOfDay);
    if (key < cache_.size() && !std::isnan(cache_[key])) return {cache_[key], 0};
    const std::size_t halfHour = key / 30;
    if (key % 30 != 0 || halfHour >= halfHourEstimates_.size()) return ComputeEstimate(minuteOfDay);
    Estimate& kept = halfHourEstimates_[halfHour];
    if (std::isnan(kept.uncertainty)) kept = ComputeEstimate(minuteOfDay);
    return kept;
}

MoonAzimuthSampler::Estimate MoonAzimuthSampler::ComputeEstimate(long long minuteOfDay) {
    const double offsetMinutes = -60 * (place_.DayLightSaving() + place_.ZoneHours());
    if (!haveNodes_) {
        // The series is smooth over a day: a parabola through three of its
        // positions stays within a hundredth of a degree of it.
        for (int node = 0; node < 3; ++node) {
            const double jd = JulianDayOfLocalTime(date_, 12.0 * node, 0, 0, offsetMinutes);
            const EquatorialPosition moon = MiniMoon(JulianCentury(jd));
            double ra = moon.RightAscensionHours;
            if (node > 0) ra = nodeRightAscension_[node - 1] + std::remainder(ra - nodeRightAscension_[node - 1], 24.0);
            nodeRightAscension_[node] = ra;
            nodeDeclination_[node] = moon.DeclinationDeg;
        }
        haveNodes_ = true;
    }
    // Lagrange weights for the nodes at x = 0, 1/2 and 1 of the day.
    const double x = static_cast<double>(minuteOfDay) / 1440;
    const double weights[3] = {2 * (x - 0.5) * (x - 1), -4 * x * (x - 1), 2 * x * (x - 0.5)};
    double ra = 0, declination = 0;
    for (int node = 0; node < 3; ++node) {
        ra += weights[node] * nodeRightAscension_[node];
        declination += weights[node] * nodeDeclination_[node];
    }
    const double hour = static_cast<double>(minuteOfDay / 60);
    const double minute = static_cast<double>(minuteOfDay % 60);
    const MoonHorizontal position = MoonHorizontalCoordinates(place_, date_, hour, minute, 0, ra, declination);
    const double cosAltitude = std::cos(position.MoonAltitudeDeg * (std::numbers::pi / 180));
    return {position.MoonAzimuthDeg,
            cosAltitude < kLeastCosAltitude ? kNoEstimate : kEstimateErrorDeg / cosAltitude};
}

double MoonAzimuthSampler::Compute(long long minuteOfDay) const {
    return MoonPosition(place_, date_, static_cast<double>(minuteOfDay / 60),
                        static_cast<double>(minuteOfDay % 60), 0)
        .MoonAzimuthDeg;
}

bool TransitAccepted(const TransitState& state, const SkyEvent& candidate) {
    if (!candidate.IsTime() || candidate.Minute == 0) return false;
    const int t = candidate.Hour();
    if (!state.TransitWindowCheck) {
        const std::optional<SkyEvent>& excluded = state.TransitExclusionTime;
        const int h = excluded && excluded->IsTime() ? excluded->Hour() : 0;
        return !state.TransitSeparationCheck || std::abs(t - h) > 4;
    }
    const int r = WindowHour(state.MoonRise, 0);
    const int s = WindowHour(state.MoonSet, 99);
    // Rise before set: the moon is up between them; set before rise: up
    // before the set and after the rise. Whole hours, strict comparisons.
    return (r < t && t < s) || (s < r && (t > r || t < s));
}

SkyEvent FindMoonTransit(const Place& place, LocalDate date, TransitState& state) {
    MoonAzimuthSampler azimuth(place, date);
    return FindMoonTransit(azimuth, state);
}

SkyEvent FindMoonTransit(MoonAzimuthSampler& azimuth, TransitState& state) {
    state.MoonUpTime.reset();
    state.MoonDownTime.reset();
    SkyEvent result;
    CrossingSearch search(state, azimuth);
    search.ScanNorthCrossing(kSamples);

    bool found = false;
    bool searching = true;
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 2) PrepareSecondPass(search, result, found, searching);
        int steps = 0;
        while (searching && !found) {
            const double first = search.Azimuth(1);
            if (first != kNoBracket && (first <= 0 || first >= 360)) {
                found = true;
                result = NotMidnight(ShownAtMinutes(search.Minutes(1)));
                continue;
            }
            if (search.Azimuth(3) < 0 || search.Azimuth(3) >= 360) {
                found = true;
                result = ShownAtMinutes(search.Minutes(3));
                continue;
            }
            const CrossingSearch::Midpoint mid = search.Halve();
            if (mid.Azimuth <= 0 || mid.Azimuth >= 360) {
                found = true;
                result = NotMidnight(mid.Time);
            } else {
                search.ScanNorthCrossing(3);
            }
            if (++steps > kHalvingSteps) {
                found = true;
                if (search.Azimuth(2) < 10 || search.Azimuth(2) > 250) {
                    result = mid.Time;
                } else {
                    result = SkyEvent{};
                    searching = false;
                }
            }
        }
        state.MoonUpTime = result;
        if (TransitAccepted(state, result)) return result;
    }

    // The same minutes are sampled again for the south crossing.
    result = FindAzimuthCrossing(azimuth, state, 180);
    state.MoonDownTime = result;
    return TransitAccepted(state, result) ? result : SkyEvent{};
}

SkyEvent FindAzimuthCrossing(const Place& place, LocalDate date, TransitState& state, double targetAzimuthDeg) {
    MoonAzimuthSampler azimuth(place, date);
    return FindAzimuthCrossing(azimuth, state, targetAzimuthDeg);
}

SkyEvent FindAzimuthCrossing(MoonAzimuthSampler& azimuth, TransitState& state, double target) {
    state.MoonDownTime.reset();
    SkyEvent result;
    CrossingSearch search(state, azimuth);
    search.ScanAzimuthCrossing(target, kSamples);

    bool found = false;
    bool searching = true;
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 2) {
            if (TransitAccepted(state, result)) break;
            PrepareSecondPass(search, result, found, searching);
        }
        int steps = 0;
        while (searching && !found) {
            if (search.Azimuth(1) >= 179 && search.Azimuth(1) <= 181) {
                found = true;
                result = ShownAtMinutes(search.Minutes(1));
                continue;
            }
            const CrossingSearch::Midpoint mid = search.Halve();
            if (target - 6 < mid.Azimuth && mid.Azimuth < target + 6) {
                found = true;
                result = NotMidnight(mid.Time);
            } else {
                search.ScanAzimuthCrossing(target, 3);
            }
            if (++steps > kHalvingSteps) {
                found = true;
                result = SkyEvent{};
                if (target - 15 < mid.Azimuth && mid.Azimuth < target + 15 && azimuth.AtMinute(mid.Time.Minute) < 200) {
                    result = mid.Time;
                    searching = false;
                }
            }
        }
        state.MoonDownTime = result;
    }
    return result;
}


}  // namespace corvane::astro
