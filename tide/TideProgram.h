#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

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
// The worldwide database, when the file exists, is searched after the
// other one.
int RunTideProgram(const std::vector<std::string>& arguments, const std::string& databaseVariable,
                   const std::filesystem::path& systemFolder, std::ostream& diagnostics,
                   const std::filesystem::path& worldDatabase = {});

}  // namespace corvane::tide
