#include "solunar/TideRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "core/CompanionPrograms.h"
#include "core/InstallFolders.h"
#include "solunar/TideDay.h"
#include "solunar/TideQuery.h"

extern char** environ;

namespace corvane::solunar {

namespace fs = std::filesystem;

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(5);

// Far beyond any answer; a larger file is cut there.
constexpr std::streamsize kLargestAnswer = 1 << 20;

enum class RunEnd { Finished, Failed, TimedOut, Stopped };

// The strings as the null-ended array of pointers that a start takes.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// This process's environment, with the levels file asked for only when one
// is given, so that an inherited value never sends the levels elsewhere.
std::vector<std::string> ProgramEnvironment(const fs::path& levelsFile) {
    const std::string prefix = std::string(kTideLevelsVariable) + "=";
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with(prefix)) entries.emplace_back(*entry);
    }
    if (!levelsFile.empty()) entries.push_back(prefix + levelsFile.string());
    return entries;
}

// Starts the program with its arguments as a list, its standard streams on
// /dev/null, in a process group of its own, and waits up to the limit.
RunEnd RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
                std::vector<std::string> environment, const TideRunLimit& limit) {
    std::vector<std::string> argumentList{program};
    argumentList.insert(argumentList.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argv = Pointers(argumentList);
    const std::vector<char*> envp = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    }
    // Its own group, so that ending it also ends whatever it started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return RunEnd::Failed;

    const auto deadline = std::chrono::steady_clock::now() + limit.timeout;
    RunEnd end = RunEnd::TimedOut;
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return RunEnd::Finished;
        if (done < 0) return RunEnd::Failed;
        if (limit.stop.stop_requested()) {
            end = RunEnd::Stopped;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return end;
}

std::optional<std::string> ReadSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(kLargestAnswer), '\0');
    in.read(text.data(), kLargestAnswer);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

enum class Levels { NotAsked, Asked };

// One run's answer over `days` days from the query's date: what the program
// wrote once it finished, whatever its exit status (it reports errors as an
// "ERROR" line); nothing when it could not run or did not finish.
struct RunAnswer {
    std::optional<std::string> text;
    std::optional<std::string> levels;
    RunEnd end = RunEnd::Failed;
};

RunAnswer RunForAnswer(const TideQuery& query, int days, const std::string& wxtideExecutable, Levels levels,
                       const TideRunLimit& limit) {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::string folder = ((error ? fs::path("/tmp") : temporary) / "corvane-tides-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return {};
    const fs::path textFile = fs::path(folder) / kTideFileName;
    const fs::path levelsFile = levels == Levels::Asked ? fs::path(folder) / kTideLevelsFileName : fs::path();
    RunAnswer answer;
    answer.end = RunToEnd(TideProgramPath(wxtideExecutable), TideProgramArguments(query, textFile, days),
                          ProgramEnvironment(levelsFile), limit);
    if (answer.end == RunEnd::Finished) {
        answer.text = ReadSmallFile(textFile);
        if (!levelsFile.empty()) answer.levels = ReadSmallFile(levelsFile);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return answer;
}

}  // namespace

std::string FindTideProgram() {
    const char* variable = std::getenv(kTideProgramVariable);
    return ResolveWxtideExecutable(kThisPlatform, ExecutableFolder(), variable ? variable : "", '/');
}

DayTidesRun RunDayTides(const std::string& station, const LocalDate& date, const ZoneInForce& zone,
                        const std::string& wxtideExecutable, const TideRunLimit& limit) {
    if (std::string status = TideStatusWithoutRun(wxtideExecutable, date.Year); !status.empty()) {
        return {{TideTable{std::move(status), {}, {}, false}, {}}, false};
    }
    const TideDayClock clock = TideDaysClockOf(date, 1, zone);
    const RunAnswer run = RunForAnswer({station, date, clock.RunOffset}, clock.RunDays, wxtideExecutable,
                                       Levels::Asked, limit);
    return {ReadTideAnswer(run.text, run.levels, date, zone), run.end == RunEnd::TimedOut};
}

SpanTides RunSpanTides(const std::string& station, const LocalDate& first, int days, const ZoneInForce& zone,
                       const std::string& wxtideExecutable) {
    SpanTides span;
    std::vector<TideTable>& tables = span.tables;
    const auto lastTideDay = LocalDate{kLastTideYear, 12, 31}.Days();
    // One run of `count` days from `date`, cut into its days; a day it cannot
    // give is asked for alone. A stalled program is asked once only: every
    // further run would wait as long.
    const auto ask = [&](const LocalDate& date, int count, const auto& askAlone) -> void {
        if (span.stalledFrom) {
            tables.insert(tables.end(), static_cast<std::size_t>(count), NoTideInformation());
            return;
        }
        if (std::string status = TideStatusWithoutRun(wxtideExecutable, date.Year); !status.empty()) {
            for (int day = 0; day < count; ++day) tables.push_back(TideTable{status, {}, {}, false});
            return;
        }
        const TideDayClock clock = TideDaysClockOf(date, count, zone);
        const RunAnswer run =
            RunForAnswer({station, date, clock.RunOffset}, clock.RunDays, wxtideExecutable, Levels::NotAsked, {});
        if (run.end == RunEnd::TimedOut) span.stalledFrom = date;
        if (count == 1) {
            tables.push_back(ReadTideAnswer(run.text, std::nullopt, date, zone).table);
            return;
        }
        const auto answers = run.text ? SplitTideAnswer(*run.text, date, count, clock, zone) : std::nullopt;
        for (int day = 0; day < count; ++day) {
            const auto& dayAnswer = answers ? (*answers)[static_cast<std::size_t>(day)] : std::nullopt;
            if (dayAnswer) {
                tables.push_back(ReadTideTable(*dayAnswer));
            } else {
                askAlone(date.PlusDays(day), 1, askAlone);
            }
        }
    };
    while (static_cast<int>(tables.size()) < days) {
        const LocalDate date = first.PlusDays(static_cast<int>(tables.size()));
        const long tideDaysLeft = (lastTideDay - date.Days()).count() + 1;
        int stretch = static_cast<int>(
            std::min<long>({days - static_cast<long>(tables.size()), kMostTideRunDays, std::max(tideDaysLeft, 1L)}));
        // A stretch with a 25-hour day may need a day more of events than the program gives.
        while (stretch > 1 && TideDaysClockOf(date, stretch, zone).RunDays > kMostTideRunDays) --stretch;
        ask(date, stretch, ask);
    }
    return span;
}

}  // namespace corvane::solunar
