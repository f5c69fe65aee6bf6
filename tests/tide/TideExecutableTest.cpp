/*
 * Starts the built tide program as a separate process, as the main program does, and checks its
 * exit status and the first line of the file it writes. Success gives the station's header, and an
 * unknown name or an unreadable database gives an error line. A name made of shell commands must
 * leave no file behind.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tide/TideProgram.h"

namespace {

namespace fs = std::filesystem;

// The built program started the way the main program starts it: arguments
// as a list, no shell, the database named by the environment.
int RunProgram(std::vector<std::string> arguments, const std::string& database) {
    // argv[0] is the program's path. arguments is a copy, so the caller's list is unchanged.
    arguments.insert(arguments.begin(), CORVANE_TIDE_PROGRAM);
    std::vector<char*> argv;
    // argv points into the strings of arguments and variable, which must live until posix_spawn
    // returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string variable = "CORVANE_TIDE_DATABASE=" + database;
    // The child's environment holds only the database variable.
    char* envp[] = {variable.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, CORVANE_TIDE_PROGRAM, &quiet, nullptr, argv.data(), envp);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A death by signal maps to 1000 or more, apart from any exit status, which lies in 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    // Binary mode keeps the trailing '\r'. The callers' rfind(..., 0) == 0 is a prefix test.
    std::getline(in, line);
    return line;
}

TEST(TideExecutable, AnswersWithAFileAndAnExitStatus) {
    if (*CORVANE_TEST_TIDE_DATABASE == '\0') GTEST_SKIP() << "no harmonic database installed";
    const fs::path folder = fs::temp_directory_path() / ("corvane-tide-exe-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path output = folder / "WXTIDE32.INF";
    auto arguments = [&](const std::string& location) {
        return std::vector<std::string>{"-nowarn", "-gstart", "2031:07:04:01:00", "-tz", "-04:00", "-location",
                                        location, "-units", "m", "-text", "1", "-csv", "-textfile", output.string()};
    };

    EXPECT_EQ(RunProgram(arguments("Boston, Boston Harbor, Massachusetts"), CORVANE_TEST_TIDE_DATABASE),
              corvane::tide::kTideSuccess);
    EXPECT_EQ(FirstLine(output).rfind("Boston, Boston Harbor, Massachusetts,", 0), 0u);

    const std::string hostile = "x\"; touch " + (folder / "pwned").string() + "; echo \"";
    EXPECT_EQ(RunProgram(arguments(hostile), CORVANE_TEST_TIDE_DATABASE), corvane::tide::kTideUnknownStation);
    EXPECT_EQ(FirstLine(output).rfind("ERROR: no tide station is named", 0), 0u);
    EXPECT_FALSE(fs::exists(folder / "pwned"));

    EXPECT_EQ(RunProgram(arguments("Boston, Boston Harbor, Massachusetts"), (folder / "none.tcd").string()),
              corvane::tide::kTideNoDatabase);
    EXPECT_EQ(FirstLine(output).rfind("ERROR: the tide database", 0), 0u);
    fs::remove_all(folder);
}

}  // namespace
