/*
 * Runs the report command against a settings store whose place name needs HTML escaping, and
 * checks the page, the moon picture saved beside it and the error output. Each test gets its own
 * scratch folder from the fixture. Cli builds a fresh store for every run, and With fixes the
 * date, zone and time, so report and day runs describe the same day. One test compares a filled
 * custom template with values read from a day run in JSON. The others cover standard output,
 * refused inputs and a page path that cannot be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/Cli.h"
#include "core/SettingKeys.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFolder.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

// The stored place (the store's own Sydney) under a name that needs escaping.
CliRun Cli(std::vector<std::string> args) {
    // A new store is made for every run, so no setting carries over from one run to the next.
    MemorySettingsStore store;
    settings::Write(store, settings::kLocationDesc, "Fish & Chips <Bay>");
    return RunCliWith(store, args);
}

const std::vector<std::string> kDay{"2006-03-15", "--zone", "+10:00", "--time", "12:00"};

// Puts the fixed day between the command and its options: With({"report"}, {"--kind", "info"})
// gives report, 2006-03-15, --zone, +10:00, --time, 12:00, --kind, info.
std::vector<std::string> With(std::vector<std::string> head, std::vector<std::string> tail = {}) {
    head.insert(head.end(), kDay.begin(), kDay.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class ReportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs each test as its own process, side by side.
        folder_ = FreshTestFolder("corvane-report");
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    fs::path folder_;
};

TEST_F(ReportCommand, FillsACustomTemplateWithTheDaysCaptions) {
    const fs::path page = folder_ / "page.html";
    const fs::path custom = Write("mine.template", "#f03#|#t01#|#t10#|\n#f09#|#f11#|#t30#|#t13#,#t15#|#t28#");
    const CliRun run = Cli(With({"report"}, {"--kind", "effect", "--template", custom.string(), "--out", page.string()}));
    ASSERT_EQ(run.status, 0) << run.err;

    // The expected captions come from a day run with the same date, zone and time, so the test
    // holds whatever times the program computes.
    const CliRun day = Cli(With({"day"}, {"--json", "--tides"}));
    const auto json = nlohmann::json::parse(day.out);
    const std::string major1 = json["solunar"]["major1"];
    const std::string range = json["tidal_range"]["text"];
    std::ifstream in(page);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The place name must come out escaped, the tidal range only up to its first space, and the
    // major period as its first and last five characters; the last marker is expected to stay as
    // written.
    EXPECT_EQ(text, "Fish &amp; Chips &lt;Bay&gt;|" + std::string(json["sun"]["rise"]) + '|' +
                        std::string(json["moon"]["rise"]) + '|' + std::string(json["moon"]["phase"]) + '|' +
                        range.substr(0, range.find(' ')) + "|N.A.|" + major1.substr(0, 5) + ',' +
                        major1.substr(major1.size() - 5) + "|#t28#\n");
    // Writing the page to a file also leaves the moon picture in the same folder.
    EXPECT_GT(fs::file_size(folder_ / "solunar_report_01.bmp"), 0u);
}

TEST_F(ReportCommand, InstalledTemplateToStandardOutput) {
    const CliRun run = Cli(With({"report"}, {"--kind", "info"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // Without --out the filled page goes to standard output, with no marker and no unescaped name
    // left; the picture is only mentioned on the error stream.
    EXPECT_NE(run.out.find("<title>Solunar Report for 15 March 2006</title>"), std::string::npos);
    EXPECT_EQ(run.out.find("#f0"), std::string::npos);
    EXPECT_EQ(run.out.find("#t"), std::string::npos);
    EXPECT_EQ(run.out.find("<Bay>"), std::string::npos);
    EXPECT_NE(run.err.find("moon picture solunar_report_01.bmp, written only beside a page saved with --out FILE"),
              std::string::npos)
        << run.err;
}

TEST_F(ReportCommand, BadRequestsGiveOneLineAndStatusTwo) {
    const fs::path page = folder_ / "page.html";
    const fs::path pipe = folder_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto withTemplate = [&](const fs::path& file) {
        return std::vector<std::string>{"--kind", "info", "--template", file.string(), "--out", page.string()};
    };
    // A folder, a pipe that nobody writes to, endless input: refused at once.
    for (const std::vector<std::string>& tail :
         {withTemplate(folder_ / "missing"), withTemplate(folder_), withTemplate(pipe), withTemplate("/dev/zero"),
          std::vector<std::string>{"--kind", "both"}}) {
        // None of these runs may print anything or create the page, and each must end with status
        // 2.
        const CliRun run = Cli(With({"report"}, tail));
        EXPECT_EQ(run.status, 2);
        // Besides the warning that no list holds the place's name.
        std::string errors = run.err;
        // Drops a leading warning line so that exactly one error line is left to count.
        if (errors.starts_with("corvane-cli: warning: ")) errors.erase(0, errors.find('\n') + 1);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_FALSE(fs::exists(page));
    const CliRun withoutKind = Cli(With({"report"}));
    EXPECT_EQ(withoutKind.status, 2);
    EXPECT_NE(withoutKind.err.find("missing --kind info|effect"), std::string::npos) << withoutKind.err;
}

// A page that cannot be written leaves no picture behind and keeps the old
// one; the message names the page.
TEST_F(ReportCommand, APageThatCannotBeWrittenLeavesThePictureAlone) {
    const fs::path page = folder_ / "page.html";
    // A folder where the page should go makes the write fail; status 1 sets this apart from the
    // status 2 of a bad request.
    fs::create_directory(page);
    const fs::path picture = folder_ / "solunar_report_01.bmp";
    std::ofstream(picture) << "old picture";
    const CliRun run = Cli(With({"report"}, {"--kind", "info", "--out", page.string()}));
    EXPECT_EQ(run.status, 1);
    std::string errors = run.err;
    if (errors.starts_with("corvane-cli: warning: ")) errors.erase(0, errors.find('\n') + 1);
    EXPECT_EQ(errors, "corvane-cli report: cannot write " + page.string() + ": it exists and is not a regular file\n");
    std::ifstream in(picture);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old picture");
}

}  // namespace
