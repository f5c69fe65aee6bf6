#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Every test program runs with a home and XDG folders of its own, made
// empty at start and removed at the end, so no test ever reads or writes
// the real user's settings, even when the program is run by hand.
namespace {

class PrivateHome final : public testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Set("HOME", root_);
        Set("XDG_CONFIG_HOME", root_ / "config");
        Set("XDG_DATA_HOME", root_ / "data");
        Set("XDG_CACHE_HOME", root_ / "cache");
        Set("XDG_RUNTIME_DIR", root_ / "runtime");
        std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    static void Set(const char* name, const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        ::setenv(name, folder.c_str(), 1);
    }
    std::filesystem::path root_;
};

const testing::Environment* const kPrivateHome = testing::AddGlobalTestEnvironment(new PrivateHome);

}  // namespace
