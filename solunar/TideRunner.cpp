#include "solunar/TideRunner.h"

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
#include "solunar/TideDay.h"
#include "solunar/TideRun.h"

extern char** environ;

namespace corvane::solunar {

namespace fs = std::filesystem;

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

enum class RunEnd { Finished, Failed, TimedOut };

// Starts the program with its arguments as a list, its standard streams on
// /dev/null, in a process group of its own, and waits up to the timeout.
RunEnd RunToEnd(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    }
    // Its own group, so that a time-out also ends whatever it started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return RunEnd::Failed;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(solunar::kTideTimeoutMs);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return RunEnd::Finished;
        if (done < 0) return RunEnd::Failed;
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return RunEnd::TimedOut;
}

}  // namespace

std::string FindTideProgram() {
    const char* variable = std::getenv(kTideProgramVariable);
    return ResolveWxtideExecutable(kThisPlatform, ExecutableFolder(), variable ? variable : "", '/');
}

namespace {

// One run's answer over `days` days from the query's date, read in a private
// folder removed afterwards so that runs side by side do not read each
// other's answers; no text when the program could not run or wrote nothing.
struct RunAnswer {
    std::optional<std::string> text;
    bool timedOut = false;
};

RunAnswer RunForAnswer(const solunar::TideQuery& query, int days, const std::string& wxtideExecutable) {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::string folder = ((error ? fs::path("/tmp") : temporary) / "corvane-tides-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return {};
    const solunar::TideRunFiles files = solunar::TideRunFilesIn(folder);
    const RunEnd end =
        RunToEnd(TideProgramPath(wxtideExecutable), solunar::TideProgramArguments(query, files.textFile, days));
    RunAnswer answer{end == RunEnd::Finished ? solunar::ReadTideAnswerText(files) : std::nullopt,
                     end == RunEnd::TimedOut};
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return answer;
}

}  // namespace

SpanTides RunSpanTides(const std::string& station, const LocalDate& first, int days, const ZoneInForce& zone,
                       const std::string& wxtideExecutable) {
    SpanTides span;
    std::vector<solunar::TideTable>& tables = span.tables;
    const auto lastTideDay = LocalDate{solunar::kLastTideYear, 12, 31}.Days();
    // One run of `count` days from `date`, cut into its days; a day it cannot
    // give is asked for alone. A stalled program is asked once only: every
    // further run would wait as long.
    const auto ask = [&](const LocalDate& date, int count, const auto& askAlone) -> void {
        if (span.stalledFrom) {
            tables.insert(tables.end(), static_cast<std::size_t>(count), solunar::NoTideInformation());
            return;
        }
        if (std::string status = solunar::TideStatusWithoutRun(wxtideExecutable, date.Year); !status.empty()) {
            for (int day = 0; day < count; ++day) {
                tables.push_back(solunar::TideTable{status, {}, {}, false});
            }
            return;
        }
        const solunar::TideDayClock clock = solunar::TideDaysClockOf(date, count, zone);
        const RunAnswer answer = RunForAnswer({station, date, clock.RunOffset}, clock.RunDays, wxtideExecutable);
        if (answer.timedOut) span.stalledFrom = date;
        const auto answers =
            answer.text ? solunar::SplitTideAnswer(*answer.text, date, count, clock, zone) : std::nullopt;
        for (int day = 0; day < count; ++day) {
            const auto& dayAnswer = answers ? (*answers)[static_cast<std::size_t>(day)] : std::nullopt;
            if (dayAnswer) {
                tables.push_back(solunar::ReadTideTable(*dayAnswer));
            } else if (count > 1) {
                askAlone(date.PlusDays(day), 1, askAlone);
            } else {
                // An ERROR line, or no answer: shown as the window shows it.
                tables.push_back(answer.text ? solunar::ReadTideTable(*answer.text) : solunar::NoTideInformation());
            }
        }
    };
    while (static_cast<int>(tables.size()) < days) {
        const LocalDate date = first.PlusDays(static_cast<int>(tables.size()));
        const long tideDaysLeft = (lastTideDay - date.Days()).count() + 1;
        int stretch = static_cast<int>(std::min<long>(
            {days - static_cast<long>(tables.size()), solunar::kMostTideRunDays, std::max(tideDaysLeft, 1L)}));
        // A stretch with a 25-hour day may need a day more of events than the program gives.
        while (stretch > 1 && solunar::TideDaysClockOf(date, stretch, zone).RunDays > solunar::kMostTideRunDays) {
            --stretch;
        }
        ask(date, stretch, ask);
    }
    return span;
}

DayTidesRun RunDayTides(const std::string& station, const LocalDate& date, const ZoneInForce& zone,
                        const std::string& wxtideExecutable) {
    SpanTides span = RunSpanTides(station, date, 1, zone, wxtideExecutable);
    return {std::move(span.tables.front()), span.stalledFrom.has_value()};
}

}  // namespace corvane::solunar
