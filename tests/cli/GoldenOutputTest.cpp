/*
 * Runs the CLI through cli::RunCli for each fixed argument list in kCases and compares its
 * standard output, byte for byte, with the file of the same name in the recordings folder. Each
 * case gets its own MemorySettingsStore, so a recording depends only on its arguments and not on
 * the cases run before it. With CORVANE_UPDATE_GOLDEN set, the same loop writes each output over
 * its recording instead of comparing it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Cli.h"
#include "tests/support/TestFolder.h"

using namespace corvane;

namespace {

// Folder holding the recordings. Each case's name is a file name inside it, so renaming a case
// also means renaming its recording.
const std::filesystem::path kGolden = CORVANE_CLI_GOLDEN;

// One recorded run: the file its output is kept under, and the argument list passed to RunCli,
// which starts with the subcommand.
struct GoldenCase {
    const char* name;
    std::vector<std::string> args;
};

// A spread of places, dates and zones: both hemispheres, zones on both sides
// of Greenwich with half hours and daylight saving, polar day and night, the
// calendar's first and last years, and the fixed grey-scale category types.
const GoldenCase kCases[] = {
    {"table", {"table"}},
    {"month-2006-03-sydney.json", {"month", "2006-03", "--zone", "+10:00", "--dst", "0", "--json"}},
    {"month-2006-03-sydney.txt", {"month", "2006-03", "--zone", "+10:00", "--dst", "0"}},
    {"month-2012-02-west-dst.json", {"month", "2012-02", "--zone", "-05:00", "--dst", "1", "--timing", "Y", "--json"}},
    {"month-2012-02-west-dst.txt", {"month", "2012-02", "--zone", "-05:00", "--dst", "1", "--timing", "Y"}},
    {"month-2049-12-utc.json", {"month", "2049-12", "--zone", "+00:00", "--json"}},
    {"month-2100-12-east.json", {"month", "2100-12", "--zone", "+12:00", "--dst", "1", "--json"}},
    {"month-2100-12-east.txt", {"month", "2100-12", "--zone", "+12:00", "--dst", "1"}},
    {"month-2001-01-far-west.json", {"month", "2001-01", "--zone", "-12:00", "--json"}},
    {"month-2024-07-illumination.json", {"month", "2024-07", "--zone", "+05:30", "--type", "ILLUMINATION", "--json"}},
    {"month-2024-07-illumination.txt", {"month", "2024-07", "--zone", "+05:30", "--type", "ILLUMINATION"}},
    {"month-2030-09-settings.txt",
     {"month", "2030-09", "--zone", "-03:30", "--type", "Hunting", "--full", "1111222", "--last", "3344443", "--new",
      "4444444", "--first", "1234123"}},
    {"day-2006-03-15-sydney.json",
     {"day", "2006-03-15", "--lat", "-33.8667", "--lon", "151.2167", "--zone", "+10:00", "--dst", "0", "--hemisphere",
      "S", "--time", "12:00", "--json"}},
    {"day-2006-03-15-sydney.txt",
     {"day", "2006-03-15", "--lat", "-33.8667", "--lon", "151.2167", "--zone", "+10:00", "--dst", "0", "--hemisphere",
      "S", "--time", "12:00"}},
    {"day-2006-03-15-london.json",
     {"day", "2006-03-15", "--lat", "51.5", "--lon", "0", "--zone", "+00:00", "--time", "12:00", "--json"}},
    {"day-2026-06-21-polar-day.json",
     {"day", "2026-06-21", "--lat", "78.2", "--lon", "15.6", "--zone", "+01:00", "--dst", "1", "--hemisphere", "N",
      "--time", "23:59:59", "--json"}},
    {"day-2026-06-21-polar-day.txt",
     {"day", "2026-06-21", "--lat", "78.2", "--lon", "15.6", "--zone", "+01:00", "--dst", "1", "--hemisphere", "N",
      "--time", "23:59:59"}},
    {"day-2026-12-21-polar-night.json",
     {"day", "2026-12-21", "--lat", "69.6", "--lon", "18.9", "--zone", "+01:00", "--hemisphere", "N", "--time",
      "06:00", "--json"}},
    {"day-2024-02-29-new-york.json",
     {"day", "2024-02-29", "--lat", "40.7", "--lon", "-74.0", "--zone", "-05:00", "--hemisphere", "N", "--time",
      "06:30", "--major", "12", "--minor", "6", "--shift", "2", "--json"}},
    {"day-2024-02-29-new-york.txt",
     {"day", "2024-02-29", "--lat", "40.7", "--lon", "-74.0", "--zone", "-05:00", "--hemisphere", "N", "--time",
      "06:30", "--major", "12", "--minor", "6", "--shift", "2"}},
    {"day-2100-12-31-dateline.json",
     {"day", "2100-12-31", "--lat", "0", "--lon", "180", "--zone", "+12:00", "--time", "24:00", "--json"}},
    {"day-2001-01-01-ushuaia.txt",
     {"day", "2001-01-01", "--lat", "-54.8", "--lon", "-68.3", "--zone", "-03:00", "--time", "00:00"}},
    {"day-2013-05-25-mumbai.json",
     {"day", "2013-05-25", "--lat", "19.07", "--lon", "72.88", "--zone", "+05:30", "--hemisphere", "N", "--time",
      "18:45:30", "--shift", "-3", "--json"}},
};

}  // namespace

// Every output of corvane-cli stays byte for byte as recorded. Set
// CORVANE_UPDATE_GOLDEN=1 to record them again after an intended change.
TEST(GoldenOutput, EveryCaseMatchesItsRecording) {
    // Only whether the variable exists counts, so CORVANE_UPDATE_GOLDEN=0 also records afresh.
    const bool update = std::getenv("CORVANE_UPDATE_GOLDEN") != nullptr;
    for (const GoldenCase& c : kCases) {
        // A new in-memory store for every case, so no case sees settings left behind by an earlier
        // one.
        MemorySettingsStore store;
        std::ostringstream out, err;
        const int status = cli::RunCli(c.args, store, out, err);
        // A run that fails stops the whole test before anything is recorded or compared, and
        // prints the case name with the CLI's error text.
        ASSERT_EQ(status, 0) << c.name << ": " << err.str();
        const std::filesystem::path path = kGolden / c.name;
        if (update) {
            // Binary mode keeps the bytes exactly as the CLI wrote them, so line endings in the
            // recording match a later comparison.
            std::ofstream(path, std::ios::binary) << out.str();
            // When recording, nothing is compared, so the test passes whatever the CLI printed.
            continue;
        }
        // This is a byte comparison, so a change in spacing or line endings fails just as a
        // changed number does. The case name tells which recording differs.
        EXPECT_EQ(out.str(), FileBytes(path)) << c.name;
    }
}
