/*
 * Checks the civil-time layer: zone text in two syntaxes parsed into a UtcOffset, conversion of a
 * DateTime between universal and local time under a fixed offset, an offset's fields and text, and
 * month lengths over the supported years. Each test walks a table of cases and streams the row's
 * text or date after each expectation, so a failure names its row. The conversion test needs
 * ToLocal and ToUniversal to undo each other exactly, since every row is checked in both
 * directions.
 */
#include <gtest/gtest.h>

#include "base/CalendarDate.h"
#include "base/CivilTime.h"

using namespace corvane;
using namespace std::chrono_literals;

// kCalendarZone demands a sign, two-digit hours up to 12 and a colon. kTideZone allows hours up to
// 14, an optional sign, a one-digit hour and a bare hour, so "-8" is -480 minutes. An empty
// optional marks text that must be refused.
TEST(CivilTime, ZoneTextsOfBothSyntaxes) {
    const struct {
        const char* text;
        ZoneSyntax syntax;
        std::optional<int> minutesEast;
    } cases[] = {
        {"+10:00", kCalendarZone, 600},  {"-05:30", kCalendarZone, -330}, {"+12:00", kCalendarZone, 720},
        {"+13:00", kCalendarZone, {}},   {"+10:60", kCalendarZone, {}},   {"10:00", kCalendarZone, {}},
        {"+1:00", kCalendarZone, {}},    {"+10-00", kCalendarZone, {}},   {"+aa:00", kCalendarZone, {}},
        {"", kCalendarZone, {}},         {"+14:00", kTideZone, 840},      {"-8", kTideZone, -480},
        {"9:30", kTideZone, 570},        {"-0:45", kTideZone, -45},       {"+15:00", kTideZone, {}},
        {"+1:5", kTideZone, {}},         {"+1:00:00", kTideZone, {}},     {"+", kTideZone, {}},
        {"+123", kTideZone, {}},         {"10:", kTideZone, {}},
        {"+10:59", kCalendarZone, 659},  {"-12:00", kCalendarZone, -720}, {"+00:00", kCalendarZone, 0},
        {"-14:00", kTideZone, -840},     {"+1:+5", kTideZone, {}},        {"--1:00", kTideZone, {}},
        {" +1:00", kTideZone, {}},
    };
    for (const auto& c : cases) {
        const Result<UtcOffset> zone = ParseZone(c.text, c.syntax);
        // ASSERT rather than EXPECT, because a zone accepted against an empty optional would
        // otherwise reach the dereference of that empty optional below.
        ASSERT_EQ(zone.ok(), c.minutesEast.has_value()) << c.text;
        if (zone) {
            EXPECT_EQ(zone->MinutesEast, *c.minutesEast) << c.text;
            // Zone text has no way to express daylight saving, so every parsed offset must have
            // the flag clear.
            EXPECT_FALSE(zone->DaylightSaving);
        }
    }
    // The message quotes the refused text and names the hour limit of its syntax: 12 here, 14 for
    // kTideZone below.
    EXPECT_EQ(ParseZone("+13:00", kCalendarZone).error().message,
              "zone must be +HH:MM or -HH:MM with hours 00..12 and minutes 00..59, not \"+13:00\"");
    // Well-formed but too far is out of range; anything else is bad syntax.
    const std::pair<const char*, ErrorCode> codes[] = {
        {"+13:00", ErrorCode::OutOfRange}, {"+10:60", ErrorCode::OutOfRange}, {"+aa:00", ErrorCode::BadSyntax},
        {"x", ErrorCode::BadSyntax},       {"+1:00", ErrorCode::BadSyntax},
    };
    // "+13:00" and "+10:60" have the right shape with one field past its limit, so they give
    // OutOfRange. Letters or a one-digit hour break the shape, so they give BadSyntax.
    for (const auto& [text, code] : codes) EXPECT_EQ(ParseZone(text, kCalendarZone).error().code, code) << text;
    EXPECT_EQ(ParseZone("+15:00", kTideZone).error().message,
              "zone must be +HH:MM or -HH:MM with hours 00..14 and minutes 00..59, not \"+15:00\"");
}

TEST(CivilTime, LocalTimeAcrossMidnightMonthsAndYears) {
    const struct {
        DateTime universal;
        UtcOffset zone;
        DateTime local;
    } cases[] = {
        {{2049, 12, 31, 23, 30, 0}, {60, true}, {2050, 1, 1, 1, 30, 0}},
        {{2001, 1, 1, 2, 15, 59}, {-720, false}, {2000, 12, 31, 14, 15, 59}},
        {{2024, 2, 28, 20, 0, 0}, {330, false}, {2024, 2, 29, 1, 30, 0}},
        {{2100, 3, 1, 0, 10, 0}, {-30, true}, {2100, 3, 1, 0, 40, 0}},  // DST moves west clocks on too
        {{2100, 3, 1, 0, 10, 0}, {-60, false}, {2100, 2, 28, 23, 10, 0}},
    };
    for (const auto& c : cases) {
        // The daylight-saving flag adds an hour to the stored minutes. In the first row, 60 with
        // the flag is +2 h, so 23:30 on 31 December 2049 becomes 01:30 on 1 January 2050.
        EXPECT_EQ(ToLocal(InstantOf(c.universal), c.zone), c.local);
        EXPECT_EQ(DateTimeOf(ToUniversal(c.local, c.zone)), c.universal);
    }
    // Shifted carries overflowing seconds through minute, hour, day and month: 23:59:00 plus 61 s
    // on 31 March is 00:00:01 on 1 April.
    EXPECT_EQ(Shifted({2006, 3, 31, 23, 59, 0}, 61s), (DateTime{2006, 4, 1, 0, 0, 1}));
    EXPECT_EQ((LocalDate{2100, 2, 28}.PlusDays(1)), (LocalDate{2100, 3, 1}));
    // 2100 is divisible by 100 but not by 400, so it has no 29 February; 2000, divisible by 400,
    // does.
    EXPECT_FALSE((LocalDate{2100, 2, 29}.IsValid()));
    EXPECT_TRUE((LocalDate{2000, 2, 29}.IsValid()));
}

TEST(CivilTime, OffsetFieldsAndText) {
    const UtcOffset west = UtcOffset::FromFields(5, 30, true, true);
    // Five hours thirty come back as -330 minutes east, so one of the two flags makes the offset
    // west. Total then adds the daylight hour: -330 + 60 = -270.
    EXPECT_EQ(west.MinutesEast, -330);
    EXPECT_EQ(west.Total(), -270min);
    // Hours and Minutes give unsigned magnitudes. ZoneHours keeps the sign and leaves out daylight
    // saving: -330 / 60 = -5.5.
    EXPECT_EQ(west.Hours(), 5);
    EXPECT_EQ(west.Minutes(), 30);
    EXPECT_DOUBLE_EQ(west.ZoneHours(), -5.5);
    // BiasText prints the stored minutes without the daylight hour, and zero prints with a plus
    // sign.
    EXPECT_EQ(BiasText(west), "-05:30");
    EXPECT_EQ(BiasText(UtcOffset{0, true}), "+00:00");
}

TEST(CalendarDate, DaysInMonthAcrossTheSupportedYearsAndTheirEdges) {
    struct Case { int year, month, days; };
    for (const Case c : {Case{2000, 2, 29}, Case{2001, 2, 28}, Case{2004, 2, 29}, Case{2096, 2, 29},
                         Case{2100, 2, 28}, Case{2004, 1, 31}, Case{2004, 4, 30}, Case{2100, 12, 31}}) {
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
    // The supported years start at 2001 and end at 2100. DaysInMonth above still answers for 2000,
    // which lies outside them.
    EXPECT_FALSE(kSupportedYears.Contains(2000));
    EXPECT_TRUE(kSupportedYears.Contains(2001));
    EXPECT_TRUE(kSupportedYears.Contains(2100));
    EXPECT_FALSE(kSupportedYears.Contains(2101));
}
