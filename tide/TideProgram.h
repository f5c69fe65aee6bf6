#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tide/CheckedDatabases.h"

namespace corvane::tide {

// Exit statuses of the tide program.
enum TideExitStatus : int {
    kTideSuccess = 0,
    kTideBadArguments = 2,
    kTideNoDatabase = 3,
    kTideUnknownStation = 4,
    kTideCannotPredict = 5,
    kTideCannotWrite = 6,
};

// Runs the tide program on its arguments (without the program name): writes
// the events or an "ERROR" line into the -textfile file and returns the exit
// status. databaseVariable is the value of the database environment
// variable ("" when unset); diagnostics receives the same error in words.
// Files beside the main database and the answer, both optional.
struct TideProgramExtras {
    // Searched after the main database, when the file exists.
    std::filesystem::path worldDatabase;
    // The day's levels at 10-minute steps (tide/DayLevels.h); failing to
    // write them does not fail the run.
    std::filesystem::path levelsFile;
    // The memory of databases already read through (tide/CheckedDatabases.h);
    // empty, every database is read through on every run.
    std::filesystem::path checkedDatabases;
    // The memory of which database and record answered a name
    // (tide/FoundStations.h), valid for this program file only; empty, every
    // name is searched for.
    std::filesystem::path foundStations;
    FileIdentity program;
};
int RunTideProgram(const std::vector<std::string>& arguments, const std::string& databaseVariable,
                   const std::filesystem::path& systemFolder, std::ostream& diagnostics,
                   const TideProgramExtras& extras = {});

}  // namespace corvane::tide
