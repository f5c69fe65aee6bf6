#pragma once

// The steps of one tide program run that do not depend on how the program is
// started (the window starts it without blocking, the command line waits):
// the files it answers in, clearing what an earlier run left, and reading
// the answer once the program has finished.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CivilTime.h"
#include "solunar/TideLevels.h"
#include "solunar/TideQuery.h"
#include "solunar/TideTable.h"

namespace corvane::solunar {

// A program that has not finished by then is ended and counts as no answer.
inline constexpr int kTideTimeoutMs = 15000;

struct TideRunFiles {
    std::filesystem::path textFile;    // kTideFileName
    std::filesystem::path levelsFile;  // kTideLevelsFileName
};

TideRunFiles TideRunFilesIn(const std::filesystem::path& writableFolder);

// Removes both files before a start, so that only this run's answer is read;
// false when one could not be removed.
bool RemoveTideOutput(const TideRunFiles& files);

// The text the program answered with, cut at a size far beyond any answer;
// nothing when it wrote no file.
std::optional<std::string> ReadTideAnswerText(const TideRunFiles& files);

// The most days one run is asked for (the tide program's -text limit).
inline constexpr int kMostTideRunDays = 31;

// A run over `days` days from `first` cut into the answers of one-day runs:
// the same first two lines, then the events from 01:00 of that day (the
// start time a run is given) to 01:00 of the next. The program writes times
// to the nearest minute, so an event shown at 01:00 may be the previous
// day's: both days are then left without a text (nullopt), to be asked for
// alone. Nothing at all when the answer is not a table of events placed in
// the span (an ERROR line, a date that cannot be read).
std::optional<std::vector<std::optional<std::string>>> SplitTideAnswer(std::string_view text, LocalDate first,
                                                                       int days);

struct TideAnswer {
    TideTable table;
    TideCurve curve;  // empty when the program wrote no levels
};

// The finished run's answer: kNoInformation when it wrote no file.
TideAnswer ReadTideAnswer(const TideRunFiles& files);

}  // namespace corvane::solunar
