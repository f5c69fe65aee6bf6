/*
 * Renders one computed day either as JSON or as a plain-text report. DayJson pairs each caption
 * from TextsOf with a machine value: ISO instants from DayInstants, plus degrees, kilometres and
 * fractions. A missing event or span becomes null, and a tide object is added only when the day
 * has tides. WriteDayJson prints that document through JsonText. WriteDayText writes the same
 * captions as aligned columns under a header line of date, place, zone and hemisphere.
 */
#include "format/DayFormat.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "format/DayInstants.h"
#include "format/PlaceTexts.h"
#include "format/DayTexts.h"
#include "format/JsonText.h"
#include "format/TideTexts.h"

namespace corvane::format {

namespace {

nlohmann::ordered_json TideJson(const solunar::TideTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const solunar::TideRow& row : table.rows) {
        const TideRowTexts texts = TideRowTextsOf(row);
        nlohmann::ordered_json object{{"time", texts.TimeLabel}, {"height", texts.HeightLabel}, {"type", texts.TypeLabel}};
        // The numbers beside the captions, for programs.
        object["kind"] = TideKindText(row);
        // Heights go under height_m and current speeds under speed_knots, so each row carries
        // exactly one of the two keys.
        object[solunar::IsHeight(row.Kind) ? "height_m" : "speed_knots"] = row.Value;
        rows.push_back(std::move(object));
    }
    return {{"desc", table.WxtideDesc}, {"heading", TideHeadingText(table.Measure)}, {"rows", rows}};
}

nlohmann::ordered_json OrNull(const std::optional<std::string>& text) {
    // An absent text becomes JSON null rather than an empty string.
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json SpanJson(const std::optional<IsoSpan>& span) {
    if (!span) return nullptr;
    // A present span is an object of start and end texts; an absent span is null.
    return {{"start", span->Start}, {"end", span->End}};
}

// The needle rests at 0 on a day without a phase.
int GaugeOf(const solunar::Day& day) { return day.TidalRange ? day.TidalRange->Gauge : 0; }

}  // namespace

nlohmann::ordered_json DayJson(const day::DayResult& result) {
    const solunar::Day& day = result.Day;
    const DayTexts t = TextsOf(day);
    const PositionTexts& at = t.Positions;
    const DayInstants instants(result);
    // These lambdas wrap DayInstants lookups so each missing instant turns into null in the
    // document.
    const auto event = [&instants](const astro::SkyEvent& e) { return OrNull(instants.Event(e)); };
    const auto moonEvent = [&instants](const astro::SkyEvent& e) { return OrNull(instants.MoonEvent(e)); };
    // The argument is a pointer to one of the SolunarPeriods members, so one lookup serves major1
    // through minor2.
    const auto period = [&instants](std::optional<solunar::PeriodTimes> solunar::SolunarPeriods::*which) {
        return SpanJson(instants.Period(which));
    };
    const astro::SunRiseSetEvents& sun = day.Sun;
    const solunar::SkyPositions& sky = day.Positions;
    // Stays null when the day has no solar noon.
    nlohmann::ordered_json solarNoon = nullptr;
    if (day.SolarNoonHours) {
        // The noon hours are split into hour and minute, then passed as minutes since midnight;
        // hour 12, minute 30 gives 750.
        const astro::TruncatedTime noon = astro::TruncatedHoursMinutes(*day.SolarNoonHours);
        solarNoon = instants.Reading(noon.Hour * 60 + noon.Minute);
    }
    nlohmann::ordered_json document{
        {"date", IsoDate(day.Date)},
        {"place",
         {{"name", result.Place.Name},
          {"lat", result.Place.Latitude},
          {"lon", result.Place.Longitude},
          {"hemisphere", HemisphereLetter(result.Hemisphere)}}},
        {"zone",
         {{"name", result.Place.Zone.Name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(result.Place.Zone.Name)},
          {"offset", OffsetText(result.NoonOffset)}}},
        {"positions_at", instants.Reading(sky.Time.Hour * 60 + sky.Time.Minute)},
        {"sun",
         {{"rise", t.SunRise},
          {"set", t.SunSet},
          {"transit", t.SunTransit},
          {"civil_rise", t.CivilRise},
          {"civil_set", t.CivilSet},
          {"nautical_rise", t.NauticalRise},
          {"nautical_set", t.NauticalSet},
          {"astro_rise", t.AstroRise},
          {"astro_set", t.AstroSet},
          {"altitude", at.SunAltitude},
          {"azimuth", at.SunAzimuth},
          {"direction", at.SunDirection},
          {"rise_at", event(sun.SunRise)},
          {"set_at", event(sun.SunSet)},
          {"transit_at", solarNoon},
          {"civil_rise_at", event(sun.CivilRise)},
          {"civil_set_at", event(sun.CivilSet)},
          {"nautical_rise_at", event(sun.NauticalRise)},
          {"nautical_set_at", event(sun.NauticalSet)},
          {"astro_rise_at", event(sun.AstroRise)},
          {"astro_set_at", event(sun.AstroSet)},
          {"altitude_deg", sky.SunAltitudeDeg},
          {"azimuth_deg", sky.SunAzimuthDeg}}},
        {"moon",
         {{"rise", t.MoonRise},
          {"set", t.MoonSet},
          {"transit", t.MoonTransit},
          {"altitude", at.MoonAltitude},
          {"azimuth", at.MoonAzimuth},
          {"direction", at.MoonDirection},
          {"age", t.MoonAge},
          {"phase", t.MoonPhase},
          {"distance", t.MoonDistance},
          {"picture", day.MoonPicture},
          {"rise_at", moonEvent(day.Moon.Rise)},
          {"set_at", moonEvent(day.Moon.Set)},
          {"transit_at", moonEvent(day.Moon.Transit)},
          {"altitude_deg", sky.MoonAltitudeDeg},
          {"azimuth_deg", sky.MoonAzimuthDeg},
          {"age_days", day.MoonAgeDays},
          {"distance_km", std::round(day.MoonDistanceKm)},
          {"illumination", sky.MoonIlluminatedFraction}}},
        {"solunar",
         {{"major1", t.Periods.Major1},
          {"major2", t.Periods.Major2},
          {"minor1", t.Periods.Minor1},
          {"minor2", t.Periods.Minor2},
          {"major1_at", period(&solunar::SolunarPeriods::Major1)},
          {"major2_at", period(&solunar::SolunarPeriods::Major2)},
          {"minor1_at", period(&solunar::SolunarPeriods::Minor1)},
          {"minor2_at", period(&solunar::SolunarPeriods::Minor2)}}},
        {"tidal_range", {{"text", t.TidalRange}, {"gauge", GaugeOf(day)}}},
    };
    // With no tides the tide key is left out entirely, not set to null.
    if (result.Tide) document["tide"] = TideJson(*result.Tide);
    return document;
}

void WriteDayJson(const day::DayResult& result, std::ostream& out) { out << JsonText(DayJson(result)) << '\n'; }

void WriteDayText(const day::DayResult& result, std::ostream& out) {
    const DayTexts t = TextsOf(result.Day);
    const PositionTexts& at = t.Positions;
    // One buffer is reused by every snprintf below, including those in the row lambdas.
    char line[160];
    std::snprintf(line, sizeof line, "Solunar Information  %s  %s  (%s %s, %s, hemisphere %s)\n\n", t.Date.c_str(),
                  at.Time.c_str(), LatitudeTextOf(result.Place.Latitude).c_str(), LongitudeTextOf(result.Place.Longitude).c_str(),
                  DescribeTimeZone(result.NoonOffset).TimeZoneStatus.c_str(),
                  std::string(HemisphereLetter(result.Hemisphere)).c_str());
    out << line;
    const auto row = [&](const char* label, const std::string& a, const std::string& b, const std::string& c) {
        // After two spaces the columns are 10, 9 and 9 wide; trimming trailing spaces keeps rows
        // with empty cells, such as Civil, from ending in blanks.
        std::snprintf(line, sizeof line, "  %-10s %-9s %-9s %s", label, a.c_str(), b.c_str(), c.c_str());
        std::string text = line;
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    out << "Sun\n";
    row("", "Rise", "Set", "Transit");
    row("", t.SunRise, t.SunSet, t.SunTransit);
    row("Civil", t.CivilRise, t.CivilSet, "");
    row("Nautical", t.NauticalRise, t.NauticalSet, "");
    row("Astro", t.AstroRise, t.AstroSet, "");
    row("Altitude", at.SunAltitude, "Azimuth", at.SunAzimuth + "  " + at.SunDirection);
    out << "\nMoon\n";
    row("", "Rise", "Set", "Transit");
    row("", t.MoonRise, t.MoonSet, t.MoonTransit);
    row("Altitude", at.MoonAltitude, "Azimuth", at.MoonAzimuth + "  " + at.MoonDirection);
    out << "  " << t.MoonAge << ", " << t.MoonPhase << ", " << t.MoonDistance << ", picture " << result.Day.MoonPicture
        << "\n\n";
    const solunar::SolunarLengths& lengths = result.Lengths;
    // Lengths are stored in quarter and half hours: MajorQuarterHours 8 prints 120 min and
    // ShiftHalfHours -1 prints -30 min.
    std::snprintf(line, sizeof line, "Solunar periods  (major %d min, minor %d min, shift %+d min)\n",
                  15 * lengths.MajorQuarterHours, 15 * lengths.MinorQuarterHours, 30 * lengths.ShiftHalfHours);
    out << line;
    const auto periodRow = [&](const char* label, const std::string& first, const std::string& second) {
        // Two columns, the first 15 wide, trimmed in the same way as row.
        std::snprintf(line, sizeof line, "  %-10s %-15s %s", label, first.c_str(), second.c_str());
        std::string text = line;
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    periodRow("Major", t.Periods.Major1, t.Periods.Major2);
    periodRow("Minor", t.Periods.Minor1, t.Periods.Minor2);
    out << "\nTidal range  " << t.TidalRange << " (gauge " << GaugeOf(result.Day) << " of 28)\n";
    if (result.Tide) {
        out << "\nTides  " << result.Place.Name << ": " << result.Tide->WxtideDesc << '\n';
        // The heading row is written only when there are tide rows under it.
        if (!result.Tide->rows.empty()) periodRow("Time", TideHeadingText(result.Tide->Measure), "Type");
        for (const solunar::TideRow& tide : result.Tide->rows) {
            const TideRowTexts texts = TideRowTextsOf(tide);
            periodRow(texts.TimeLabel.c_str(), texts.HeightLabel, texts.TypeLabel);
        }
    }
    out << "\n**** Always above  - - - -  No Rise or Set  ____  Always below\n";
}

}  // namespace corvane::format
