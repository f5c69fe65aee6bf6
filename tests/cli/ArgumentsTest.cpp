#include <gtest/gtest.h>

#include "cli/Arguments.h"
#include "core/MonthPrediction.h"

using namespace corvane;
using namespace corvane::cli;

TEST(ParseArguments, ValuesSwitchesAndErrors) {
    constexpr KnownOption options[] = {{"--zone", true}, {"--json", false}};
    const std::vector<std::string> good{"2006-03", "--zone", "+10:00", "--json"};
    const Result<ParsedArguments> parsed = ParseArguments(good, options);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->positionals, std::vector<std::string>{"2006-03"});
    EXPECT_EQ(parsed->Value("--zone"), "+10:00");
    EXPECT_TRUE(parsed->Has("--json"));
    EXPECT_EQ(ParseArguments(std::vector<std::string>{"--zone=-05:30"}, options)->Value("--zone"), "-05:30");

    const std::vector<std::vector<std::string>> bad{
        {"--color"}, {"--zone"}, {"--json=1"}, {"--json", "--json"}, {"--zone", "a", "--zone", "b"}};
    for (const auto& args : bad) EXPECT_NE(ParseArguments(args, options).error().message, "") << args.front();
}

TEST(ParseArguments, TwoDashesEndTheOptions) {
    constexpr KnownOption options[] = {{"--zone", true}, {"--json", false}};
    const std::vector<std::string> args{"--json", "--", "--zone", "-2006-03", "--"};
    const Result<ParsedArguments> parsed = ParseArguments(args, options);
    ASSERT_TRUE(parsed) << parsed.error().message;
    EXPECT_TRUE(parsed->Has("--json"));
    EXPECT_FALSE(parsed->Has("--zone"));
    EXPECT_EQ(parsed->positionals, (std::vector<std::string>{"--zone", "-2006-03", "--"}));
    // A value that is two dashes is a value.
    EXPECT_EQ(ParseArguments(std::vector<std::string>{"--zone", "--"}, options)->Value("--zone"), "--");
}

TEST(ParseArguments, AnUnknownOptionNamesTheNearestKnownOneAndTheCommandsHelp) {
    constexpr KnownOption options[] = {{"--major", true}, {"--minor", true}, {"--json", false}, {"--help", false}};
    struct Case {
        const char* typed;
        const char* nearest;
    };
    for (const Case c : {Case{"--mjor", "--major"}, Case{"--minr", "--minor"}, Case{"--jsno", "--json"},
                         Case{"--Major", "--major"}}) {
        const std::vector<std::string> args{c.typed};
        const std::string message = ParseArguments(args, options, "day").error().message;
        EXPECT_NE(message.find(std::string("nearest known one is ") + c.nearest + ")"), std::string::npos) << message;
        EXPECT_NE(message.find("corvane-cli day --help"), std::string::npos) << message;
    }
}

TEST(ParseArguments, ValuesOfTheMonthCommand) {
    const auto month = ParseYearMonth("2100-12");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->Year, 2100);
    EXPECT_EQ(month->Month, 12);
    for (const char* text : {"2000-12", "2101-01", "2006-13", "2006-00", "2006-3", "06-03", "2006/03", "", "2006-03x"}) {
        EXPECT_FALSE(ParseYearMonth(text)) << text;
    }

    const std::pair<const char*, const char*> refusals[] = {
        {"2000-12", "year must be 2001..2100 in \"2000-12\""},
        {"2101-01", "year must be 2001..2100 in \"2101-01\""},
        {"2006-13", "month must be 01..12 in \"2006-13\""},
        {"2006-00", "month must be 01..12 in \"2006-00\""},
        {"2006-3", "month must be YYYY-MM, not \"2006-3\""},
        {"2006-+3", "month must be YYYY-MM, not \"2006-+3\""},
        {"+006-03", "month must be YYYY-MM, not \"+006-03\""},
    };
    for (const auto& [text, message] : refusals) EXPECT_EQ(ParseYearMonth(text).error().message, message);
    ASSERT_TRUE(ParseYearMonth("2001-01"));
    EXPECT_EQ(ParseYearMonth("2001-01")->Year, 2001);

    EXPECT_TRUE(IsValidPhaseSetting("1223344"));
    for (const char* text : {"122334", "12233445", "1223354", "0223344", "122 344"}) {
        EXPECT_FALSE(IsValidPhaseSetting(text)) << text;
    }
    EXPECT_EQ(Quoted("a\nb"), "\"a?b\"");
}
