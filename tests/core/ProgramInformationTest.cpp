/*
 * Checks AnswerInformationOption. When the first argument is exactly --version or --help, it
 * writes the version line or the given usage text and returns 0, ignoring the arguments that
 * follow. With no arguments, a different first argument, or a single-dash form, it returns no
 * status and writes nothing. A stream that cannot be written turns an answer into status 1.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/ProgramInformation.h"
#include "core/Version.h"

namespace corvane {
namespace {

struct Case {
    std::vector<std::string> args;
    std::optional<int> status;
    std::string out;
};

TEST(ProgramInformation, AnswersOnlyAFirstArgumentOfVersionOrHelp) {
    // The version line is the program name, a space, kVersion and a newline.
    const std::string version = std::string("corvane-x ") + kVersion + "\n";
    const std::vector<Case> cases{
        {{"--version"}, 0, version},
        {{"--help", "month"}, 0, "usage: corvane-x\n"},
        {{"--version", "--help"}, 0, version},
        {{}, std::nullopt, ""},
        {{"month", "--version"}, std::nullopt, ""},
        {{"-version"}, std::nullopt, ""},  // one dash belongs to the tide program's options
        {{"-help"}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(AnswerInformationOption(c.args, "corvane-x", "usage: corvane-x\n", out), c.status)
            << testing::PrintToString(c.args);
        EXPECT_EQ(out.str(), c.out) << testing::PrintToString(c.args);
    }
}

TEST(ProgramInformation, AnUnwritableOutputIsAFailure) {
    std::ostringstream out;
    // Setting badbit makes the write fail, so even a recognised option gives status 1.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(AnswerInformationOption(std::vector<std::string>{"--version"}, "corvane-x", "", out), 1);
}

}  // namespace
}  // namespace corvane
