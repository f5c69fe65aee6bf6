#pragma once

// The prediction settings file (*.prd): six comma-separated lines holding
// everything that shapes a prediction, so that a user can keep one set-up
// per place or activity and switch between them, and a seventh with the
// zone name when the clocks follow a named zone. Readers of the six lines
// never reach the seventh; lines 3 and 5 then hold the offset in force when
// the file was written.

#include <array>
#include <string>
#include <string_view>

#include "base/CivilTime.h"
#include "base/Result.h"
#include "core/SettingsModel.h"

namespace corvane::files {

struct PredictionSettings {
    // Line 1
    std::string CategoryType;
    std::array<std::string, 4> CategoryNames;  // best .. poor
    std::array<std::string, 4> ColorTexts;     // as in the file: " 255", with the leading space
    // Line 2; an empty phase setting leaves the stored one alone.
    std::array<std::string, 4> PhaseSettings;  // Full, Last, New, First
    std::string Hemisphere;                    // "N" or "S"
    std::string PhaseTiming;                   // "Y" or "N"
    // Line 3, as text
    std::string TimeZoneHrs;
    std::string TimeZoneMin;
    std::string TimeZoneSgn;
    // Line 4: title and the five headings
    std::array<std::string, 6> Headings;
    // Line 5
    int DayLightSaving = 0;
    double Longitude = 0;
    double Latitude = 0;
    std::string LocationDesc;
    std::string LocationAbbrev;
    // Line 6: major and minor period, activity time and lunitidal adjustment
    std::array<std::string, 4> Solunar;
    // Line 7, only for a named zone; without it lines 3 and 5 are the fixed offset.
    std::string ZoneName;
};

// What the writer takes from the settings and the main window's swatch
// colours (24-bit, red in the low byte); a named zone's offset for lines 3
// and 5 is the one in force at `writtenAt`.
PredictionSettings CollectPredictionSettings(const SettingsModel& settings, const std::array<int, 4>& swatchColors,
                                             Instant writtenAt);

// The file's text: UTF-8, every line ended by CR LF. A double quote in a
// text has no escape in the format and is written as a single quote.
std::string FormatPredictionSettings(const PredictionSettings& settings);

// Checks the whole text before anything is applied: six or seven lines, each with
// its number of fields, every value of its kind and within its range.
// Bytes that are not UTF-8 are read as Windows-1252. A refusal names the
// line at fault as its subject ("line 3"), none for the file as a whole.
Result<PredictionSettings> ParsePredictionSettings(std::string_view bytes);

// Stores every value and puts them in force.
void ApplyPredictionSettings(const PredictionSettings& file, SettingsModel& settings);

// Only names ending in "prd", in any case, are opened.
bool HasPredictionSettingsExtension(std::string_view fileName);

inline constexpr std::string_view kNotPredictionSettingsFile = "This is not a valid Prediction Setting File";

}  // namespace corvane::files
