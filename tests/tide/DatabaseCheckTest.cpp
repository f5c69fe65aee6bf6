/*
 * Tests the check of tide database files. Synthetic headers built by Header are matched against
 * exact verdicts and reason texts, then the shape of the header text is tested. A fixture copies a
 * real installed harmonic database, or skips when none is configured, and feeds damaged copies
 * through TideDatabase::Open. It also checks that only files whose records read are remembered by
 * identity, and that random single-byte changes never end the process.
 */
#include "tide/DatabaseCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "tide/CheckedDatabases.h"
#include "tide/TideDatabase.h"
#include "tests/support/TestFolder.h"

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

// A header as libtcd writes it, padded to its declared size, with the
// given lines replacing or adding to the usual ones.
std::string Header(const std::vector<std::pair<std::string, std::string>>& changes, std::uint64_t* fileSize) {
    // The defaults agree with each other, so an unchanged header checks as usable: the text is
    // padded to the 4096 bytes of HEADER SIZE, and the size handed back is the one END OF FILE
    // gives.
    std::vector<std::pair<std::string, std::string>> lines = {
        {"VERSION", "PFM Software - libtcd v2.2.2 - 2007-01-22"},
        {"MAJOR REV", "2"},
        {"HEADER SIZE", "4096"},
        {"NUMBER OF RECORDS", "2"},
        {"START YEAR", "2026"},
        {"NUMBER OF YEARS", "3"},
        {"SPEED BITS", "28"},
        {"CONSTITUENTS", "3"},
        {"END OF FILE", "71316"},
    };
    // A change to a known key replaces its value, an empty value deletes the line, and an unknown
    // key such as NODE BITS is appended.
    for (const auto& [key, value] : changes) {
        auto found =
            std::find_if(lines.begin(), lines.end(), [&name = key](const auto& line) { return line.first == name; });
        if (found == lines.end()) {
            lines.emplace_back(key, value);
        } else if (value.empty()) {
            lines.erase(found);
        } else {
            found->second = value;
        }
    }
    std::string text;
    for (const auto& [key, value] : lines) text += "[" + key + "] = " + value + "\n";
    text += "[END OF ASCII HEADER DATA]\n";
    // Padding with NUL bytes after the end marker makes the text exactly the declared header size.
    text.resize(4096, '\0');
    *fileSize = 71316;
    return text;
}

TEST(DatabaseCheck, HeaderOutOfRangeOrInconsistentIsDamage) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> changes;
        std::string reason;  // "" when usable
    };
    // A number too large to parse, such as a record count of 99999999999999999999, reads as
    // unreadable, while one that parses but lies outside the allowed range, such as -1, is out of
    // range. An END OF FILE value that parses but differs from the real size shows up as a length
    // mismatch, and a key absent by default, NODE BITS, is still range-checked once present.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"END OF FILE", "71315"}}, "it is 71316 bytes long, not the 71315 its header gives"},
        {{{"END OF FILE", "9999999999"}}, "it is 71316 bytes long, not the 9999999999 its header gives"},
        {{{"END OF FILE", ""}}, "its header lacks a readable [END OF FILE]"},
        {{{"NUMBER OF RECORDS", "lots"}}, "its header lacks a readable [NUMBER OF RECORDS]"},
        {{{"NUMBER OF RECORDS", "-1"}}, "its header's [NUMBER OF RECORDS] is out of range"},
        {{{"NUMBER OF RECORDS", "99999999999999999999"}}, "its header lacks a readable [NUMBER OF RECORDS]"},
        {{{"CONSTITUENTS", "256"}}, "its header's [CONSTITUENTS] is out of range"},
        {{{"CONSTITUENTS", "0"}}, "its header's [CONSTITUENTS] is out of range"},
        {{{"HEADER SIZE", "100"}}, "its header's [HEADER SIZE] is out of range"},
        {{{"HEADER SIZE", "71314"}}, "its header's [HEADER SIZE] is out of range"},
        {{{"MAJOR REV", "7"}}, "its header's [MAJOR REV] is out of range"},
        {{{"NUMBER OF YEARS", "0"}}, "its header's [NUMBER OF YEARS] is out of range"},
        {{{"SPEED BITS", "33"}}, "its header's [SPEED BITS] is out of range"},
        {{{"NODE BITS", "0"}}, "its header's [NODE BITS] is out of range"},
        {{{"LAST MODIFIED", "2026\x01"}}, "its header has an unreadable line"},
    };
    for (const Case& c : cases) {
        std::uint64_t size = 0;
        const std::string header = Header(c.changes, &size);
        const DatabaseCheck check = CheckDatabaseHeader(header, size);
        EXPECT_EQ(check.reason, c.reason);
        // A case with an empty reason must be Usable; every other case must be Damaged.
        EXPECT_EQ(check.verdict, c.reason.empty() ? DatabaseVerdict::Usable : DatabaseVerdict::Damaged) << c.reason;
    }
}

TEST(DatabaseCheck, ShapeOfTheHeaderText) {
    std::uint64_t size = 0;
    const std::string header = Header({}, &size);
    // Text that does not start like a header is NotADatabase rather than Damaged.
    EXPECT_EQ(CheckDatabaseHeader("", 0).verdict, DatabaseVerdict::NotADatabase);
    EXPECT_EQ(CheckDatabaseHeader("this is not a harmonic database\n", 32).verdict, DatabaseVerdict::NotADatabase);
    EXPECT_EQ(CheckDatabaseHeader(header.substr(0, 16), 16).reason, "its header is incomplete");
    // A text that starts like a header but has no end marker is incomplete, even though its bytes
    // after the first line are unreadable.
    EXPECT_EQ(CheckDatabaseHeader("[VERSION] = x\n" + std::string(200, '\xff'), 214).reason,
              "its header is incomplete");
    // Once the end marker is present, the same kind of line is reported as unreadable instead.
    EXPECT_EQ(CheckDatabaseHeader("[VERSION] = x\n\xff\xfe junk\n[END OF ASCII HEADER DATA]\n", 4096).reason,
              "its header has an unreadable line");
    // The end marker must lie within the bytes a header can have.
    std::string late = header;
    // Spaces inserted after the tenth byte push the otherwise valid end marker past
    // kDatabaseHeaderLimit, so it no longer counts.
    late.insert(10, std::string(kDatabaseHeaderLimit, ' '));
    EXPECT_EQ(CheckDatabaseHeader(late, size).reason, "its header is incomplete");
}

// Holds the bytes of the configured real database and a fresh folder per test. The folder is
// removed in TearDown, so the damaged copies and the memory file never outlive the test.
class DamagedDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        if (*CORVANE_TEST_TIDE_DATABASE == '\0') GTEST_SKIP() << "no harmonic database installed";
        real_ = FileBytes(CORVANE_TEST_TIDE_DATABASE);
        folder_ = FreshTestFolder("corvane-damaged-tcd");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Overwrites any earlier file of that name, so a test can write the same name again to give it
    // a new modification time.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    std::string real_;
    fs::path folder_;
};

TEST_F(DamagedDatabase, NeitherAbortsNorHangsAndSaysWhy) {
    const fs::path pipe = folder_ / "pipe.tcd";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string badChecksum = real_;
    // The expected reason shows the header still passes with this byte changed, so the damage
    // surfaces only when the records are read.
    badChecksum[4096] = static_cast<char>(badChecksum[4096] ^ 0x55);
    std::string moreRecords = real_;
    const std::size_t count = moreRecords.find("[NUMBER OF RECORDS] = 5407");
    // 26 is the length of the searched text, and the new count has the same number of digits, so
    // no byte after it moves.
    if (count != std::string::npos) moreRecords.replace(count, 26, "[NUMBER OF RECORDS] = 9407");
    struct Case {
        fs::path file;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {Write("sixteen.tcd", real_.substr(0, 16)), "its header is incomplete"},
        {Write("junk.tcd", "[VERSION] = 2\n" + std::string(5000, '\x9c')), "its header is incomplete"},
        {Write("truncated.tcd", real_.substr(0, real_.size() / 2)),
         "it is " + std::to_string(real_.size() / 2) + " bytes long, not the " + std::to_string(real_.size()) +
             " its header gives"},
        {Write("checksum.tcd", badChecksum), "its records cannot be read"},
        {Write("records.tcd", moreRecords), "its records cannot be read"},
        {pipe, "it is not a regular file"},
        {folder_, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        const auto opened = TideDatabase::Open(c.file);
        ASSERT_FALSE(opened);
        // Every case must fail with the same message frame, only the path and reason changing.
        EXPECT_EQ(opened.error().message, "the tide database " + c.file.string() + " is damaged: " + c.reason);
    }
    const fs::path missing = folder_ / "missing.tcd";
    // A missing file is "cannot be read", with the system's error text, and not "is damaged".
    EXPECT_EQ(TideDatabase::Open(missing).error().message,
              "the tide database " + missing.string() + " cannot be read: No such file or directory");
}

// A file whose records all read is remembered and not read through again
// until it changes; one whose records fail is never remembered.
TEST_F(DamagedDatabase, OnlyUsableFilesAreRememberedByTheirIdentity) {
    const fs::path memory = folder_ / kCheckedDatabasesFileName;
    const fs::path good = Write("good.tcd", real_);
    std::string badChecksum = real_;
    badChecksum[4096] = static_cast<char>(badChecksum[4096] ^ 0x55);
    const fs::path bad = Write("checksum.tcd", badChecksum);
    // Identities come from stat, as the opening code gets them, so a rewrite with a new
    // modification time gives a different identity.
    const auto identity = [](const fs::path& file) {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0);
        return IdentityOf(status);
    };

    ASSERT_TRUE(TideDatabase::Open(good, memory));
    EXPECT_FALSE(TideDatabase::Open(bad, memory));
    EXPECT_TRUE(RememberedAsUsable(memory, identity(good)));
    EXPECT_FALSE(RememberedAsUsable(memory, identity(bad)));
    // Only the good file is stored; the failed open added nothing.
    EXPECT_EQ(ReadCheckedDatabases(FileBytes(memory)).size(), 1u);

    // The same bytes written again: a new modification time, checked anew.
    ::usleep(10000);
    Write("good.tcd", real_);
    // The earlier entry no longer matches the rewritten file, so it must be read through again,
    // and the next open remembers it anew.
    EXPECT_FALSE(RememberedAsUsable(memory, identity(good)));
    ASSERT_TRUE(TideDatabase::Open(good, memory));
    EXPECT_TRUE(RememberedAsUsable(memory, identity(good)));
}

// Single changed bytes anywhere in the real file: each either opens and
// predicts or is reported as damaged; none may end the process.
TEST_F(DamagedDatabase, RandomChangedBytesNeverEndTheProcess) {
    // A fixed seed makes the 60 changes the same on every run, so a failure can be reproduced.
    std::mt19937 random(16);
    int damaged = 0;
    for (int i = 0; i < 60; ++i) {
        std::string bytes = real_;
        // Half the changes land in the text header, where most checks are.
        const std::size_t limit = i % 2 == 0 ? 4096 : bytes.size();
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, limit - 1)(random);
        // The new value may equal the old byte, so some rounds change nothing and must open
        // normally.
        bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        const fs::path file = Write("mutated.tcd", bytes);
        const auto opened = TideDatabase::Open(file);
        if (!opened) {
            // A changed byte may make an open fail only as damage, never as a read error.
            EXPECT_NE(opened.error().message.find(" is damaged: "), std::string::npos) << opened.error().message;
            ++damaged;
            continue;
        }
        const auto stations = (*opened)->Stations();
        // Listing stations and loading the first one reads records past the header; the result is
        // discarded, since only survival is tested.
        if (!stations.empty()) (void)(*opened)->Load(stations.front());
    }
    // At least one of the 60 changes must be caught, so the checks are shown to run.
    EXPECT_GT(damaged, 0);
}

}  // namespace
}  // namespace corvane::tide
