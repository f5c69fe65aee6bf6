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
        fs::permissions(root / "prefix" / "share" / "corvane", fs::perms::owner_all, fs::perm_options::add,
                        ignored);
        fs::remove_all(root, ignored);
    }
    fs::path root;
    std::error_code ignored;
};

TEST_F(InstallFoldersTest, AnInstalledProgramFindsShareCorvaneBesideItsBinFolder) {
    const fs::path share = root / "prefix" / "share" / "corvane";
    fs::create_directories(share);
    const InstallFolders folders = ResolveInstallFolders(root / "prefix" / "bin", root / "user");
    EXPECT_EQ(folders.dataFolder, share);
    EXPECT_EQ(folders.writableFolder, share);
}

TEST_F(InstallFoldersTest, AReadOnlyInstallWritesToTheUsersFolder) {
    const fs::path share = root / "prefix" / "share" / "corvane";
    fs::create_directories(share);
    fs::permissions(share, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::access(share.c_str(), W_OK) == 0) GTEST_SKIP() << "running as root: every folder is writable";
    const InstallFolders folders = ResolveInstallFolders(root / "prefix" / "bin", root / "user");
    EXPECT_EQ(folders.dataFolder, share);
    EXPECT_EQ(folders.writableFolder, root / "user");
}

TEST_F(InstallFoldersTest, ABuildTreeUsesTheDataStagedBesideTheExecutables) {
    fs::create_directories(root / "prefix" / "bin" / "data");
    fs::create_directories(root / "prefix" / "share" / "corvane");
    EXPECT_EQ(ResolveInstallFolders(root / "prefix" / "bin", root / "user").dataFolder, root / "prefix" / "bin" / "data");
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
