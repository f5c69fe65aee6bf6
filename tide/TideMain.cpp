/*
 * Entry point of corvane-tide. It answers --help and --version itself; otherwise it gathers what
 * RunTideProgram needs from the environment and the executable's location: the database override,
 * the levels file, the world database and the memory files. The memory files are used only when a
 * writable folder exists or can be made. The found-stations memory also needs the program file's
 * own stat identity. Any exception that escapes becomes a message on stderr and the cannot-predict
 * status.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "core/CompanionPrograms.h"
#include "core/InstallFolders.h"
#include "core/ProgramInformation.h"
#include "tide/CheckedDatabases.h"
#include "tide/FoundStations.h"
#include "tide/DatabaseLocation.h"
#include "tide/TideProgram.h"

namespace {

// Two dashes: the tide program's own options all have one.
constexpr const char* kUsage =
    "usage: corvane-tide -gstart YYYY:MM:DD:HH:MM -tz +HH:MM -location NAME -textfile FILE\n"
    "                    [-units m|ft] [-text DAYS] [-nowarn] [-csv]\n"
    "       corvane-tide --help | --version\n"
    "\n"
    "Writes the high and low waters of a tide station, or the maximum flood, maximum\n"
    "ebb and slack water of a current station, from the start time on into FILE.\n"
    "The main program runs it for the day shown; it can also be run by hand. On an\n"
    "error FILE holds a line starting with ERROR and the exit status is not 0.\n"
    "\n"
    "Options:\n"
    "  -gstart YYYY:MM:DD:HH:MM  the start, as a clock time in the zone of -tz\n"
    "  -tz +HH:MM                the zone of the start and of the times written, east\n"
    "                            of UTC positive, daylight saving included\n"
    "  -location NAME            the station's full name, as in the station list\n"
    "  -textfile FILE            the file to write\n"
    "  -units m|ft               heights in metres (the default) or feet\n"
    "  -text DAYS                how many days of events to write, 1..31 (default 1)\n"
    "  -nowarn, -csv             accepted for compatibility: FILE is always comma-separated\n"
    "  --help                    print this text and exit\n"
    "  --version                 print the program's version and exit\n"
    "\n"
    "Environment:\n"
    "  CORVANE_TIDE_DATABASE     a harmonic constants database file to read instead of\n"
    "                            the installed one\n"
    "  CORVANE_TIDE_LEVELS_FILE  the levels file: also write the levels (or current\n"
    "                            speeds) every 10 minutes from the start day's midnight\n"
    "                            through the days of -text to this file, as the lines\n"
    "                            \"Minutes,Height (m)\", \"0,1.23\" ... \"1440,0.87\"\n";

// The per-user data folder the other programs write to when the installed
// data folder is read-only (as Qt finds it: XDG_DATA_HOME, else
// ~/.local/share); empty without either.
std::filesystem::path UserDataFolder() {
    // XDG_DATA_HOME is used only when it is absolute; a relative or unset value falls through to
    // HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / "Corvane";
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / "Corvane";
    }
    return {};
}

// Where the program keeps its memories (tide/CheckedDatabases.h,
// tide/FoundStations.h); empty when there is no folder to keep them in.
std::filesystem::path MemoryFolder(const std::filesystem::path& executableFolder) {
    // The error_code overloads keep a missing or uncreatable folder from throwing. An existing
    // directory is used as is, otherwise it is created with its parents. On failure the result is
    // empty, so no memory files are used at all.
    const std::filesystem::path folder = corvane::ResolveInstallFolders(executableFolder, UserDataFolder()).writableFolder;
    std::error_code error;
    if (folder.empty() || (!std::filesystem::is_directory(folder, error) &&
                           !std::filesystem::create_directories(folder, error))) {
        return {};
    }
    return folder;
}

}  // namespace

// corvane-tide: tide and current events from harmonic constants, answering
// the tide program's command line.
int main(int argc, char** argv) {
    try {
        // argv[0] is left out, since RunTideProgram takes the arguments without the program name.
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        // When an information option was answered, its status is returned at once and nothing else
        // is read.
        if (const auto answered = corvane::AnswerInformationOption(arguments, "corvane-tide", kUsage, std::cout)) {
            return *answered;
        }
        const char* database = std::getenv(corvane::tide::kTideDatabaseVariable);
        const char* levels = std::getenv(corvane::kTideLevelsVariable);
        std::error_code error;
        // /proc/self/exe names the executable's real file even when it was started through a link
        // or the PATH. When that file cannot be read, the folder part of argv[0] is used instead,
        // which may be relative or empty.
        const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path executableFolder =
            error ? std::filesystem::path(argv[0]).parent_path() : executable.parent_path();
        corvane::tide::TideProgramExtras extras;
        // A world database that cannot be located becomes an empty path, which RunTideProgram
        // skips.
        extras.worldDatabase =
            corvane::tide::LocateWorldTideDatabase(executableFolder).value_or(std::filesystem::path());
        extras.levelsFile = levels ? levels : "";
        if (const std::filesystem::path memories = MemoryFolder(executableFolder); !memories.empty()) {
            extras.checkedDatabases = memories / corvane::tide::kCheckedDatabasesFileName;
            // Answers are only as good as the program that found them.
            struct stat program {};
            // Remembered answers are keyed by the program file's identity, so the found-stations
            // memory is enabled only when that file can be stat'ed. The checked-databases memory
            // does not depend on it.
            if (::stat("/proc/self/exe", &program) == 0) {
                extras.foundStations = memories / corvane::tide::kFoundStationsFileName;
                extras.program = corvane::tide::IdentityOf(program);
            }
        }
        // An unset database variable is passed on as "".
        return corvane::tide::RunTideProgram(arguments, database ? database : "", corvane::tide::kSystemTideFolder,
                                             std::cerr, extras);
    } catch (const std::exception& error) {
        std::cerr << "corvane-tide: " << error.what() << '\n';
        // This path writes no ERROR line into the -textfile file; only stderr gets the message.
        return corvane::tide::kTideCannotPredict;
    }
}
