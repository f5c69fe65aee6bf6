#pragma once

// Where the activity panel draws the solunar periods and the sunrise and
// sunset marks, in twips of its 4065-twip width: 00:00 at 420, 24:00 at 3690.
// Plain arithmetic with no Qt, so the logic tests can hold the positions too.

#include <algorithm>
#include <cmath>

#include "astro/SkyEvent.h"
#include "solunar/SolunarPeriods.h"

namespace corvane::ui {

inline constexpr double kBarStartTwips = 420;
inline constexpr double kBarEndTwips = 3690;

struct BarTwips {
    double X1 = 0;
    double X2 = 0;
};

// A period's start runs 3265 twips per day and its length 3015 (2.09375 per
// minute): the panel's two scales differ, and the bars keep both. Major bars
// stop a twip short of the end.
inline BarTwips TwipsOfBar(const solunar::SolunarBar& bar, solunar::PeriodKind kind) {
    constexpr double kStartTwipsPerMinute = 2.26736111111111;
    constexpr double kLengthTwipsPerMinute = 2.09375;
    constexpr double kMajorBarEnd = 3689;
    BarTwips twips;
    twips.X1 = kBarStartTwips + bar.StartMinute * kStartTwipsPerMinute;
    twips.X2 = twips.X1 + kLengthTwipsPerMinute * bar.Minutes;
    if (kind == solunar::PeriodKind::Major) twips.X2 = std::min(twips.X2, kMajorBarEnd);
    return twips;
}

// The bar position of a sunrise or sunset mark, 0 when there is no time to
// mark. This scale spans 3270 twips per day, a little more than the periods' 3265.
inline int TimeToBarPosition(const astro::SkyEvent& event) {
    constexpr double kMarkTwipsPerMinute = 2.27083333333333;
    if (!event.IsTime()) return 0;
    return static_cast<int>(std::nearbyint(kBarStartTwips + event.Minute * kMarkTwipsPerMinute));
}

}  // namespace corvane::ui
