/*
 * Checks WriteWholeFile and WriteWholeFiles, which replace a file's contents as a whole and leave
 * nothing beside the target. The tests cover both durabilities and links placed at
 * temporary-looking names. They also cover kept modes and owners, long names, targets that are not
 * regular files, failing writes and a full disk. Each test runs in a scratch folder from the
 * fixture. FileBytes reads a file back for comparison, and counting the folder's entries shows
 * that no temporary file was left.
 */
#include "core/FileWriter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/TestFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class FileWriter : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("corvane-file-writer");
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// A file handed over is not waited for on disk, but replaced just as whole.
constexpr Durability kDurabilities[] = {Durability::OnDisk, Durability::HandedOver};

TEST_F(FileWriter, ReplacesTheFileWholeAndLeavesNothingBeside) {
    const fs::path file = folder_ / "WXTIDE32.INF";
    for (const Durability durability : kDurabilities) {
        // The old content is longer than the new, so any old bytes left after the new text would
        // show.
        std::ofstream(file) << "an older and much longer prediction\r\nwith several lines\r\n";
        EXPECT_TRUE(WriteWholeFile(file, "new\r\n", durability).ok());
        EXPECT_EQ(FileBytes(file), "new\r\n");
        // One entry means the target alone; a temporary file left behind would make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
}

// The old writer used "<file>.part<pid>" opened with truncation: a link
// planted there redirected the write into the linked file.
TEST_F(FileWriter, APlantedLinkAtAPredictableNameIsNeverFollowed) {
    const fs::path file = folder_ / "WXTIDE32.INF";
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim) << "precious";
    // Both links point at the victim, so a write that followed either one would change the
    // victim's content.
    fs::create_symlink(victim, file.string() + ".part" + std::to_string(::getpid()));
    fs::create_symlink(victim, folder_ / ".WXTIDE32.INF.part");
    EXPECT_TRUE(WriteWholeFile(file, "new\r\n").ok());
    EXPECT_EQ(FileBytes(file), "new\r\n");
    EXPECT_EQ(FileBytes(victim), "precious");
}

TEST_F(FileWriter, AReplacedFileKeepsItsModeAndANewOneTakesTheUsual) {
    const fs::path file = folder_ / "trips.csv";
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        std::ofstream(file) << "old";
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(WriteWholeFile(file, "new").ok());
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
    }
    // umask can only be read by setting it, so it is set and put straight back.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const fs::path fresh = folder_ / "fresh.csv";
    ASSERT_TRUE(WriteWholeFile(fresh, "new").ok());
    struct stat status {};
    ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
    // A new file gets 0666 with the process mask removed: a mask of 022 gives 0644.
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
}

TEST_F(FileWriter, AReplacedFileKeepsItsOwnerWhenRunAsRoot) {
    // Giving a file to another user needs root, so for other users the test is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const fs::path file = folder_ / "trips.csv";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chown(file.c_str(), 12345, 23456), 0);
    // 02640 includes the set-group-ID bit, which must survive the replacement too.
    ASSERT_EQ(::chmod(file.c_str(), 02640), 0);
    ASSERT_TRUE(WriteWholeFile(file, "new").ok());
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 12345U);
    EXPECT_EQ(status.st_gid, 23456U);
    EXPECT_EQ(status.st_mode & 07777, 02640U);
}

// The file system allows 255 bytes a name; the temporary name must not grow with the target's.
TEST_F(FileWriter, ANameNearTheFileSystemsLimitCanBeWritten) {
    // 249 leaves six bytes of room and 255 leaves none for anything added to the target's name.
    for (const std::size_t length : {249, 255}) {
        const fs::path file = folder_ / std::string(length, 'n');
        std::ofstream(file) << "old";
        EXPECT_TRUE(WriteWholeFile(file, "new").ok()) << length;
        EXPECT_EQ(FileBytes(file), "new");
        fs::remove(file);
    }
}

// Whatever is at the target and is not a regular file is left as it was, and
// the message names the file and why.
TEST_F(FileWriter, RefusesATargetThatIsNotARegularFile) {
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim) << "precious";
    const fs::path link = folder_ / "link";
    fs::create_symlink(victim, link);
    const fs::path directory = folder_ / "directory";
    fs::create_directory(directory);
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path target;
        fs::file_type type;
    };
    const std::vector<Case> cases = {
        {"/dev/null", fs::file_type::character},  {"/dev/full", fs::file_type::character},
        {link, fs::file_type::symlink},           {directory, fs::file_type::directory},
        {pipe, fs::file_type::fifo},
    };
    for (const Durability durability : kDurabilities) {
        for (const Case& c : cases) {
            const std::string error = WriteWholeFile(c.target, "x", durability).error().message;
            EXPECT_EQ(error, "cannot write " + c.target.string() + ": it exists and is not a regular file");
            // symlink_status looks at the path itself, so the link is checked as a link and not as
            // the victim.
            EXPECT_EQ(fs::symlink_status(c.target).type(), c.type) << c.target;
        }
    }
    EXPECT_EQ(FileBytes(victim), "precious");
    // Four entries (victim, link, directory and pipe) show that no temporary file was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 4);
    EXPECT_TRUE(fs::is_empty(directory));
}

TEST_F(FileWriter, FailuresNameTheFileAndTheReasonAndLeaveNothing) {
    const fs::path missing = folder_ / "missing" / "WXTIDE32.INF";
    EXPECT_EQ(WriteWholeFile(missing, "x").error().message, "cannot write " + missing.string() + ": No such file or directory");
    // The missing parent folder is not created along the way.
    EXPECT_FALSE(fs::exists(folder_ / "missing"));

    const fs::path readOnly = folder_ / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // Root ignores folder permissions, so the denial is only checked for other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(WriteWholeFile(readOnly / "out", "x").error().message,
                  "cannot write " + (readOnly / "out").string() + ": Permission denied");
    }
    // Write permission is given back so TearDown can remove the folder.
    fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(readOnly));

    // A file made read-only is kept, even by root, who could rename over it.
    const fs::path kept = folder_ / "kept";
    std::ofstream(kept) << "precious";
    fs::permissions(kept, fs::perms::owner_read);
    EXPECT_EQ(WriteWholeFile(kept, "x").error().message, "cannot write " + kept.string() + ": Permission denied");
    EXPECT_EQ(FileBytes(kept), "precious");
}

// A full disk, as a file size limit shows it in a child process: the old
// file stays whole, nothing is left beside it, and the reason is the system's.
TEST_F(FileWriter, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const fs::path file = folder_ / "log.txt";
    const std::string old(10000, 'o');
    std::ofstream(file) << old;
    for (const std::size_t limit : {std::size_t{0}, std::size_t{4096}}) {
        // The size limit is set in a child process, so the test process itself keeps writing
        // freely.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            // Both limits, 0 and 4096 bytes, lie below the 20000 bytes written.
            const rlimit size{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &size);
            const Result<void> written = WriteWholeFile(file, std::string(20000, 'n'));
            const bool said = !written && written.error().message == "cannot write " + file.string() + ": File too large";
            ::_exit(said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << limit;
        EXPECT_EQ(FileBytes(file), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
    }
}

// Files that belong together: one that cannot be written leaves every old
// file as it was and no new one.
TEST_F(FileWriter, FilesWrittenTogetherAreAllOrNothing) {
    const fs::path page = folder_ / "page.html";
    const fs::path picture = folder_ / "picture.bmp";
    std::ofstream(picture) << "old picture";
    const fs::path missing = folder_ / "missing" / "page.html";
    // The picture comes first in the list and the page's folder does not exist, yet the picture
    // must still hold its old bytes afterwards.
    EXPECT_FALSE(WriteWholeFiles({{picture, "new picture"}, {missing, "page"}}).ok());
    EXPECT_EQ(FileBytes(picture), "old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

    ASSERT_TRUE(WriteWholeFiles({{picture, "new picture"}, {page, "page"}}).ok());
    EXPECT_EQ(FileBytes(picture), "new picture");
    EXPECT_EQ(FileBytes(page), "page");
}

}  // namespace
}  // namespace corvane
