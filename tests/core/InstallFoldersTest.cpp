/*
 * Checks ResolveInstallFolders, which picks the folder to read data from and the folder for files
 * written at run time. It also checks two helpers that tidy the environment: SettleHomeVariable
 * fills an unset HOME, and IgnoreRelativeXdgFolders drops relative XDG folder values. The
 * environment tests change process-wide variables and put them back afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>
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
        // The process ID keeps this folder apart from other test processes running at the same
        // time.
        root = fs::temp_directory_path() / ("corvane-install-" + std::to_string(::getpid()));
        // Removes anything left by an earlier run with the same ID.
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing in TearDown.
        fs::remove_all(root, ignored);
    }
    fs::path root;
    std::error_code ignored;
};

TEST_F(InstallFoldersTest, AnInstalledProgramReadsShareCorvaneAndWritesToTheUsersFolder) {
    const fs::path share = root / "prefix" / "share" / "corvane";
    fs::create_directories(share);
    // The executable's folder and the per-user folder go in; share/corvane is found under the bin
    // folder's parent, and run files go only to the user's folder.
    const InstallFolders folders = ResolveInstallFolders(root / "prefix" / "bin", root / "user");
    EXPECT_EQ(folders.dataFolder, share);
    // Even a data folder the user may write to (a root install, a build tree) gets no run files.
    EXPECT_EQ(folders.writableFolder, root / "user");
}

TEST_F(InstallFoldersTest, ABuildTreeUsesTheDataStagedBesideTheExecutables) {
    // With both bin/data and share/corvane present, the data beside the executables wins.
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

TEST(IgnoreRelativeXdgFolders, RelativeFoldersAndListEntriesAreDropped) {
    const struct {
        const char* name;
        const char* value;    // nullptr: unset
        const char* settled;  // nullptr: unset
    } cases[] = {
        {"XDG_CONFIG_HOME", "relative/config", nullptr},
        {"XDG_DATA_HOME", "./data", nullptr},
        {"XDG_CACHE_HOME", "/absolute/cache", "/absolute/cache"},
        {"XDG_STATE_HOME", nullptr, nullptr},
        {"XDG_RUNTIME_DIR", "", ""},  // empty is as unset
        {"XDG_DATA_DIRS", "/usr/share:share:/opt/share:", "/usr/share:/opt/share"},
        {"XDG_CONFIG_DIRS", "etc/xdg", nullptr},
    };
    // The current values are saved so the loop below can put each one back.
    std::vector<std::optional<std::string>> saved;
    for (const auto& c : cases) {
        const char* value = std::getenv(c.name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        if (c.value) {
            ::setenv(c.name, c.value, 1);
        } else {
            ::unsetenv(c.name);
        }
    }
    // For XDG_DATA_DIRS, "/usr/share:share:/opt/share:" becomes "/usr/share:/opt/share", dropping
    // the relative and empty entries. A list with no absolute entry, like XDG_CONFIG_DIRS here,
    // ends up unset, while an empty value stays empty.
    IgnoreRelativeXdgFolders();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const char* settled = std::getenv(cases[i].name);
        EXPECT_EQ(settled ? std::optional<std::string>(settled) : std::nullopt,
                  cases[i].settled ? std::optional<std::string>(cases[i].settled) : std::nullopt)
            << cases[i].name;
        if (saved[i]) {
            ::setenv(cases[i].name, saved[i]->c_str(), 1);
        } else {
            ::unsetenv(cases[i].name);
        }
    }
}

}  // namespace
}  // namespace corvane
