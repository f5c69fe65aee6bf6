/*
 * Tests the file that remembers which tide databases were found usable: formatting and reading its
 * lines, keeping a bounded list with the most recent entry last, and leaving a pipe or folder at
 * its path untouched. Identity builds entries that differ only in their second field, so a test
 * can make as many distinct ones as it needs.
 */
#include "tide/CheckedDatabases.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

FileIdentity Identity(std::uint64_t inode) { return {2049, inode, 888539, 1797157502, 762909966}; }

TEST(CheckedDatabases, ReadsItsOwnLinesAndSkipsAnythingElse) {
    // The middle entry has zeros and a negative fourth value, so formatting and reading must
    // round-trip signed values too.
    const std::vector<FileIdentity> files = {Identity(1), {0, 0, 0, -1, 0}, Identity(5324826)};
    EXPECT_EQ(ReadCheckedDatabases(FormatCheckedDatabases(files)), files);
    EXPECT_EQ(ReadCheckedDatabases("2049 7 888539 1797157502 762909966"), std::vector{Identity(7)});
    // Each junk text is a single line: too few fields, one field too many, a non-number, a number
    // too big for its field, or text glued to the last number; each reads as no entries at all.
    for (const char* junk : {"", "\n\n", "2049 7 888539 1797157502", "2049 7 888539 1797157502 762909966 9",
                             "2049 x 888539 1797157502 762909966", "99999999999999999999999 7 1 1 1",
                             "2049 7 888539 1797157502 762909966trailing"}) {
        EXPECT_TRUE(ReadCheckedDatabases(junk).empty()) << junk;
    }
}

TEST(CheckedDatabases, KeepsTheMostRecentFilesOnce) {
    const fs::path folder = FreshTestFolder("corvane-checked");
    const fs::path memory = folder / kCheckedDatabasesFileName;
    EXPECT_FALSE(RememberedAsUsable(memory, Identity(1)));
    // Remembers kMostCheckedDatabases + 2 distinct files, so the two oldest, inodes 1 and 2, must
    // be dropped; with a limit of N, inodes 3 to N+2 stay.
    for (std::uint64_t inode = 1; inode <= kMostCheckedDatabases + 2; ++inode) RememberAsUsable(memory, Identity(inode));
    // Inode 3 is then the oldest kept, so re-remembering it keeps the count at N and puts it last.
    RememberAsUsable(memory, Identity(3));  // again: moves to the end, not added twice
    std::ifstream in(memory);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<FileIdentity> kept = ReadCheckedDatabases(text);
    ASSERT_EQ(kept.size(), kMostCheckedDatabases);
    EXPECT_EQ(kept.back(), Identity(3));
    EXPECT_FALSE(RememberedAsUsable(memory, Identity(1)));
    EXPECT_FALSE(RememberedAsUsable(memory, Identity(2)));
    EXPECT_TRUE(RememberedAsUsable(memory, Identity(kMostCheckedDatabases + 2)));
    fs::remove_all(folder);
}

// The folder case passes the test folder itself as the memory path.
TEST(CheckedDatabases, APipeOrFolderInItsPlaceIsNoMemoryAndIsLeftAlone) {
    const fs::path folder = FreshTestFolder("corvane-checked-pipe");
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& memory : {pipe, folder}) {
        EXPECT_FALSE(RememberedAsUsable(memory, Identity(1)));
        RememberAsUsable(memory, Identity(1));
    }
    // Remembering through a pipe must neither read from it nor replace it with a regular file.
    EXPECT_TRUE(fs::is_fifo(pipe));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace corvane::tide
