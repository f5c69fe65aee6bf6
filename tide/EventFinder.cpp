#include "tide/EventFinder.h"

#include <algorithm>

namespace corvane::tide {

namespace {

// Tidal extrema are hours apart; two minutes between samples leaves no
// turning point unseen, and bisection then pins each to well under a second.
constexpr double kStepSeconds = 120.0;
constexpr int kBisections = 18;

// The instant in (a, b] where f changes sign, given f(a) and f(b) of
// opposite signs (or f(b) == 0).
double Bisect(const std::function<double(double)>& f, double a, double fa, double b) {
    for (int i = 0; i < kBisections; ++i) {
        const double mid = 0.5 * (a + b);
        const double fm = f(mid);
        if ((fa > 0) == (fm > 0) && fm != 0.0) {
            a = mid;
            fa = fm;
        } else {
            b = mid;
        }
    }
    return 0.5 * (a + b);
}

bool Falls(double before, double after) {
    return before > 0 && after <= 0;
}

bool Rises(double before, double after) {
    return before < 0 && after >= 0;
}

}  // namespace

std::string EventCode(TideEventType type) {
    switch (type) {
        case TideEventType::HighWater:
            return "H";
        case TideEventType::LowWater:
            return "L";
        case TideEventType::MaxFlood:
            return "F";
        case TideEventType::MaxEbb:
            return "E";
        case TideEventType::SlackBeforeFlood:
        case TideEventType::SlackBeforeEbb:
            return "S";
    }
    return "?";
}

std::vector<TideEvent> FindEvents(const LevelSeries& series, StationKind kind, double fromUtc, double toUtc) {
    std::vector<TideEvent> events;
    const bool current = kind == StationKind::Current;
    auto add = [&](double t, TideEventType type) {
        if (t >= fromUtc && t < toUtc) {
            events.push_back({t, series.level(t), type});
        }
    };

    double t0 = fromUtc - kStepSeconds;
    double slope0 = series.slope(t0);
    double level0 = current ? series.level(t0) : 0.0;
    while (t0 < toUtc) {
        if (!current && series.slopeSignHeldUntil) {
            // Samples before `held` have slope0's sign: no turn between them.
            // They are stepped over one by one so that the samples taken fall
            // on the very instants the full walk would take.
            const double held = series.slopeSignHeldUntil(t0, slope0);
            double t = t0;
            while (t + kStepSeconds < held && t < toUtc) t += kStepSeconds;
            if (t != t0) {
                t0 = t;
                slope0 = series.slope(t0);
                continue;
            }
        }
        const double t1 = t0 + kStepSeconds;
        const double slope1 = series.slope(t1);
        if (Falls(slope0, slope1) || Rises(slope0, slope1)) {
            const bool maximum = slope0 > 0;
            const double t = Bisect(series.slope, t0, slope0, t1);
            if (!current) {
                add(t, maximum ? TideEventType::HighWater : TideEventType::LowWater);
            } else {
                const double level = series.level(t);
                if (maximum && level > 0) {
                    add(t, TideEventType::MaxFlood);
                } else if (!maximum && level < 0) {
                    add(t, TideEventType::MaxEbb);
                }
            }
        }
        if (current) {
            const double level1 = series.level(t1);
            if (Falls(level0, level1) || Rises(level0, level1)) {
                const TideEventType type =
                    level0 < 0 ? TideEventType::SlackBeforeFlood : TideEventType::SlackBeforeEbb;
                add(Bisect(series.level, t0, level0, t1), type);
            }
            level0 = level1;
        }
        t0 = t1;
        slope0 = slope1;
    }
    std::sort(events.begin(), events.end(),
              [](const TideEvent& a, const TideEvent& b) { return a.utcSeconds < b.utcSeconds; });
    return events;
}

}  // namespace corvane::tide
