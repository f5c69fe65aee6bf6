/*
 * Gathers a computed day into the ReportCaptions that report pages are filled from. The day's
 * texts come from format::TextsOf. The place, noon offset and hemisphere come from the result
 * itself. The period lengths and shift go through ReportTemplate's number captions. Tide rows and
 * the station are copied only when the result holds a tide.
 */
#include "report/ReportCaptions.h"

#include <utility>

#include "format/PlaceTexts.h"
#include "format/DayTexts.h"
#include "format/TideTexts.h"

namespace corvane::report {

ReportCaptions ReportCaptionsOf(const day::DayResult& result, std::string mainCaption) {
    const solunar::Day& day = result.Day;
    const format::DayTexts t = format::TextsOf(day);
    ReportCaptions c;
    c.MainCaption = std::move(mainCaption);
    c.DateText = ReportDateText(day.Date.Year, day.Date.Month, day.Date.Day);
    c.LocationDesc = result.Place.Name;
    c.TimeZoneStatus = DescribeTimeZone(result.NoonOffset).TimeZoneStatus;
    c.LatitudeText = LatitudeTextOf(result.Place.Latitude);
    c.LongitudeText = LongitudeTextOf(result.Place.Longitude);
    c.HemisphereName = std::string(HemisphereName(result.Hemisphere));
    c.MoonAgeTxt = t.MoonAge;
    c.MoonDescTxt = t.MoonPhase;
    c.MoonDistTxt = t.MoonDistance;
    c.SunRiseTxt = t.SunRise;
    c.SunSetTxt = t.SunSet;
    c.SunTransitTxt = t.SunTransit;
    c.SunRiseCivilTxt = t.CivilRise;
    c.SunSetCivilTxt = t.CivilSet;
    c.SunRiseNautTxt = t.NauticalRise;
    c.SunSetNautTxt = t.NauticalSet;
    c.SunRiseAstroTxt = t.AstroRise;
    c.SunSetAstroTxt = t.AstroSet;
    c.MoonRiseTxt = t.MoonRise;
    c.MoonSetTxt = t.MoonSet;
    c.MoonTransitTxt = t.MoonTransit;
    c.TideRangeText = t.TidalRange;
    c.MajorTime1 = t.Periods.Major1;
    c.MajorTime2 = t.Periods.Major2;
    c.MinorTime1 = t.Periods.Minor1;
    c.MinorTime2 = t.Periods.Minor2;
    // Lengths are kept in quarter hours and the shift in half hours: 10 quarter hours read "2.5"
    // and a shift of 3 half hours reads "+1.5".
    c.MajorPeriod = PeriodHoursText(result.Lengths.MajorQuarterHours);
    c.MinorPeriod = PeriodHoursText(result.Lengths.MinorQuarterHours);
    c.ActivitySliderDisplay = AdjustmentHoursText(result.Lengths.ShiftHalfHours);
    // Without a tide, TideRows and TideStation stay empty, and an Effect page then reads "No tide
    // information".
    if (result.Tide) {
        for (const solunar::TideRow& row : result.Tide->rows) c.TideRows.push_back(format::TideRowTextsOf(row));
        c.TideStation = result.Tide->WxtideDesc;
    }
    return c;
}

}  // namespace corvane::report
