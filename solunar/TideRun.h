#pragma once

// The steps of one tide program run that do not depend on how the program is
// started (the window starts it without blocking, the command line waits):
// the files it answers in, clearing what an earlier run left, and reading
// the answer once the program has finished.

#include <filesystem>
#include <optional>
#include <string>

#include "core/ZoneInForce.h"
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

struct TideAnswer {
    TideTable table;
    TideCurve curve;  // empty when the program wrote no levels
};

// The finished run's answer for `date`, asked as TideDayClockOf(date, 1,
// zone) says: the day's events and levels from its midnight to the next,
// the events on the clock of their instants (see SplitTideAnswer), the
// levels in real minutes with the day's clock changes; kNoInformation when
// it wrote no file.
TideAnswer ReadTideAnswer(const TideRunFiles& files, const LocalDate& date, const ZoneInForce& zone);

}  // namespace corvane::solunar
