#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "tide/DatabaseLocation.h"
#include "tide/TideProgram.h"

// corvane-tide: tide and current events from harmonic constants, answering
// the tide program's command line.
int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const char* database = std::getenv(corvane::tide::kTideDatabaseVariable);
        std::error_code error;
        const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
        const auto world = corvane::tide::LocateWorldTideDatabase(
            error ? std::filesystem::path(argv[0]).parent_path() : executable.parent_path());
        return corvane::tide::RunTideProgram(arguments, database ? database : "", corvane::tide::kSystemTideFolder,
                                             std::cerr, world.value_or(std::filesystem::path()));
    } catch (const std::exception& error) {
        std::cerr << "corvane-tide: " << error.what() << '\n';
        return corvane::tide::kTideCannotPredict;
    }
}
