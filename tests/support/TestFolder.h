#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// An empty folder of the running test's own in the temporary folder, named by
// `prefix`, the process and the test, so that parallel runs never share one.
inline std::filesystem::path FreshTestFolder(std::string_view prefix) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace corvane
