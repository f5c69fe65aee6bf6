#pragma once

// The month's predictions as the prediction/log file and the printed sheet
// lay them out: one block per day with its category, and in the log file a
// ruled table under the five report headings for the user to fill in.

#include <array>
#include <string>
#include <vector>

#include "core/MonthPrediction.h"
#include "core/SettingsModel.h"

namespace corvane::files {

struct PredictionSheet {
    std::string MonthName;  // "March"
    int Year = 0;
    int DaysInMonth = 0;
    int FirstWeekday = 1;  // Sunday = 1 .. Saturday = 7
    // Per slot: phase name, " ", two-digit day and timing mark; " " for an empty slot.
    std::array<std::string, 5> PhaseItems;
    DayRatings Ratings;  // by day of the month
    std::array<std::string, 4> CategoryNames;  // best .. poor
    bool SpecialCategoryType = false;          // then no day gets a category text
    std::string TimeZoneDesc;                  // "[GMT +10:00] "
    std::string TitleLine;                     // empty leaves the title lines out
    std::array<std::string, 5> Headings;       // headings 1..5
};

// The sheet of the month on show, with the settings the printed
// predictions read.
PredictionSheet PredictionSheetOf(const SettingsModel& settings, const MonthPrediction& month);

// The month with the store's settings, as the calendar shows it after start-up.
PredictionSheet StoredMonthSheet(const SettingsModel& settings, int year, int month);

// The prediction/log file: UTF-8, every line ended by CR LF.
std::string FormatPredictionLog(const PredictionSheet& sheet);

// The printed sheet, one entry a line.
std::vector<std::string> PrintedSheetLines(const PredictionSheet& sheet);

// The save dialogs' preset names: "2006_03_MAR.Fishing.Sydney, Australia.txt"
// and "Fishing.Sydney, Australia.prd".
std::string LogFilePresetName(const SettingsModel& settings, const std::string& monthName, int year);
std::string SettingsFilePresetName(const SettingsModel& settings);

}  // namespace corvane::files
