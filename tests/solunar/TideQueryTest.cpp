/*
 * Checks how a TideQuery, holding a station name, a date and a zone offset, becomes the tide
 * program's argument list and zone text, and the key used to tell whether a query has changed.
 */
#include "solunar/TideQuery.h"

#include <gtest/gtest.h>

namespace corvane::solunar {
namespace {

TideQuery Sydney() { return TideQuery{"Sydney, Australia", {2006, 3, 15}, UtcOffset{600, false}}; }

// Each argument is its own element. A name with spaces, quotes, ";" or "$(...)" arrives at index 6
// exactly as given, and the data path ends the list unchanged. The date reads as
// year:month:day:00:00.
TEST(TideProgramArguments, OnePiecePerArgumentWithTheNameAndPathUnquoted) {
    const std::vector<std::string> expected{"-nowarn", "-gstart", "2006:03:15:00:00", "-tz", "+10:00",
                                            "-location", "Sydney, Australia", "-units", "m", "-text", "1",
                                            "-csv", "-textfile", "/data dir/WXTIDE32.INF"};
    EXPECT_EQ(TideProgramArguments(Sydney(), "/data dir/WXTIDE32.INF"), expected);

    TideQuery odd = Sydney();
    odd.LocationDesc = "A \"quoted\" name; $(rm -rf)";
    EXPECT_EQ(TideProgramArguments(odd, "f")[6], odd.LocationDesc);
}

// Daylight saving adds one hour east. For example, 0:30 west with saving is -30 + 60 = +30
// minutes, which reads "+00:30".
TEST(TideZoneText, DaylightSavingMovesTheHoursTowardsEast) {
    struct Case {
        int hrs, min;
        const char* sign;
        int dst;
        const char* text;
    };
    const Case cases[] = {
        {10, 0, "+", 0, "+10:00"}, {10, 0, "+", 1, "+11:00"}, {5, 0, "-", 1, "-04:00"},
        {5, 30, "-", 0, "-05:30"}, {9, 30, "+", 1, "+10:30"},
        {0, 30, "-", 1, "+00:30"},  // saving carries the zone across Greenwich
    };
    for (const Case& c : cases) {
        TideQuery q = Sydney();
        q.Zone = UtcOffset::FromFields(c.hrs, c.min, std::string_view(c.sign) == "-", c.dst != 0);
        EXPECT_EQ(TideZoneText(q), c.text);
    }
}

// A default key matches no real query's key, so the first comparison always asks for a run. Two
// equal queries give equal keys.
TEST(TideQueryKey, TheFirstRunAlwaysDiffersAndEachInputCounts) {
    const TideQueryKey key = MakeTideQueryKey(Sydney());
    EXPECT_NE(TideQueryKey{}, key);
    EXPECT_EQ(MakeTideQueryKey(Sydney()), key);

    const auto changed = [&](auto change) {
        TideQuery q = Sydney();
        change(q);
        return MakeTideQueryKey(q) != key;
    };
    EXPECT_TRUE(changed([](TideQuery& q) { q.LocationDesc = "Eden"; }));
    EXPECT_TRUE(changed([](TideQuery& q) { q.Date.Year = 2007; }));
    EXPECT_TRUE(changed([](TideQuery& q) { q.Date.Month = 4; }));
    EXPECT_TRUE(changed([](TideQuery& q) { q.Date.Day = 16; }));
    // Each field is changed alone, including only the sign of the offset or only the saving flag,
    // and each change must alter the key.
    EXPECT_TRUE(changed([](TideQuery& q) { q.Zone.MinutesEast = 630; }));
    EXPECT_TRUE(changed([](TideQuery& q) { q.Zone.MinutesEast = -600; }));
    EXPECT_TRUE(changed([](TideQuery& q) { q.Zone.DaylightSaving = true; }));
}

}  // namespace
}  // namespace corvane::solunar
