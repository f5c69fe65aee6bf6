#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include "core/InstallFolders.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class InstallFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("corvane-install-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
    }
    void TearDown() override {
        fs::remove_all(root, ignored);
    }
    fs::path root;
    std::error_code ignored;
};

TEST_F(InstallFoldersTest, AnInstalledProgramReadsShareCorvaneAndWritesToTheUsersFolder) {
    const fs::path share = root / "prefix" / "share" / "corvane";
    fs::create_directories(share);
    const InstallFolders folders = ResolveInstallFolders(root / "prefix" / "bin", root / "user");
    EXPECT_EQ(folders.dataFolder, share);
    // Even a data folder the user may write to (a root install, a build tree) gets no run files.
    EXPECT_EQ(folders.writableFolder, root / "user");
}

TEST_F(InstallFoldersTest, ABuildTreeUsesTheDataStagedBesideTheExecutables) {
    fs::create_directories(root / "prefix" / "bin" / "data");
    fs::create_directories(root / "prefix" / "share" / "corvane");
    const InstallFolders folders = ResolveInstallFolders(root / "prefix" / "bin", root / "user");
    EXPECT_EQ(folders.dataFolder, root / "prefix" / "bin" / "data");
    EXPECT_EQ(folders.writableFolder, root / "user");
}

// Without HOME the per-user folders would land under "/".
TEST(SettleHomeVariable, AnUnsetHomeComesFromThePasswordDatabase) {
    const std::string privateHome = std::getenv("HOME");
    ::unsetenv("HOME");
    const Result<void> settled = SettleHomeVariable();
    const char* home = std::getenv("HOME");
    const std::string settledHome = home != nullptr ? home : "";
    ::setenv("HOME", privateHome.c_str(), 1);
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(settled) << settled.error().message;
    EXPECT_EQ(settledHome, user->pw_dir);
    // A home already set is left alone.
    ASSERT_TRUE(SettleHomeVariable());
    EXPECT_EQ(std::getenv("HOME"), privateHome);
}

}  // namespace
}  // namespace corvane
