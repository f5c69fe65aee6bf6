#include "solunar/SolunarPeriods.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>

#include "astro/TimeText.h"

namespace corvane::solunar {
namespace {

constexpr int kMinutesPerDay = 24 * 60;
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

// "HH:nn" of a minute count, wrapped into the day.
std::string TimeOfMinutes(int minutes) {
    const int m = ((minutes % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    char text[6];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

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

void PlaceSolunarPeriod(SolunarPeriods& p, std::string_view centreText, PeriodKind kind, int shiftMinutes,
                        const SolunarLengths& lengths) {
    std::string centre = astro::CarrySixtyMinutes(centreText);
    if (centre == "24:00") centre = "23:59";

    const int half = HalfLengthMinutes(QuarterHoursOf(kind, lengths));
    const int c = MinutesOfTime(centre) + shiftMinutes;
    std::string start = TimeOfMinutes(c - half);
    std::string end = TimeOfMinutes(c + half);

    // Clip at midnight: a start that fell back into the day before, or an end
    // that ran into the next day, stops at the day's edge.
    const int hourC = TwoDigitNumber(TimeOfMinutes(c));
    int hourS = TwoDigitNumber(start);
    if (hourS > hourC) {
        start = "00:01";
        hourS = 0;
    }
    if (TwoDigitNumber(end) < hourC) end = "23:59";

    const int duration = MinutesOfTime(end) - MinutesOfTime(start);
    const int startMinute = TwoDigitNumber(start.substr(3));

    std::string& first = FirstCaption(p, kind);
    std::string& second = SecondCaption(p, kind);
    (first.empty() ? first : second) = start + " - " + end;

    SolunarBar& line = FirstLine(p, kind).Visible ? SecondLine(p, kind) : FirstLine(p, kind);
    line.StartMinute = 60 * hourS + startMinute;
    line.Minutes = duration;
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

std::optional<int> MinutesOfTimeText(std::string_view time) {
    if (!astro::IsTimeText(time)) return std::nullopt;
    return MinutesOfTime(time);
}

SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& r, astro::TransitState& t) {
    astro::MoonAzimuthSampler azimuth(r.Place, r.Date.Year, r.Date.Month, r.Date.Day);
    return CalculateSolunarPeriods(r, t, azimuth);
}

SolunarPeriods CalculateSolunarPeriods(const SolunarPeriodRequest& r, astro::TransitState& t,
                                       astro::MoonAzimuthSampler& azimuth) {
    const int shift = r.Lengths.ActivitySlider * 30;
    SolunarPeriods p;
    const auto place = [&](const std::string& centre, PeriodKind kind) {
        PlaceSolunarPeriod(p, centre, kind, shift, r.Lengths);
    };
    const auto southCrossing = [&] {
        return astro::FindAzimuthCrossing(t, 180, azimuth);
    };

    t.MoonRiseText = r.MoonRiseTxt;
    t.MoonSetText = r.MoonSetTxt;
    t.TransitSeparationCheck = false;
    if (t.MoonUpTime == "00:00") t.MoonUpTime.clear();
    if (t.MoonDownTime == "00:00") t.MoonDownTime.clear();

    if (astro::IsTimeText(t.MoonUpTime)) place(t.MoonUpTime, PeriodKind::Major);
    if (!astro::IsTimeText(t.MoonDownTime)) {
        t.TransitWindowCheck = false;
        t.MoonDownTime = southCrossing();
    }
    if (astro::IsTimeText(t.MoonDownTime)) place(t.MoonDownTime, PeriodKind::Major);
    if (t.MoonDownTime == t.MoonUpTime) t.MoonUpTime.clear();

    // One crossing is missing: look again, away from the one already found.
    if ((!astro::IsTimeText(t.MoonUpTime) || !astro::IsTimeText(t.MoonDownTime)) &&
        r.MoonTransitTxt != astro::kNoCrossingText) {
        t.TransitExclusionTime = astro::IsTimeText(t.MoonDownTime) ? t.MoonDownTime : t.MoonUpTime;
        t.TransitWindowCheck = false;
        t.TransitSeparationCheck = true;
        t.MoonUpTime = astro::FindMoonTransit(t, azimuth);
        if (astro::IsTimeText(t.MoonUpTime)) place(t.MoonUpTime, PeriodKind::Major);

        if (p.MajorTime1.empty() || p.MajorTime2.empty()) {
            if (t.MoonDownTime == t.TransitExclusionTime) t.TransitExclusionTime = t.MoonUpTime;
            t.TransitWindowCheck = false;
            t.TransitSeparationCheck = true;
            t.MoonDownTime = southCrossing();
            if (astro::IsTimeText(t.MoonDownTime)) place(t.MoonDownTime, PeriodKind::Major);
        }
    }

    if (astro::IsTimeText(r.MoonRiseTxt)) place(r.MoonRiseTxt, PeriodKind::Minor);
    if (astro::IsTimeText(r.MoonSetTxt)) place(r.MoonSetTxt, PeriodKind::Minor);
    t.TransitWindowCheck = true;

    ContinueAcrossMidnight(p, PeriodKind::Minor, r.Lengths);
    ContinueAcrossMidnight(p, PeriodKind::Major, r.Lengths);
    return p;
}

}  // namespace corvane::solunar
