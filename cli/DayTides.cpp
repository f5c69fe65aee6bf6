/*
 * Runs the external tide program as a child process and turns its answers into tide tables.
 * RunToEnd starts it with its standard streams on /dev/null and kills it past the timeout.
 * RunForAnswer gives each run a fresh temporary folder for its answer files, and FindTideProgram
 * locates the program. RunDayTides asks for one day. RunSpanTides asks for several days per run,
 * splits the answer by day, and reruns alone any day that could not be split out.
 */
#include "cli/DayTides.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "core/CompanionPrograms.h"
#include "core/InstallFolders.h"
#include "solunar/TideRun.h"

extern char** environ;

namespace corvane::cli {

namespace fs = std::filesystem;

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

// Starts the program with its arguments as a list, its standard streams on
// /dev/null, and waits up to the timeout; false when it could not start or
// was ended for taking too long.
bool RunToEnd(const std::string& program, const std::vector<std::string>& arguments) {
    // posix_spawn needs writable char pointers, so the program name and arguments are copied into
    // local strings that outlive the call. argv[0] is the program path, and the list ends with a
    // null pointer.
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The child's three standard streams open /dev/null, input read-only and the others
        // write-only. So the program cannot wait on input or write into this program's output.
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    }
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(solunar::kTideTimeoutMs);
    int status = 0;
    while (true) {
        // WNOHANG returns 0 while the child still runs. The child's exit status is not examined,
        // so any ending before the deadline counts as success.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0) return false;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    // On timeout the child is killed, then waited for without WNOHANG so that it is reaped before
    // returning.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

}  // namespace

std::string FindTideProgram() {
    const char* variable = std::getenv(kTideProgramVariable);
    return ResolveWxtideExecutable(kThisPlatform, ExecutableFolder(), variable ? variable : "", '/');
}

namespace {

// The answer's text of one run over `days` days from the query's date, in a
// private folder removed afterwards so that runs side by side do not read
// each other's answers; nothing when the program could not run or wrote
// nothing.
std::optional<std::string> RunForAnswer(const solunar::TideQuery& query, int days,
                                        const std::string& wxtideExecutable) {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    // If the system temporary path cannot be found, /tmp is used instead. mkdtemp replaces the six
    // X characters in place, so folder then names the created folder.
    std::string folder = ((error ? fs::path("/tmp") : temporary) / "corvane-tides-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return std::nullopt;
    const solunar::TideRunFiles files = solunar::TideRunFilesIn(folder);
    const bool ran =
        RunToEnd(TideProgramPath(wxtideExecutable), solunar::TideProgramArguments(query, files.textFile, days));
    // The answer files are read only after a run that ended in time. The folder is removed either
    // way, and a removal error is ignored rather than thrown.
    std::optional<std::string> text = ran ? solunar::ReadTideAnswerText(files) : std::nullopt;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return text;
}

}  // namespace

solunar::TideTable RunDayTides(const solunar::TideQuery& query, const std::string& wxtideExecutable) {
    // A non-empty status means the program is not run for this year; the table then carries that
    // status and no rows.
    if (std::string status = solunar::TideStatusWithoutRun(wxtideExecutable, query.Date.Year); !status.empty()) {
        return solunar::TideTable{std::move(status), {}, {}, false};
    }
    const std::optional<std::string> text = RunForAnswer(query, 1, wxtideExecutable);
    return text ? solunar::ReadTideTable(*text) : solunar::NoTideInformation();
}

std::vector<solunar::TideTable> RunSpanTides(const solunar::TideQuery& first, int days,
                                             const std::string& wxtideExecutable) {
    std::vector<solunar::TideTable> tables;
    // tideDaysLeft counts the days from the query date through 31 December of kLastTideYear
    // inclusive; a query on that date itself gives 1.
    const auto lastTideDay = LocalDate{solunar::kLastTideYear, 12, 31}.Days();
    while (static_cast<int>(tables.size()) < days) {
        solunar::TideQuery query = first;
        query.Date = first.Date.PlusDays(static_cast<int>(tables.size()));
        const long tideDaysLeft = (lastTideDay - query.Date.Days()).count() + 1;
        // A stretch is the fewest of the days still wanted, kMostTideRunDays, and the days left
        // before the last tide year ends, but at least 1. Example: five days from 29 December of
        // kLastTideYear, with a limit of at least 3, give a first stretch of 3. Every later day
        // falls past the end, so its stretch is 1 and it goes through RunDayTides alone.
        const int stretch = static_cast<int>(std::min<long>(
            {days - static_cast<long>(tables.size()), solunar::kMostTideRunDays, std::max(tideDaysLeft, 1L)}));
        if (stretch == 1 || !solunar::TideStatusWithoutRun(wxtideExecutable, query.Date.Year).empty()) {
            tables.push_back(RunDayTides(query, wxtideExecutable));
            continue;
        }
        const std::optional<std::string> text = RunForAnswer(query, stretch, wxtideExecutable);
        const auto answers = text ? solunar::SplitTideAnswer(*text, query.Date, stretch) : std::nullopt;
        for (int day = 0; day < stretch; ++day) {
            // A day missing from the split is asked for again in its own run, as is every day of
            // the stretch when the run or the split failed.
            const auto& answer = answers ? (*answers)[static_cast<std::size_t>(day)] : std::nullopt;
            solunar::TideQuery alone = query;
            alone.Date = query.Date.PlusDays(day);
            tables.push_back(answer ? solunar::ReadTideTable(*answer) : RunDayTides(alone, wxtideExecutable));
        }
    }
    return tables;
}

}  // namespace corvane::cli
