/*
 * Checks how LocateTideDatabase picks a harmonic database. An explicit path comes back as given,
 * even one that does not exist. Otherwise the folder is searched: an empty or absent folder gives
 * nothing, and of the two .tcd files the one named 20240101 wins over 20191229, while notes.txt is
 * ignored.
 */
#include "tide/DatabaseLocation.h"

#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

TEST(DatabaseLocation, EnvironmentFirstThenNewestInTheFolder) {
    // The process id keeps this folder apart from other runs at the same time. The first
    // remove_all clears anything an earlier run left behind.
    const fs::path folder = fs::temp_directory_path() / ("corvane-tide-location-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_FALSE(LocateTideDatabase("", folder));
    EXPECT_FALSE(LocateTideDatabase("", folder / "missing"));
    for (const char* name : {"harmonics-dwf-20191229-free.tcd", "harmonics-dwf-20240101-free.tcd", "notes.txt"}) {
        std::ofstream(folder / name) << "x";
    }
    EXPECT_EQ(LocateTideDatabase("", folder), folder / "harmonics-dwf-20240101-free.tcd");
    EXPECT_EQ(LocateTideDatabase("/elsewhere/my.tcd", folder), fs::path("/elsewhere/my.tcd"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace corvane::tide
