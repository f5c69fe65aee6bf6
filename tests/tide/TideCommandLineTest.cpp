/*
 * Checks how ParseTideCommandLine turns an argument list into a TideRequest: start time, zone in
 * minutes east, location, feet or metres, number of days and output file. Each test either reads
 * the parsed request or, on refusal, looks for a key phrase in the error message. A refusal still
 * carries the output file, so a caller can write its error line there.
 */
#include "tide/TideCommandLine.h"

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

// Builds a full, valid command line in which only the location, start and zone vary. "-nowarn" and
// "-csv" take no value, and "-text 1" asks for one day.
std::vector<std::string> Arguments(const std::string& location, const std::string& start = "2006:03:15:01:00",
                                   const std::string& zone = "+10:00") {
    return {"-nowarn", "-gstart", start, "-tz", zone, "-location", location, "-units", "m",
            "-text", "1", "-csv", "-textfile", "/tmp/out/WXTIDE32.INF"};
}

TEST(TideCommandLine, ReadsTheFullCommandLine) {
    const auto parsed = ParseTideCommandLine(Arguments("Boston, Boston Harbor, Massachusetts"));
    ASSERT_TRUE(parsed.request) << parsed.request.error().message;
    const TideRequest& r = *parsed.request;
    EXPECT_EQ(r.start.Year, 2006);
    EXPECT_EQ(r.start.Month, 3);
    EXPECT_EQ(r.start.Day, 15);
    EXPECT_EQ(r.start.Hour, 1);
    EXPECT_EQ(r.start.Minute, 0);
    EXPECT_EQ(r.zone.MinutesEast, 600);
    EXPECT_EQ(r.location, "Boston, Boston Harbor, Massachusetts");
    EXPECT_FALSE(r.heightsInFeet);
    EXPECT_EQ(r.days, 1);
    EXPECT_EQ(r.textFile, "/tmp/out/WXTIDE32.INF");
}

TEST(TideCommandLine, ZonesWestAndWithMinutes) {
    // A leading minus makes the zone west, so "-04:00" is −240. The minutes take the sign of the
    // hours, so "+09:30" is 9 × 60 + 30 = 570.
    EXPECT_EQ(ParseTideCommandLine(Arguments("x", "2006:03:15:01:00", "-04:00")).request->zone.MinutesEast, -240);
    EXPECT_EQ(ParseTideCommandLine(Arguments("x", "2006:03:15:01:00", "+09:30")).request->zone.MinutesEast, 570);
    EXPECT_EQ(ParseTideCommandLine(Arguments("x", "2006:03:15:01:00", "-00:00")).request->zone.MinutesEast, 0);
}

TEST(TideCommandLine, HostileNamesAreJustNames) {
    // Shell characters are kept verbatim. "-units" right after "-location" is taken as its value,
    // not as an option.
    for (const std::string name : {"\"; rm -rf ~; echo \"", "a,b;c", "$(reboot)", "`id` & del *.*", "-units"}) {
        const auto parsed = ParseTideCommandLine(Arguments(name));
        ASSERT_TRUE(parsed.request) << name;
        EXPECT_EQ(parsed.request->location, name);
    }
}

TEST(TideCommandLine, MalformedArgumentsAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The start times fail one check each: month 13, 30 February, hour 24, a two-digit year, wrong
    // separators, or a sixth field. A blank location counts as none, and after "--" any further
    // argument is unexpected. With nothing given, the missing output file is the one named.
    const std::vector<Case> cases = {
        {Arguments("x", "2006:13:15:01:00"), "start time"},
        {Arguments("x", "2006:02:30:01:00"), "start time"},
        {Arguments("x", "2006:03:15:24:00"), "start time"},
        {Arguments("x", "06:03:15:01:00"), "start time"},
        {Arguments("x", "2006-03-15 01:00"), "start time"},
        {Arguments("x", "2006:03:15:01:00:00"), "start time"},
        {Arguments("x", "2006:03:15:01:00", "+25:00"), "time zone"},
        {Arguments("x", "2006:03:15:01:00", "+10:60"), "time zone"},
        {Arguments("x", "2006:03:15:01:00", "ten"), "time zone"},
        {Arguments("   "), "no location"},
        {{"-gstart", "2006:03:15:01:00", "-location", "x", "-textfile", "f", "-units", "furlongs"}, "units"},
        {{"-gstart", "2006:03:15:01:00", "-location", "x", "-textfile", "f", "-text", "0"}, "-text"},
        {{"-gstart", "2006:03:15:01:00", "-location", "x", "-textfile", "f", "-bogus"}, "unknown option"},
        {{"-gstart", "2006:03:15:01:00", "-location", "x", "-textfile", "f", "-tz"}, "needs a value"},
        {{"-gstart", "2006:03:15:01:00", "-location", "x", "-textfile", "f", "--", "-units"}, "unexpected argument"},
        {{"-gstart", "2006:03:15:01:00", "-textfile", "f"}, "no location"},
        {{"-location", "x", "-textfile", "f"}, "no start time"},
        {{"-gstart", "2006:03:15:01:00", "-location", "x"}, "no output file"},
        {{}, "no output file"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseTideCommandLine(c.arguments);
        EXPECT_FALSE(parsed.request);
        // Only a phrase inside the message is matched, so each case names just what it refused.
        EXPECT_NE(parsed.request.error().message.find(c.error), std::string::npos) << parsed.request.error().message;
    }
}

TEST(TideCommandLine, TwoDashesEndTheOptions) {
    // The first "--" follows "-location" and so is its value. The last one ends the options with
    // nothing after it, which is accepted.
    std::vector<std::string> arguments{"-gstart", "2006:03:15:01:00", "-location", "--", "-textfile", "f", "--"};
    const auto parsed = ParseTideCommandLine(arguments);
    ASSERT_TRUE(parsed.request) << parsed.request.error().message;
    EXPECT_EQ(parsed.request->location, "--");  // a value, not the end of the options
}

TEST(TideCommandLine, TheOutputFileIsKnownEvenWhenSomethingElseIsWrong) {
    // "yesterday" fails the start time, yet the "-textfile" value is already kept in
    // parsed.textFile.
    const auto parsed = ParseTideCommandLine(Arguments("x", "yesterday"));
    EXPECT_FALSE(parsed.request);
    EXPECT_EQ(parsed.textFile, "/tmp/out/WXTIDE32.INF");
}

TEST(TideCommandLine, FeetAndSeveralDays) {
    // Single-digit fields are accepted in the start time, "ft" selects feet, and "-text 3" asks
    // for three days.
    const auto parsed = ParseTideCommandLine(
        {"-gstart", "2026:1:5:7:5", "-location", "x", "-textfile", "f", "-units", "ft", "-text", "3"});
    ASSERT_TRUE(parsed.request) << parsed.request.error().message;
    EXPECT_TRUE(parsed.request->heightsInFeet);
    EXPECT_EQ(parsed.request->days, 3);
    EXPECT_EQ(parsed.request->start.Minute, 5);
}

TEST(TideCommandLine, DaysFromOneToThirtyOne) {
    // Everything but the "-text" value is valid, so any failure comes from the days alone.
    const auto withDays = [](const std::string& days) {
        return ParseTideCommandLine({"-gstart", "2026:1:5:7:5", "-location", "x", "-textfile", "f", "-text", days});
    };
    for (const auto& [days, expected] : {std::pair{"1", 1}, std::pair{"31", 31}}) {
        const auto parsed = withDays(days);
        ASSERT_TRUE(parsed.request) << days << ": " << parsed.request.error().message;
        EXPECT_EQ(parsed.request->days, expected);
    }
    // Above or below the range, negative, 99 from "099", trailing letters or empty: each gets the
    // same message naming the range 1 to 31.
    for (const char* days : {"32", "0", "-1", "099", "3x", ""}) {
        const auto parsed = withDays(days);
        ASSERT_FALSE(parsed.request) << days;
        EXPECT_EQ(parsed.request.error().message, "the -text value must be a number of days from 1 to 31") << days;
    }
}

}  // namespace
}  // namespace corvane::tide
