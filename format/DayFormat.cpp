#include "format/DayFormat.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/SharedState.h"

namespace corvane::format {

std::string IsoDate(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}

namespace {

nlohmann::ordered_json TideJson(const solunar::TideTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const solunar::TideRow& row : table.rows) {
        rows.push_back({{"time", row.TimeLabel}, {"height", row.HeightLabel}, {"type", row.TypeLabel}});
    }
    return {{"desc", table.WxtideDesc}, {"heading", table.HeightORCurrent}, {"rows", rows}};
}

}  // namespace

void WriteDayJson(const DayResult& day, std::ostream& out) {
    const solunar::SunMoonInformation& info = day.Info;
    const solunar::SolunarPeriods& periods = day.Periods;
    nlohmann::ordered_json document{
        {"date", IsoDate(day.Date)},
        {"sun",
         {{"rise", info.SunRiseTxt},
          {"set", info.SunSetTxt},
          {"transit", info.SunTransitTxt},
          {"civil_rise", info.SunRiseCivilTxt},
          {"civil_set", info.SunSetCivilTxt},
          {"nautical_rise", info.SunRiseNautTxt},
          {"nautical_set", info.SunSetNautTxt},
          {"astro_rise", info.SunRiseAstroTxt},
          {"astro_set", info.SunSetAstroTxt},
          {"altitude", info.Live.AltitudTxt},
          {"azimuth", info.Live.AzimthTxt},
          {"direction", info.Live.SunAziDirTxt}}},
        {"moon",
         {{"rise", info.MoonRiseTxt},
          {"set", info.MoonSetTxt},
          {"transit", info.MoonTransitTxt},
          {"altitude", info.Live.MoonAltTxt},
          {"azimuth", info.Live.MoonAziTxt},
          {"direction", info.Live.MoonAziDirTxt},
          {"age", info.MoonAgeTxt},
          {"phase", info.MoonDescTxt},
          {"distance", info.MoonDistTxt},
          {"picture", info.MoonPhasePicture}}},
        {"solunar",
         {{"major1", periods.MajorTime1},
          {"major2", periods.MajorTime2},
          {"minor1", periods.MinorTime1},
          {"minor2", periods.MinorTime2}}},
        {"tidal_range", {{"text", day.TidalRange.TideRangeText}, {"gauge", day.TidalRange.Gauge}}},
    };
    if (day.Tide) document["tide"] = TideJson(*day.Tide);
    out << document.dump() << '\n';
}

void WriteDayText(const DayResult& day, std::ostream& out) {
    const solunar::SunMoonInformation& info = day.Info;
    const solunar::SolunarPeriods& periods = day.Periods;
    char line[160];
    std::snprintf(line, sizeof line, "Solunar Information  %s  %s  (%s %s, %s, hemisphere %s)\n\n",
                  info.SelectTxt.c_str(), info.Live.TimeTxt.c_str(), LatitudeTextOf(day.Latitude).c_str(),
                  LongitudeTextOf(day.Longitude).c_str(), DescribeTimeZone(day.Zone).TimeZoneStatus.c_str(),
                  std::string(HemisphereLetter(day.Hemisphere)).c_str());
    out << line;
    const auto row = [&](const char* label, const std::string& a, const std::string& b, const std::string& c) {
        std::snprintf(line, sizeof line, "  %-10s %-9s %-9s %s", label, a.c_str(), b.c_str(), c.c_str());
        std::string text = line;
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    out << "Sun\n";
    row("", "Rise", "Set", "Transit");
    row("", info.SunRiseTxt, info.SunSetTxt, info.SunTransitTxt);
    row("Civil", info.SunRiseCivilTxt, info.SunSetCivilTxt, "");
    row("Nautical", info.SunRiseNautTxt, info.SunSetNautTxt, "");
    row("Astro", info.SunRiseAstroTxt, info.SunSetAstroTxt, "");
    row("Altitude", info.Live.AltitudTxt, "Azimuth", info.Live.AzimthTxt + "  " + info.Live.SunAziDirTxt);
    out << "\nMoon\n";
    row("", "Rise", "Set", "Transit");
    row("", info.MoonRiseTxt, info.MoonSetTxt, info.MoonTransitTxt);
    row("Altitude", info.Live.MoonAltTxt, "Azimuth", info.Live.MoonAziTxt + "  " + info.Live.MoonAziDirTxt);
    out << "  " << info.MoonAgeTxt << ", " << info.MoonDescTxt << ", " << info.MoonDistTxt << ", picture "
        << info.MoonPhasePicture << "\n\n";
    const solunar::SolunarLengths& lengths = day.Lengths;
    std::snprintf(line, sizeof line, "Solunar periods  (major %d min, minor %d min, shift %+d min)\n",
                  15 * lengths.MajorScroll, 15 * lengths.MinorScroll, 30 * lengths.ActivitySlider);
    out << line;
    const auto periodRow = [&](const char* label, const std::string& first, const std::string& second) {
        std::snprintf(line, sizeof line, "  %-10s %-15s %s", label, first.c_str(), second.c_str());
        std::string text = line;
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    periodRow("Major", periods.MajorTime1, periods.MajorTime2);
    periodRow("Minor", periods.MinorTime1, periods.MinorTime2);
    out << "\nTidal range  " << day.TidalRange.TideRangeText << " (gauge " << day.TidalRange.Gauge << " of 28)\n";
    if (day.Tide) {
        out << "\nTides  " << day.LocationDesc << ": " << day.Tide->WxtideDesc << '\n';
        if (!day.Tide->rows.empty()) periodRow("Time", day.Tide->HeightORCurrent, "Type");
        for (const solunar::TideRow& tide : day.Tide->rows) {
            periodRow(tide.TimeLabel.c_str(), tide.HeightLabel, tide.TypeLabel);
        }
    }
    out << "\n**** Always above  - - - -  No Rise or Set  ____  Always below\n";
}

}  // namespace corvane::format
