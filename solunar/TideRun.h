#pragma once

// The steps of one tide program run that do not depend on how the program is
// started (the window starts it without blocking, the command line waits):
// the files it answers in, clearing what an earlier run left, and reading
// the answer once the program has finished.

#include <filesystem>
#include <string>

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

struct TideAnswer {
    TideTable table;
    TideCurve curve;  // empty when the program wrote no levels
};

// The finished run's answer: kNoInformation when it wrote no file.
TideAnswer ReadTideAnswer(const TideRunFiles& files);

}  // namespace corvane::solunar
