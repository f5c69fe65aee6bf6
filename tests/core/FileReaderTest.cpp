#include "core/FileReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/TestFolder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class FileReader : public ::testing::Test {
protected:
    void SetUp() override { folder_ = FreshTestFolder("corvane-file-reader"); }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(FileReader, ReadsARegularFileUpToItsLimit) {
    const fs::path file = folder_ / "file";
    std::ofstream(file, std::ios::binary) << std::string(100, 'x') << '\0' << "end";
    const Result<std::string> read = ReadWholeFile(file, 104);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->size(), 104u);
    EXPECT_FALSE(ReadWholeFile(file, 103).ok());
}

// The room read into starts at the size the system gives: a file larger than
// that (a /proc file says 0) is still read whole, up to the limit.
TEST_F(FileReader, ReadsPastTheSizeGivenUpToTheLimit) {
    const Result<std::string> status = ReadWholeFile("/proc/self/status", 64 * 1024);
    ASSERT_TRUE(status) << status.error().message;
    EXPECT_NE(status->find("\nPid:"), std::string::npos);
    EXPECT_GT(status->size(), 256u);
    EXPECT_FALSE(ReadWholeFile("/proc/self/status", 64).ok());
}

// Endless or blocking input, a folder and a file too large are refused at
// once, the file and the reason named.
TEST_F(FileReader, RefusesWhatIsNotAnOrdinaryFileOfItsKind) {
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path large = folder_ / "large";
    std::ofstream(large) << std::string(2048, 'x');
    struct Case {
        fs::path file;
        std::string why;
    };
    const Case cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {pipe, "it is not a regular file"},
        {folder_, "it is a folder"},
        {large, "it is larger than 1 KB"},
        {folder_ / "missing", "No such file or directory"},
    };
    for (const Case& c : cases) {
        const Result<std::string> read = ReadWholeFile(c.file, 1024);
        ASSERT_FALSE(read) << c.file;
        EXPECT_EQ(read.error().message, "cannot read " + c.file.string() + ": " + c.why);
        EXPECT_EQ(read.error().code, ErrorCode::Unreadable);
    }
}

}  // namespace
}  // namespace corvane
