/*
 * Prepares and writes a month's prediction. HeadingOf gathers the month's zone offset and category
 * settings, and CategoryDigits turns the per-day ratings into one character each. The two writers
 * print the month as single-line JSON, or as a text page with the phases, a six-week calendar grid
 * and a legend. The grid and the JSON arrays use 42 one-based cells, seven columns by six rows,
 * with the days placed from FirstWeekday. When the category type is fixed, the text grid shows
 * each day's grey byte in hex instead of a category digit.
 */
#include "format/MonthFormat.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/CalendarDate.h"
#include "format/PlaceTexts.h"
#include "format/JsonText.h"
#include "format/PhaseTexts.h"

namespace corvane::format {

MonthHeading HeadingOf(const UserSettings& settings, const MonthRequest& request) {
    // The offset is the one ZoneInForce gives for the requested year and month as a whole, not for
    // any one day.
    return {ZoneInForce(request.Zone).OffsetForMonth(request.Year, request.Month), request.Timing, settings.CategoryType, settings.CategoryNames, request.FixedCategoryType};
}

std::string CategoryDigits(const MonthPrediction& month) {
    std::string digits;
    // Ratings are indexed from 1 with one character per day, so a 30-day month gives 30
    // characters.
    for (int g = 1; g <= month.DaysInMonth; ++g) digits += CategoryDigit(month.Ratings[static_cast<std::size_t>(g)]);
    return digits;
}

void WriteMonthJson(const MonthPrediction& month, std::ostream& out) {
    nlohmann::ordered_json phases = nlohmann::ordered_json::array();
    for (const std::optional<MonthPhase>& phase : month.Phases.Slots) {
        if (phase) {
            phases.push_back({{"name", MonthPhaseName(*phase)},
                              {"day", phase->local.Day},
                              {"time", PhaseTimeText(*phase)},
                              {"mark", TimingMark(phase->shift)}});
        } else {
            // An empty slot still takes a place with blank values, so the array keeps one entry
            // per slot and its positions follow the slot order.
            phases.push_back({{"name", ""}, {"day", 0}, {"time", ""}, {"mark", ""}});
        }
    }
    nlohmann::ordered_json ages = nlohmann::ordered_json::array();
    nlohmann::ordered_json greys = nlohmann::ordered_json::array();
    // Cells 1..42 cover six weeks of seven days. A cell without a value becomes null, so both
    // arrays stay 42 long.
    for (std::size_t c = 1; c <= 42; ++c) {
        const auto& age = month.Cells.DayMoonAge[c];
        const auto& grey = month.Cells.GreyByte[c];
        ages.push_back(age ? nlohmann::ordered_json(*age) : nlohmann::ordered_json(nullptr));
        greys.push_back(grey ? nlohmann::ordered_json(*grey) : nlohmann::ordered_json(nullptr));
    }
    const nlohmann::ordered_json document{
        {"year", month.Year},         {"month", month.Month},         {"days", month.DaysInMonth},
        {"first_weekday", month.FirstWeekday}, {"phases", phases}, {"categories", CategoryDigits(month)},
        {"moon_ages", ages},          {"greys", greys},
    };
    out << JsonText(document) << '\n';
}

void WriteMonthText(const MonthPrediction& month, const MonthHeading& heading, std::ostream& out) {
    char line[128];
    out << kMonthNames[static_cast<std::size_t>(month.Month - 1)] << ' ' << month.Year << "  ("
        << DescribeTimeZone(heading.Zone).TimeZoneStatus << ", phase timing " << PhaseTimingLetter(heading.Timing) << ", "
        << heading.CategoryType << ")\n\n";
    for (const std::optional<MonthPhase>& phase : month.Phases.Slots) {
        if (!phase) continue;
        std::snprintf(line, sizeof line, "  %-22s %2d  %s %s\n", MonthPhaseName(*phase).c_str(), phase->local.Day,
                      PhaseTimeText(*phase).c_str(), std::string(TimingMark(phase->shift)).c_str());
        out << line;
    }
    out << "\n   Sun    Mon    Tue    Wed    Thu    Fri    Sat\n";
    for (std::size_t row = 0; row < 6; ++row) {
        std::string text;
        for (std::size_t column = 0; column < 7; ++column) {
            const std::size_t cell = row * 7 + column + 1;
            // Cells are numbered from 1: with FirstWeekday 3, cell 3 is day 1 and cells 1 and 2
            // stay blank.
            const int day = static_cast<int>(cell) - month.FirstWeekday + 1;
            if (day < 1 || day > month.DaysInMonth) {
                // Seven spaces match the width of a filled cell, "  %2d %02X" or "  %2d %c ".
                text += "       ";
            } else if (heading.FixedCategoryType) {
                // A cell with no grey byte prints as 00.
                std::snprintf(line, sizeof line, "  %2d %02X", day, month.Cells.GreyByte[cell].value_or(0));
                text += line;
            } else {
                std::snprintf(line, sizeof line, "  %2d %c ", day,
                              CategoryDigit(month.Ratings[static_cast<std::size_t>(day)]));
                text += line;
            }
        }
        // A row that is all padding, such as a sixth week the month never reaches, is left out.
        if (text.find_first_not_of(' ') != std::string::npos) out << text << '\n';
    }
    out << '\n';
    // The legend matches the grid above: the grey-level key with the moon's age on the 1st, or the
    // four category names numbered 1 to 4.
    if (heading.FixedCategoryType) {
        out << "Grey level of each day (hex, 00 black .. FF white); moon age on the 1st: "
            << month.MoonAgeAtMonthStart << "\n";
    } else {
        out << "Categories:";
        for (std::size_t k = 0; k < 4; ++k) out << "  " << k + 1 << ' ' << heading.CategoryNames[k];
        out << '\n';
    }
}

}  // namespace corvane::format
