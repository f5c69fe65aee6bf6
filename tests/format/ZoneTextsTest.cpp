#include <gtest/gtest.h>

#include "format/ZoneTexts.h"

using namespace corvane;

TEST(DescribeMonthZone, OffsetOnTheFirstDayAndEachChangeOfTheMonth) {
    struct Case {
        const char* zone;
        int year, month;
        std::string inForce;
        std::vector<std::string> clocks;
    };
    const Case cases[] = {
        {"Australia/Sydney", 2026, 12, "Australia/Sydney, +11:00, daylight saving", {"No clock change this month"}},
        {"Australia/Sydney", 2026, 7, "Australia/Sydney, +10:00", {"No clock change this month"}},
        {"Australia/Sydney", 2026, 4, "Australia/Sydney, +11:00, daylight saving",
         {"On 5 April at 03:00 the clocks go back to 02:00 (+10:00)"}},
        {"Australia/Sydney", 2026, 10, "Australia/Sydney, +10:00",
         {"On 4 October at 02:00 the clocks go forward to 03:00 (+11:00, daylight saving)"}},
        // Lord Howe moves half an hour.
        {"Australia/Lord_Howe", 2026, 4, "Australia/Lord_Howe, +11:00, daylight saving",
         {"On 5 April at 02:00 the clocks go back to 01:30 (+10:30)"}},
        {"Europe/London", 2026, 3, "Europe/London, +00:00",
         {"On 29 March at 01:00 the clocks go forward to 02:00 (+01:00, daylight saving)"}},
        {"Asia/Kathmandu", 2026, 4, "Asia/Kathmandu, +05:45", {"No clock change this month"}},
        // Santiago's clocks go back across midnight and jump over it.
        {"America/Santiago", 2026, 4, "America/Santiago, -03:00, daylight saving",
         {"On 5 April at 00:00 the clocks go back to 23:00 (-04:00)"}},
        {"America/Santiago", 2026, 9, "America/Santiago, -04:00",
         {"On 6 September at 00:00 the clocks go forward to 01:00 (-03:00, daylight saving)"}},
        {"Pacific/Apia", 2026, 1, "Pacific/Apia, +13:00", {"No clock change this month"}},
    };
    for (const Case& c : cases) {
        const MonthZoneTexts texts = DescribeMonthZone(ZoneInForce({c.zone, {}}), c.year, c.month);
        EXPECT_EQ(texts.InForce, c.inForce) << c.zone << " " << c.month;
        EXPECT_EQ(texts.Clocks, c.clocks) << c.zone << " " << c.month;
    }
}

TEST(DescribeMonthZone, TheFixedOffsetStaysAsSet) {
    EXPECT_EQ(DescribeMonthZone(ZoneInForce(FixedZone({600, true})), 2026, 4).InForce,
              "Fixed offset, +11:00, daylight saving");
    const MonthZoneTexts west = DescribeMonthZone(ZoneInForce(FixedZone({-210, false})), 2026, 4);
    EXPECT_EQ(west.InForce, "Fixed offset, -03:30");
    EXPECT_EQ(west.Clocks, std::vector<std::string>{"The offset stays as set until you change it"});
}
