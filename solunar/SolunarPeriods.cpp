#include "solunar/SolunarPeriods.h"

#include <algorithm>
#include <cmath>
#include <cctype>

#include "astro/TimeText.h"

namespace corvane::solunar {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr int kLastMinute = kMinutesPerDay - 1;  // "23:59"
constexpr int kFirstMinute = 1;                  // "00:01"

int TwoDigitNumber(std::string_view text) {
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1]))) {
        return 0;
    }
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// Minutes after midnight of "HH:nn": the first two and the last two characters.
int MinutesOfTime(std::string_view time) {
    const std::string_view minutes = time.size() >= 2 ? time.substr(time.size() - 2) : time;
    return 60 * TwoDigitNumber(time) + TwoDigitNumber(minutes);
}

int WrapIntoDay(int minutes) { return ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay; }

// "HH:nn" of a minute count, wrapped into the day.
std::string TimeOfMinutes(int minutes) { return astro::FormatMinutes(WrapIntoDay(minutes)); }

bool IsTime(const std::optional<astro::SkyEvent>& event) { return event && event->IsTime(); }
bool IsMidnight(const std::optional<astro::SkyEvent>& event) { return IsTime(event) && event->Minute == 0; }

std::string& FirstCaption(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.MajorTime1 : p.MinorTime1;
}
std::string& SecondCaption(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.MajorTime2 : p.MinorTime2;
}
SolunarBar& FirstLine(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.MajorLine1 : p.MinorLine1;
}
SolunarBar& SecondLine(SolunarPeriods& p, PeriodKind kind) {
    return kind == PeriodKind::Major ? p.MajorLine2 : p.MinorLine2;
}

int QuarterHoursOf(PeriodKind kind, const SolunarLengths& lengths) {
    return kind == PeriodKind::Major ? lengths.MajorScroll : lengths.MinorScroll;
}

// A period that reaches midnight from either side continues on the next line
// of the caption table: minor periods first, then major ones.
void ContinueAcrossMidnight(SolunarPeriods& p, PeriodKind kind, const SolunarLengths& lengths) {
    std::string& first = FirstCaption(p, kind);
    std::string& second = SecondCaption(p, kind);
    if (first.starts_with("00:01")) {
        first = FormatCrossMidnightPeriod(first, kind, CrossMidnight::Prev, lengths);
    } else if (second.ends_with("23:59")) {
        second = FormatCrossMidnightPeriod(second, kind, CrossMidnight::Next, lengths);
    }
}

}  // namespace

int HalfLengthMinutes(int quarterHours) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(quarterHours * 7.5));
}

void PlaceSolunarPeriod(SolunarPeriods& p, int centreMinute, PeriodKind kind, int shiftMinutes,
                        const SolunarLengths& lengths) {
    // A centre at 24:00 stays within the day.
    const int c = std::min(centreMinute, kLastMinute) + shiftMinutes;
    const int half = HalfLengthMinutes(QuarterHoursOf(kind, lengths));
    int start = WrapIntoDay(c - half);
    int end = WrapIntoDay(c + half);

    // Clip at midnight: a start that fell back into the day before, or an end
    // that ran into the next day, stops at the day's edge.
    const int hourC = WrapIntoDay(c) / 60;
    if (start / 60 > hourC) start = kFirstMinute;
    if (end / 60 < hourC) end = kLastMinute;

    std::string& first = FirstCaption(p, kind);
    std::string& second = SecondCaption(p, kind);
    (first.empty() ? first : second) = TimeOfMinutes(start) + " - " + TimeOfMinutes(end);

    SolunarBar& line = FirstLine(p, kind).Visible ? SecondLine(p, kind) : FirstLine(p, kind);
    line.StartMinute = start;
    line.Minutes = end - start;
    line.Visible = true;

    // The captions read in order of their hours; the bars stay where they are.
    if (FirstLine(p, kind).Visible && SecondLine(p, kind).Visible &&
        TwoDigitNumber(second) < TwoDigitNumber(first)) {
        std::swap(first, second);
    }
    if (second == first) second.clear();

    if (p.MinorTime2.empty()) p.MinorTime2 = "No Moon";
    if (p.MajorTime2.empty()) p.MajorTime2 = "No Moon";
}

std::string FormatCrossMidnightPeriod(std::string_view caption, PeriodKind kind, CrossMidnight direction,
                                      const SolunarLengths& lengths) {
    const int length = 15 * QuarterHoursOf(kind, lengths);
    if (direction == CrossMidnight::Prev) {
        const std::string_view end = caption.size() >= 5 ? caption.substr(caption.size() - 5) : caption;
        return TimeOfMinutes(MinutesOfTime(end) - length) + " < " + std::string(end);
    }
    const std::string_view start = caption.substr(0, std::min<std::size_t>(5, caption.size()));
    return std::string(start) + " > " + TimeOfMinutes(MinutesOfTime(start) + length);
}

SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& r, astro::TransitState& t) {
    astro::MoonAzimuthSampler azimuth(r.Place, r.Date.Year, r.Date.Month, r.Date.Day);
    return CalculateSolunarPeriods(r, t, azimuth);
}

SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& r, astro::TransitState& t,
                                       astro::MoonAzimuthSampler& azimuth) {
    const int shift = r.Lengths.ActivitySlider * 30;
    SolunarPeriods p;
    // Each time found is the centre of a period; anything else places none.
    const auto place = [&](const std::optional<astro::SkyEvent>& centre, PeriodKind kind) {
        if (IsTime(centre)) PlaceSolunarPeriod(p, centre->Minute, kind, shift, r.Lengths);
    };
    const auto southCrossing = [&] {
        return astro::FindAzimuthCrossing(t, 180, azimuth);
    };

    t.MoonRise = r.MoonRise;
    t.MoonSet = r.MoonSet;
    t.TransitSeparationCheck = false;
    if (IsMidnight(t.MoonUpTime)) t.MoonUpTime.reset();
    if (IsMidnight(t.MoonDownTime)) t.MoonDownTime.reset();

    place(t.MoonUpTime, PeriodKind::Major);
    if (!IsTime(t.MoonDownTime)) {
        t.TransitWindowCheck = false;
        t.MoonDownTime = southCrossing();
    }
    place(t.MoonDownTime, PeriodKind::Major);
    if (t.MoonDownTime == t.MoonUpTime) t.MoonUpTime.reset();

    // One crossing is missing: look again, away from the one already found.
    if ((!IsTime(t.MoonUpTime) || !IsTime(t.MoonDownTime)) && r.MoonTransit.IsTime()) {
        t.TransitExclusionTime = IsTime(t.MoonDownTime) ? t.MoonDownTime : t.MoonUpTime;
        t.TransitWindowCheck = false;
        t.TransitSeparationCheck = true;
        t.MoonUpTime = astro::FindMoonTransit(t, azimuth);
        place(t.MoonUpTime, PeriodKind::Major);

        if (p.MajorTime1.empty() || p.MajorTime2.empty()) {
            if (t.MoonDownTime == t.TransitExclusionTime) t.TransitExclusionTime = t.MoonUpTime;
            t.TransitWindowCheck = false;
            t.TransitSeparationCheck = true;
            t.MoonDownTime = southCrossing();
            place(t.MoonDownTime, PeriodKind::Major);
        }
    }

    place(r.MoonRise, PeriodKind::Minor);
    place(r.MoonSet, PeriodKind::Minor);
    t.TransitWindowCheck = true;

    ContinueAcrossMidnight(p, PeriodKind::Minor, r.Lengths);
    ContinueAcrossMidnight(p, PeriodKind::Major, r.Lengths);
    return p;
}

}  // namespace corvane::solunar
