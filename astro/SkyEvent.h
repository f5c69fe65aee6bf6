#pragma once

// What a rise, set or crossing search found in a day, as a value: the
// windows' texts are made from it (TimeText.h) and never read back.

namespace corvane::astro {

// The minute of the day a real number of hours after midnight is shown as,
// minutes rounded; a value that rounds to 60 carries into the hour, so
// 23.999 is 1440.
long long ShownMinutes(double hours);

// Hours and minutes with the minutes truncated and no wrap into the day
// (-0.5 is hour -1, minute 30): the solar noon's reading.
struct TruncatedTime {
    long long Hour = 0;
    long long Minute = 0;
};
TruncatedTime TruncatedHoursMinutes(double hours);

enum class SkyEventKind {
    At,           // the crossing happens at Minute
    AlwaysAbove,  // no crossing: above the threshold all day
    AlwaysBelow,  // no crossing: below it all day
    None,         // this crossing does not happen (while the other one may)
};

struct SkyEvent {
    SkyEventKind Kind = SkyEventKind::None;
    int Minute = 0;  // of the day as shown, 0..1440 (a search's: after its start); 0 unless Kind is At

    static constexpr SkyEvent AtMinute(int minuteOfDay) { return {SkyEventKind::At, minuteOfDay}; }
    static constexpr SkyEvent Always(bool above) {
        return {above ? SkyEventKind::AlwaysAbove : SkyEventKind::AlwaysBelow, 0};
    }

    constexpr bool IsTime() const { return Kind == SkyEventKind::At; }
    constexpr int Hour() const { return Minute / 60; }  // 24 for 1440

    friend constexpr bool operator==(const SkyEvent&, const SkyEvent&) = default;
};

// The event at the minute a real number of hours after midnight is shown as.
SkyEvent ShownAt(double hours);

}  // namespace corvane::astro
