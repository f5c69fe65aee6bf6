#include <cstdlib>
#include <exception>
#include <iostream>

#include "core/CompanionPrograms.h"
#include "tide/DatabaseLocation.h"
#include "tide/TideProgram.h"

// corvane-tide: tide and current events from harmonic constants, answering
// the tide program's command line.
int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const char* database = std::getenv(corvane::tide::kTideDatabaseVariable);
        const char* levels = std::getenv(corvane::kTideLevelsVariable);
        return corvane::tide::RunTideProgram(arguments, database ? database : "", corvane::tide::kSystemTideFolder,
                                             std::cerr, levels ? levels : "");
    } catch (const std::exception& error) {
        std::cerr << "corvane-tide: " << error.what() << '\n';
        return corvane::tide::kTideCannotPredict;
    }
}
