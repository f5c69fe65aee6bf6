/*
 * Copies a computed day into the caption set the report windows use. The moon and sun texts come
 * straight from the day's information block and the period times from its periods. The date, zone,
 * coordinates, hemisphere and period lengths are turned into text on the way. The function keeps
 * no state, and the caller supplies the main window's caption.
 */
#include "format/DayReport.h"

#include <utility>

#include "core/SharedState.h"

namespace corvane::format {

solunar::ReportCaptions ReportCaptionsOf(const DayResult& day, std::string mainCaption) {
    const solunar::SunMoonInformation& i = day.Info;
    solunar::ReportCaptions c;
    c.MainCaption = std::move(mainCaption);
    c.DateText = solunar::ReportDateText(day.Date.Year, day.Date.Month, day.Date.Day);
    c.LocationDesc = day.LocationDesc;
    c.TimeZoneStatus = DescribeTimeZone(day.Zone).TimeZoneStatus;
    c.LatitudeText = LatitudeTextOf(day.Latitude);
    c.LongitudeText = LongitudeTextOf(day.Longitude);
    c.HemisphereName = std::string(HemisphereName(day.Hemisphere));
    c.MoonAgeTxt = i.MoonAgeTxt;
    c.MoonDescTxt = i.MoonDescTxt;
    c.MoonDistTxt = i.MoonDistTxt;
    c.SunRiseTxt = i.SunRiseTxt;
    c.SunSetTxt = i.SunSetTxt;
    c.SunTransitTxt = i.SunTransitTxt;
    c.SunRiseCivilTxt = i.SunRiseCivilTxt;
    c.SunSetCivilTxt = i.SunSetCivilTxt;
    c.SunRiseNautTxt = i.SunRiseNautTxt;
    c.SunSetNautTxt = i.SunSetNautTxt;
    c.SunRiseAstroTxt = i.SunRiseAstroTxt;
    c.SunSetAstroTxt = i.SunSetAstroTxt;
    c.MoonRiseTxt = i.MoonRiseTxt;
    c.MoonSetTxt = i.MoonSetTxt;
    c.MoonTransitTxt = i.MoonTransitTxt;
    c.TideRangeText = day.TidalRange.TideRangeText;
    c.MajorTime1 = day.Periods.MajorTime1;
    c.MajorTime2 = day.Periods.MajorTime2;
    c.MinorTime1 = day.Periods.MinorTime1;
    c.MinorTime2 = day.Periods.MinorTime2;
    // The lengths come from the scroll and slider settings the day carries, not from the period
    // times above.
    c.MajorPeriod = solunar::PeriodHoursText(day.Lengths.MajorScroll);
    c.MinorPeriod = solunar::PeriodHoursText(day.Lengths.MinorScroll);
    c.ActivitySliderDisplay = solunar::AdjustmentHoursText(day.Lengths.ActivitySlider);
    // Tide rows are filled only when the day carries a tide table; otherwise they stay as a
    // default-constructed ReportCaptions leaves them.
    if (day.Tide) c.TideRows = day.Tide->rows;
    return c;
}

}  // namespace corvane::format
