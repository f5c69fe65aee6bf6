// The command line's writers and its settings store on a bad day: a full
// disk, targets that are not regular files, a store that cannot be written.
// Each case runs the real program in a child shell, as a user would.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/SettingKeys.h"
#include "report/ReportTemplate.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFolder.h"

using namespace corvane;
using corvane::testing_support::CliRun;

namespace {

namespace fs = std::filesystem;

// Reads a file whole in binary, so content is compared byte for byte. A file that cannot be opened
// reads as empty.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts a folder's entries without recursing, so a test can tell that no temporary or extra file
// was left beside the target.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A writer's command and the name it writes to.
struct Writer {
    const char* name;
    std::string arguments;  // before the target
};

// Every writer takes its target as the last word, so a case only appends the target's name.
// Settings save puts the settings store's own write path through the same conditions.
const std::vector<Writer> kWriters = {
    {"log", "log 2006-03 --out"},
    {"print", "print 2006-03 --pdf"},
    {"settings save", "settings save"},
    {"report", "report 2006-03-15 --kind info --out"},
};

class BadDay : public testing::Test {
protected:
    // Each test gets a fresh folder: a working folder that holds the targets, and a configuration
    // folder with Corvane inside, which XDG_CONFIG_HOME points the program at.
    void SetUp() override {
        folder_ = FreshTestFolder("corvane-bad-day");
        work_ = folder_ / "work";
        config_ = folder_ / "config";
        fs::create_directories(work_);
        fs::create_directories(config_ / "Corvane");
    }
    void TearDown() override {
        // Permissions come back first because a test may leave the Corvane folder read-only, which
        // would stop remove_all from deleting inside it.
        fs::permissions(config_ / "Corvane", fs::perms::owner_all);
        fs::remove_all(folder_);
    }

    // Runs the program with its settings under config_ and, when `limit` is
    // given, a file size limit in 1 KB blocks that stands for a full disk.
    // Its messages come through a pipe, which the limit does not cut short;
    // what it writes to standard output is dropped.
    CliRun Cli(const std::string& arguments, int limit = -1) const {
        // trap '' XFSZ sets the file-size signal to ignored, and an ignored signal stays ignored
        // across exec. Writing past the limit then fails with EFBIG, reported as "File too large",
        // instead of killing the program.
        std::string script = "cd '" + work_.string() + "' && ( trap '' XFSZ; ";
        if (limit >= 0) script += "ulimit -f " + std::to_string(limit) + "; ";
        // Redirections apply left to right: 2>&1 first sends messages into the pipe, then
        // >/dev/null drops only standard output.
        script += "XDG_CONFIG_HOME='" + config_.string() + "' exec '" CORVANE_CLI_PROGRAM "' " + arguments +
                  " 2>&1 >/dev/null )";
        FILE* messages = ::popen(script.c_str(), "r");
        std::string err;
        char buffer[512];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, messages)) > 0;) err.append(buffer, got);
        const int status = ::pclose(messages);
        // A run ended by a signal has no exit status and reports -1. Standard output was dropped,
        // so it comes back empty.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", err};
    }
    // The settings store the program keeps under the configuration folder, named after the
    // application key.
    fs::path Ini() const { return config_ / "Corvane" / (std::string(settings::kApplication) + ".ini"); }

    fs::path folder_, work_, config_;
};

// Each writer meets an old target and an old report picture. A limit of 0 blocks makes the first
// write fail. With 4 blocks a small output may fit, and that run is skipped. On failure both old
// files must be unchanged, and the folder must hold just those two, so nothing partial or
// temporary is left.
TEST_F(BadDay, AFullDiskKeepsEveryOldFileAndFails) {
    const std::string old(10000, 'o');
    for (const Writer& writer : kWriters) {
        for (const int limit : {0, 4}) {
            SCOPED_TRACE(std::string(writer.name) + ", limit " + std::to_string(limit));
            std::ofstream(work_ / "old.prd") << old;
            std::ofstream(work_ / std::string(report::kReportPictureFileName)) << "old picture";
            const CliRun run = Cli(writer.arguments + " old.prd", limit);
            if (limit > 0 && run.status == 0) continue;  // small enough to fit
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
            EXPECT_EQ(Contents(work_ / "old.prd"), old);
            EXPECT_EQ(Contents(work_ / std::string(report::kReportPictureFileName)), "old picture");
            EXPECT_EQ(EntriesIn(work_), 2u);
        }
    }
}

// Each target kind must be refused and named in the message, and must stay as it was: the fifo is
// still a fifo, the folder is empty, the link is still a link, and both the victim and the
// read-only file keep their text. Five entries after all runs mean no writer left a file beside
// them.
TEST_F(BadDay, TargetsThatAreNotRegularFilesAreLeftAlone) {
    ASSERT_EQ(::mkfifo((work_ / "pipe").c_str(), 0600), 0);
    fs::create_directory(work_ / "folder");
    std::ofstream(work_ / "victim") << "precious";
    fs::create_symlink(work_ / "victim", work_ / "link");
    std::ofstream(work_ / "read-only") << "precious";
    fs::permissions(work_ / "read-only", fs::perms::owner_read);
    for (const Writer& writer : kWriters) {
        for (const char* target : {"pipe", "folder", "link", "read-only"}) {
            SCOPED_TRACE(std::string(writer.name) + " " + target);
            const CliRun run = Cli(writer.arguments + " " + target);
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
        }
    }
    EXPECT_EQ(fs::symlink_status(work_ / "pipe").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(work_ / "link").type(), fs::file_type::symlink);
    EXPECT_TRUE(fs::is_empty(work_ / "folder"));
    EXPECT_EQ(Contents(work_ / "victim"), "precious");
    EXPECT_EQ(Contents(work_ / "read-only"), "precious");
    EXPECT_EQ(EntriesIn(work_), 5u);
}

// Only root could replace a device; the device here is the test's own.
TEST_F(BadDay, ADeviceIsNeverReplaced) {
    // Creating a character device needs root, so other users skip this test.
    if (::geteuid() != 0) GTEST_SKIP() << "replacing a device needs root; not root, so not tried";
    const fs::path device = work_ / "null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const CliRun run = Cli(writer.arguments + " null");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
        EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character);
    }
}

// A settings file in the program's comma-separated layout with CRLF line ends, which settings open
// reads before it stores settings.
const std::string kSettingsFile =
    "\"Hunting\",\"Best\",\" 255\",\"Good\",\" 65280\",\"Fair\",\" 16711680\",\"Poor\",\" 8421504\"\r\n"
    "\"1111111\",\"2222222\",\"2222222\",\"3333333\",\"N\",\"Y\"\r\n"
    "\"5\",\"30\",\"-\"\r\n"
    "\"Deer Log\",\"Stand\",\"Weather\",\"Up\",\"Down\",\"Seen\"\r\n"
    "1,-70.25,42.5,\"Cape Cod, MA\",\"Cape Cod\"\r\n"
    "\"12\",\"6\",\"-3\",\"15\"\r\n";

// A store that cannot keep a change is said, with the system's reason, and
// the command fails.
TEST_F(BadDay, AStoreThatCannotBeWrittenFailsTheCommand) {
    std::ofstream(work_ / "cape.prd") << kSettingsFile;
    // The store content that cases leaving a file write before the run. The end of the loop checks
    // that the failing run left it unchanged.
    const std::string stored = "[Moon%20Phase]\nCategoryType=Fishing\n";
    struct Case {
        const char* name;
        std::function<void()> spoil;
        int limit;
        const char* reason;
        bool needsNonRoot;
    };
    // Each case spoils the store in a different way before settings open: a zero-block size limit,
    // a folder where the file belongs, a folder without write permission, or a file with no
    // permissions. The full-disk case asks for no particular reason in the message.
    const std::vector<Case> cases = {
        {"a full disk", [&] { std::ofstream(Ini()) << stored; }, 0, "", false},
        {"a folder in the file's place", [&] { fs::create_directory(Ini()); }, -1, "it is a folder", false},
        {"a read-only folder",
         [&] { fs::permissions(config_ / "Corvane", fs::perms::owner_read | fs::perms::owner_exec); }, -1,
         "Permission denied", true},
        {"a file of mode 000",
         [&] {
             std::ofstream(Ini()) << stored;
             fs::permissions(Ini(), fs::perms::none);
         },
         -1, "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root bypasses permission bits, so as root the two permission cases would not fail; they
        // are reported as not tried.
        if (c.needsNonRoot && ::geteuid() == 0) {
            std::cout << "not tried as root, who writes there anyway: " << c.name << '\n';
            continue;
        }
        // Permissions are restored and the folder rebuilt before each case, so one case's spoiling
        // does not carry into the next.
        fs::permissions(config_ / "Corvane", fs::perms::owner_all);
        fs::remove_all(config_ / "Corvane");
        fs::create_directories(config_ / "Corvane");
        c.spoil();
        const CliRun run = Cli("settings open cape.prd", c.limit);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("the stored settings could not be used"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        // Permissions come back before the check so the test itself can enter the folder and read
        // the file. A regular store must still hold exactly what the case wrote.
        fs::permissions(config_ / "Corvane", fs::perms::owner_all);
        if (fs::is_regular_file(Ini())) {
            fs::permissions(Ini(), fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(Contents(Ini()), stored);
        }
    }
}

}  // namespace
