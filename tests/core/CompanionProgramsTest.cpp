/*
 * Checks how the tide and weather companion programs are found. A path named by the environment is
 * used when it is an executable file; otherwise the program installed in bin is used; otherwise
 * the result is empty. Each test gets a scratch folder with a bin subfolder from the fixture.
 * MakeFile creates small shell scripts, with or without execute permission, to serve as
 * candidates.
 */
#include "core/CompanionPrograms.h"
#include "tests/support/TestFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

namespace corvane {
namespace {

namespace fs = std::filesystem;

class CompanionPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("corvane-companion");
        fs::create_directories(folder_ / "bin");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes a one-line shell script and makes it executable (0755) or only readable and writable
    // (0644).
    fs::path MakeFile(const fs::path& file, bool executable) {
        std::ofstream(file) << "#!/bin/sh\n";
        ::chmod(file.c_str(), executable ? 0755 : 0644);
        return file;
    }

    fs::path folder_;
};

TEST_F(CompanionPrograms, BuiltInTideProgramBesideTheExecutable) {
    // With no program in bin and no environment value the result is empty; once one exists, its
    // path comes back wrapped in double quotes.
    EXPECT_EQ(ResolveWxtideExecutable(CompanionPlatform::Unix, folder_ / "bin", "", '/'), "");
    const fs::path builtIn = MakeFile(folder_ / "bin" / "corvane-tide", true);
    EXPECT_EQ(ResolveWxtideExecutable(CompanionPlatform::Unix, folder_ / "bin", "", '/'),
              "\"" + builtIn.string() + "\"");
}

TEST_F(CompanionPrograms, EnvironmentNamesAnotherProgram) {
    const fs::path builtIn = MakeFile(folder_ / "bin" / "corvane-tide", true);
    const fs::path own = MakeFile(folder_ / "my tide", true);
    EXPECT_EQ(ResolveWxtideExecutable(CompanionPlatform::Unix, folder_ / "bin", own.string(), '/'),
              "\"" + own.string() + "\"");
    // A name that is no executable file falls back to the built-in program.
    const fs::path notExecutable = MakeFile(folder_ / "plain", false);
    // A file without execute permission, a missing path and a folder are each passed over in
    // favour of the program in bin.
    for (const fs::path& unusable : {notExecutable, folder_ / "missing", folder_}) {
        EXPECT_EQ(ResolveWxtideExecutable(CompanionPlatform::Unix, folder_ / "bin", unusable.string(), '/'),
                  "\"" + builtIn.string() + "\"");
        // ...and the user is told.
        EXPECT_EQ(PassedOverCompanion("CORVANE_TIDE_PROGRAM", unusable.string()),
                  "CORVANE_TIDE_PROGRAM names \"" + unusable.string() + "\", which is not an executable file; it is not used");
    }
    // A usable path and an empty value both give no message.
    EXPECT_EQ(PassedOverCompanion("CORVANE_TIDE_PROGRAM", own.string()), "");
    EXPECT_EQ(PassedOverCompanion("CORVANE_TIDE_PROGRAM", ""), "");
}

TEST_F(CompanionPrograms, WindowsKeepsOnlyTheFixedInstallPath) {
    MakeFile(folder_ / "bin" / "corvane-tide", true);
    const fs::path own = MakeFile(folder_ / "own", true);
    // On Windows the result stays empty even with an executable in bin and another named by the
    // environment.
    EXPECT_EQ(ResolveWxtideExecutable(CompanionPlatform::Windows, folder_ / "bin", own.string(), 'Q'), "");
}

TEST_F(CompanionPrograms, WeatherProgramFromTheEnvironmentOrBesideTheExecutable) {
    const fs::path bin = folder_ / "bin";
    EXPECT_EQ(ResolveWeatherExecutable(bin, ""), "") << "none installed: no weather panel, no offer";
    EXPECT_EQ(ResolveWeatherExecutable(bin, (folder_ / "missing").string()), "");
    const fs::path own = MakeFile(folder_ / "my weather", true);
    // Unlike the tide program, the weather path comes back without quotes.
    EXPECT_EQ(ResolveWeatherExecutable(bin, own.string()), own.string());
    const fs::path installed = MakeFile(bin / "corvane-weather", true);
    EXPECT_EQ(ResolveWeatherExecutable(bin, ""), installed.string());
    const fs::path notExecutable = MakeFile(folder_ / "plain", false);
    EXPECT_EQ(ResolveWeatherExecutable(bin, notExecutable.string()), installed.string());
}

TEST(CompanionProgramPath, QuotesAreRemoved) {
    // TideProgramPath strips the surrounding quotes that the tide lookup adds; an empty path stays
    // empty.
    EXPECT_EQ(TideProgramPath("\"/opt/corvane/bin/corvane-tide\""), "/opt/corvane/bin/corvane-tide");
    EXPECT_EQ(TideProgramPath("\"C:\\Program Files\\WXTide32\\wxtide32.exe\""),
              "C:\\Program Files\\WXTide32\\wxtide32.exe");
    EXPECT_EQ(TideProgramPath(""), "");
}

}  // namespace
}  // namespace corvane
