/*
 * Writes a span of table days as JSON, CSV or aligned text, and picks the writer for a
 * TableFormat. The JSON form reuses the day command's object with the category moved up beside the
 * date. The CSV form takes its header from the first day's cell names and each row from
 * SpreadsheetRow. The text form lays out fixed-width columns with one snprintf format, and adds a
 * tides column only when some day has tides.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "base/CsvField.h"
#include "format/PlaceTexts.h"
#include "format/DayTexts.h"
#include "format/JsonText.h"
#include "format/SolunarTable.h"
#include "format/SpreadsheetRow.h"
#include "format/TideTexts.h"

namespace corvane::format {

namespace {

// The day command's object with the category after the date.
nlohmann::ordered_json TableDayJson(const day::TableDay& day) {
    const nlohmann::ordered_json fields = DayJson(day.Result);
    nlohmann::ordered_json object;
    // ordered_json keeps keys in insertion order, so putting the date and then the category first
    // places the category second. The loop skips "date" because it is already set.
    object["date"] = fields["date"];
    object["category"] = {{"digit", day.Category}, {"name", day.CategoryName}};
    for (const auto& [key, value] : fields.items()) {
        if (key != "date") object[key] = value;
    }
    return object;
}

// A named zone by its name (each row keeps its own offset), a fixed offset as the Time Zone window shows it.
std::string ZoneStatus(const ZoneChoice& zone) {
    // A named zone is shown by its name because each row keeps its own offset. A fixed offset uses
    // the status-bar text.
    return zone.IsNamed() ? zone.Name : DescribeTimeZone(zone.Fixed).TimeZoneStatus;
}

void CsvRow(const std::vector<std::string>& fields, std::ostream& out) {
    for (std::size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << CsvField(fields[i]);
    // Rows end with CRLF, as RFC 4180 lays down.
    out << "\r\n";
}

}  // namespace

void WriteTableJson(std::span<const day::TableDay> days, std::ostream& out) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const day::TableDay& day : days) array.push_back(TableDayJson(day));
    out << JsonText(array) << '\n';
}

void WriteTableCsv(std::span<const day::TableDay> days, const day::DaySettings& settings, std::ostream& out) {
    // Computed once for the whole span, so every row has the same columns as the header.
    const std::optional<std::size_t> tideGroups = TideGroupsOf(days);
    bool header = true;
    for (const day::TableDay& day : days) {
        const std::vector<NamedCell> cells = SpreadsheetRow(day, settings.Settings.Place.Name, tideGroups);
        std::vector<std::string> row;
        // The header comes from the first day's names. With no days, nothing is written, not even
        // the header.
        if (header) {
            for (const NamedCell& cell : cells) row.push_back(cell.Name);
            CsvRow(row, out);
            row.clear();
            header = false;
        }
        for (const NamedCell& cell : cells) row.push_back(cell.Value);
        CsvRow(row, out);
    }
}

void WriteTableText(std::span<const day::TableDay> days, const day::DaySettings& settings, std::ostream& out) {
    const UserSettings& user = settings.Settings;
    out << user.Place.Name << "  (" << LatitudeTextOf(user.Place.Latitude) << ' ' << LongitudeTextOf(user.Place.Longitude)
        << ", " << ZoneStatus(user.Place.Zone) << ", " << user.CategoryType << ")\n\n";
    // The tides column appears only when at least one day has a tide table.
    const bool withTides = std::any_of(days.begin(), days.end(), [](const day::TableDay& day) { return day.Result.Tide; });
    // snprintf cuts off any formatted row longer than 319 characters.
    char line[320];
    const auto row = [&](const std::array<std::string, 20>& f, const std::string& tides) {
        std::snprintf(line, sizeof line,
                      "%-10s %-9s  %-6s%-6s%-6s  %-6s%-6s%-6s%-6s%-6s%-6s  %-8s%-8s%-8s  %-16s%-12s  "
                      "%-15s %-15s %-15s %-15s",
                      f[0].c_str(), f[1].c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(), f[5].c_str(),
                      f[6].c_str(), f[7].c_str(), f[8].c_str(), f[9].c_str(), f[10].c_str(), f[11].c_str(),
                      f[12].c_str(), f[13].c_str(), f[14].c_str(), f[15].c_str(), f[16].c_str(), f[17].c_str(),
                      f[18].c_str(), f[19].c_str());
        std::string text = line;
        if (withTides) text += ' ' + tides;
        // Trailing blanks are trimmed, so empty final columns leave no padding at the end of the
        // line.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    // The first heading row groups the columns under Sun, Civil, Naut, Astro, Moon, Major and
    // Minor, and passes no tides text. The second row names each column.
    row({"", "", "Sun", "", "", "Civil", "", "Naut", "", "Astro", "", "Moon", "", "", "", "", "Major", "", "Minor",
         ""},
        "");
    row({"Date", "Category", "Rise", "Set", "Trans", "Rise", "Set", "Rise", "Set", "Rise", "Set", "Rise", "Set",
         "Transit", "Phase", "Age", "1", "2", "1", "2"},
        "Tides");
    for (const day::TableDay& day : days) {
        const DayTexts t = TextsOf(day.Result.Day);
        row({IsoDate(day.Result.Day.Date), std::to_string(day.Category) + " " + day.CategoryName, t.SunRise,
             t.SunSet, t.SunTransit, t.CivilRise, t.CivilSet, t.NauticalRise, t.NauticalSet, t.AstroRise, t.AstroSet,
             t.MoonRise, t.MoonSet, t.MoonTransit, t.MoonPhase, t.MoonAge, t.Periods.Major1, t.Periods.Major2,
             t.Periods.Minor1, t.Periods.Minor2},
            day.Result.Tide ? TideLine(*day.Result.Tide) : "");
    }
    // A key to the placeholder codes that appear in the time columns.
    out << "\n**** Always above  - - - -  No Rise or Set  ____  Always below\n";
}

void WriteTable(TableFormat format, std::span<const day::TableDay> days, const day::DaySettings& settings, Instant created,
                std::ostream& out) {
    switch (format) {
        case TableFormat::Text: return WriteTableText(days, settings, out);
        case TableFormat::Csv: return WriteTableCsv(days, settings, out);
        case TableFormat::Json: return WriteTableJson(days, out);
        case TableFormat::Ics: return WriteTableIcs(days, settings, created, out);
    }
}

}  // namespace corvane::format
