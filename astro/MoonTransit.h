#pragma once

// The moon's meridian crossings on a local day: the azimuth of the moon
// position (MoonPosition.h) is sampled every half hour, the half hour in which
// the wanted azimuth is passed becomes a bracket, and the bracket is halved.
// Every time is evaluated to the whole minute. Candidates pass through
// TransitAccepted, whose rule the caller chooses with the switches below.

#include <array>
#include <optional>

#include "astro/Place.h"
#include "astro/SkyEvent.h"

namespace corvane::astro {

// Owned by the caller and carried from one search to the next: the switches
// and the day's moonrise and moonset that the acceptance rule reads, and the
// crossings the searches leave behind.
struct TransitState {
    // On: a candidate is accepted only inside the day's rise-to-set window.
    bool TransitWindowCheck = true;
    // With the window check off: on, a candidate is accepted only more than
    // four hours from the hour of TransitExclusionTime (hour 0 when that is
    // no time); off, always.
    bool TransitSeparationCheck = false;
    std::optional<SkyEvent> TransitExclusionTime;

    // The results of MoonRiseSet for the day searched.
    SkyEvent MoonRise;
    SkyEvent MoonSet;

    // Empty until a search sets them; then a time or None.
    std::optional<SkyEvent> MoonUpTime;    // azimuth 0 (360) crossing
    std::optional<SkyEvent> MoonDownTime;  // azimuth 180 crossing
};

// Only a time after 00:00 can be accepted; the rule compares whole hours.
bool TransitAccepted(const TransitState& state, const SkyEvent& candidate);

// The moon's azimuth at whole minutes of one local day, each computed once.
// The searches revisit the same minutes many times, and every search of a
// day may share one sampler: the azimuth is a function of the minute alone.
class MoonAzimuthSampler {
public:
    MoonAzimuthSampler(const Place& place, LocalDate date);

    // At the minute a time of the day is shown as.
    double AtMinutes(double minutes) { return AtMinute(ShownMinutes(minutes / 60)); }
    double AtMinute(long long minuteOfDay);

    // The azimuth within `uncertainty` degrees, from the low-precision moon
    // series: a fraction of the cost, for the samples whose comparisons it
    // settles. Exact (uncertainty 0) when the minute has been computed.
    // Estimates at whole half hours are kept, as every search takes those.
    struct Estimate {
        double azimuth = 0;
        double uncertainty = 0;
    };
    Estimate EstimateAtMinutes(double minutes);

private:
    double Compute(long long minuteOfDay) const;
    Estimate ComputeEstimate(long long minuteOfDay);

    Place place_;
    LocalDate date_;
    std::array<double, 25 * 60> cache_;
    std::array<Estimate, 49> halfHourEstimates_;  // uncertainty NaN until computed
    // The low-precision series at 00:00, 12:00 and 24:00, once needed:
    // right ascension (hours, unwrapped) and declination (degrees).
    std::array<double, 3> nodeRightAscension_{};
    std::array<double, 3> nodeDeclination_{};
    bool haveNodes_ = false;
};

// The accepted north crossing, else the accepted 180-degree crossing, else
// None. Sets MoonUpTime and, when it gets that far, MoonDownTime.
SkyEvent FindMoonTransit(const Place& place, LocalDate date, TransitState& state);
// The sampler stands for the place and the day.
SkyEvent FindMoonTransit(MoonAzimuthSampler& azimuth, TransitState& state);

// The time at which the moon passes the target azimuth, or None; sets MoonDownTime.
SkyEvent FindAzimuthCrossing(const Place& place, LocalDate date, TransitState& state, double targetAzimuthDeg);
SkyEvent FindAzimuthCrossing(MoonAzimuthSampler& azimuth, TransitState& state, double targetAzimuthDeg);

}  // namespace corvane::astro
