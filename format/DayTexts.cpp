/*
 * Turns a computed solunar day into display strings. TextsOf(Day) fills each caption in turn: it
 * hands sun and moon crossings to the event formatters and the sky positions and four periods to
 * its two overloads, and it leaves the tidal range empty when the day has none. PeriodCaption
 * marks a period that runs from or into a neighbouring day. The period overload writes "No Moon"
 * for a missing second period only once some period is placed. Nothing is kept between calls.
 */
#include "format/DayTexts.h"

#include "format/SkyTexts.h"
#include "format/NumberTexts.h"

namespace corvane::format {

namespace {

// The compass point of the azimuth as shown, two decimals.
std::string DirectionOf(double azimuthDeg) {
    // The point is taken from the azimuth as rounded for display, so it agrees with the printed
    // figure.
    return CompassPoint(ShownDecimal(azimuthDeg, 2));
}

// Ages 0 and 1 take the singular: AgeText(1) is "Age 1 day", AgeText(15) is "Age 15 days".
std::string AgeText(int age) { return "Age " + std::to_string(age) + (age < 2 ? " day" : " days"); }

// A missing first period is always blank. A missing second one reads "No Moon" only when the day
// placed at least one period, so a day with none placed shows four blanks.
std::string OptionalCaption(const std::optional<solunar::PeriodTimes>& period, bool second, bool anyPlaced) {
    if (period) return PeriodCaption(*period);
    return second && anyPlaced ? "No Moon" : "";
}

}  // namespace

// The separator carries the run: " < " for a period begun the day before, " > " for one running
// into the next day, " - " otherwise. Both ends are formatted as they are stored.
std::string PeriodCaption(const solunar::PeriodTimes& period) {
    const char* mark = period.Run == solunar::PeriodRun::FromDayBefore ? " < "
                       : period.Run == solunar::PeriodRun::IntoNextDay ? " > "
                                                                       : " - ";
    return FormatMinutes(period.StartMinute) + mark + FormatMinutes(period.EndMinute);
}

std::string MoonPhaseText(std::optional<solunar::MoonPhase> phase) {
    if (!phase) return {};
    switch (*phase) {
        case solunar::MoonPhase::New: return "New";
        case solunar::MoonPhase::WaxingCrescent: return "Waxing Crescent";
        case solunar::MoonPhase::FirstQuarter: return "First Quarter";
        case solunar::MoonPhase::WaxingGibbous: return "Waxing Gibbous";
        case solunar::MoonPhase::Full: return "Full";
        case solunar::MoonPhase::WaningGibbous: return "Waning Gibbous";
        case solunar::MoonPhase::LastQuarter: return "Last Quarter";
        case solunar::MoonPhase::WaningCrescent: return "Waning Crescent";
    }
    // Reached only for a value outside the listed phases, which gives an empty caption.
    return {};
}

std::string TidalRangeText(const solunar::TideRange& range) {
    switch (range.Trend) {
        case solunar::RangeTrend::Maximum: return "Maximum Tidal Range";
        case solunar::RangeTrend::Minimum: return "Minimum Tidal Range";
        case solunar::RangeTrend::Decreasing: return "Decreasing Tidal Range";
        case solunar::RangeTrend::Increasing: return "Increasing Tidal Range";
    }
    // Reached only for a trend outside the listed four, which gives an empty caption.
    return {};
}

PositionTexts TextsOf(const solunar::SkyPositions& p) {
    // The sun's figures use 1 and the moon's 2 as FormatDecimal's first count, matching the
    // header's "0.00" and "00.00" shapes.
    return {FormatDecimal(p.SunAltitudeDeg, 1, 2),
            FormatDecimal(p.SunAzimuthDeg, 1, 2),
            DirectionOf(p.SunAzimuthDeg),
            FormatDecimal(p.MoonAltitudeDeg, 2, 2),
            FormatDecimal(p.MoonAzimuthDeg, 2, 2),
            DirectionOf(p.MoonAzimuthDeg),
            FormatClock(p.Time.Hour, p.Time.Minute, p.Time.Second)};
}

PeriodTexts TextsOf(const solunar::SolunarPeriods& p) {
    // AnyPlaced is asked once, so all four captions judge "No Moon" by the same answer.
    const bool placed = p.AnyPlaced();
    return {OptionalCaption(p.Major1, false, placed), OptionalCaption(p.Major2, true, placed),
            OptionalCaption(p.Minor1, false, placed), OptionalCaption(p.Minor2, true, placed)};
}

DayTexts TextsOf(const solunar::Day& day) {
    const astro::SunRiseSetEvents& sun = day.Sun;
    DayTexts t;
    t.Date = FormatDayMonthYear(day.Date.Year, day.Date.Month, day.Date.Day);
    t.SunRise = SunEventText(sun.SunRise);
    t.SunSet = SunEventText(sun.SunSet);
    // Solar noon is held in fractional hours and truncated to minutes; with no value, the
    // no-crossing text is shown instead.
    t.SunTransit = day.SolarNoonHours ? FormatTruncatedHoursMinutes(*day.SolarNoonHours)
                                      : std::string(kNoCrossingText);
    t.CivilRise = SunEventText(sun.CivilRise);
    t.CivilSet = SunEventText(sun.CivilSet);
    t.NauticalRise = SunEventText(sun.NauticalRise);
    t.NauticalSet = SunEventText(sun.NauticalSet);
    t.AstroRise = SunEventText(sun.AstroRise);
    t.AstroSet = SunEventText(sun.AstroSet);
    t.MoonRise = MoonEventText(day.Moon.Rise);
    t.MoonSet = MoonEventText(day.Moon.Set);
    t.MoonTransit = MoonEventText(day.Moon.Transit);
    t.MoonAge = AgeText(day.MoonAgeDays);
    t.MoonPhase = MoonPhaseText(day.Phase);
    // FormatGrouped with 6 gives the header's "404,692 kms" shape once the unit is appended.
    t.MoonDistance = FormatGrouped(day.MoonDistanceKm, 6) + " kms";
    t.Positions = TextsOf(day.Positions);
    t.Periods = TextsOf(day.Periods);
    if (day.TidalRange) t.TidalRange = TidalRangeText(*day.TidalRange);
    return t;
}

}  // namespace corvane::format
