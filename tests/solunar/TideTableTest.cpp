#include "solunar/TideTable.h"

#include <gtest/gtest.h>

#include "core/ZoneInForce.h"
#include "solunar/TideDay.h"
#include "solunar/TideLevels.h"
#include "solunar/TideRun.h"

namespace corvane::solunar {
namespace {

constexpr const char* kHeading = "Year,Month,Day,Hour,Minute,Height (m),Type\r\n";

TEST(ReadTideTable, StationNameHeightsInMetresAndFeet) {
    const TideTable t = ReadTideTable(std::string("Sydney, NSW, Australia,-33.85,151.23\r\n") + kHeading +
                                      "2006,03,15,6,12,1.50,H\r\n"
                                      "2006,03,15,12,30,-0.23,L\r\n"
                                      "2006,03,15,18,40,2,\"H\"\r\n");
    EXPECT_EQ(t.WxtideDesc, "Sydney");
    EXPECT_EQ(t.Measure, TideMeasure::Height);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].Minute, 6 * 60 + 12);
    EXPECT_EQ(t.rows[0].Kind, TideEventKind::HighWater);
    EXPECT_DOUBLE_EQ(t.rows[0].Value, 1.5);
    EXPECT_EQ(t.rows[1].Kind, TideEventKind::LowWater);
    EXPECT_DOUBLE_EQ(t.rows[1].Value, -0.23);
    EXPECT_EQ(t.rows[2].Kind, TideEventKind::HighWater) << "a quoted type";
    EXPECT_FALSE(t.CurrentNext);
}

TEST(ReadTideTable, SixCurrentsOfferTheNextGroupButFiveTidesDoNot) {
    const TideTable currents = ReadTideTable(std::string("The Race,41.2,-72.0\r\n") + kHeading +
                                             "2006,3,15,1,5,0.00,S\r\n2006,3,15,4,10,3.1,F\r\n"
                                             "2006,3,15,7,20,0,S\r\n2006,3,15,10,40,-2.9,E\r\n"
                                             "2006,3,15,13,30,0,S\r\n2006,3,15,16,45,3.3,F\r\n");
    EXPECT_EQ(currents.Measure, TideMeasure::Current);
    ASSERT_EQ(currents.rows.size(), 6u);
    EXPECT_EQ(currents.rows[0].Kind, TideEventKind::Slack);
    EXPECT_EQ(currents.rows[1].Kind, TideEventKind::MaxFlood);
    EXPECT_DOUBLE_EQ(currents.rows[1].Value, 3.1);
    EXPECT_EQ(currents.rows[3].Kind, TideEventKind::MaxEbb);
    EXPECT_TRUE(currents.CurrentNext);

    const TideTable tides = ReadTideTable(std::string("Eden,1,2\r\n") + kHeading +
                                          "2006,3,15,1,0,1,H\r\n2006,3,15,7,0,0,L\r\n2006,3,15,13,0,1,H\r\n"
                                          "2006,3,15,19,0,0,L\r\n2006,3,16,0,50,1.1,H\r\n");
    EXPECT_EQ(tides.rows.size(), 5u);
    EXPECT_FALSE(tides.CurrentNext);
}

TEST(ReadTideTable, ErrorsAndDamagedFiles) {
    struct Case {
        const char* text;
        const char* desc;
        std::size_t rows;
    };
    const Case cases[] = {
        {"error: no tide station is named \"X\"\r\n", "error: no tide station is named \"X\"", 0},
        {"No comma on this line\r\n2006,3,15,6,12,1.5,H\r\n", kNoInformation, 0},
        {"", kNoInformation, 0},
        // A short record ends the reading; the rows before it stay.
        {"Eden,1,2\nheading\n2006,3,15,6,12,1.5,H\n2006,3,15,7\n2006,3,15,8,0,1,H\n", "Eden", 1},
        {"Eden,1,2\nheading\n2006,3,15,six,12,1.5,H\n", "Eden", 0},
        {"Eden,1,2\nheading\n2006,3,15,6,12,1e300,H\n", "Eden", 0},
        // Numbers below a million, a "+" allowed but only one sign.
        {"Eden,1,2\nheading\n2006,3,15,6,12,-999999.9,H\n2006,3,15,7,0,1e6,L\n", "Eden", 1},
        {"Eden,1,2\nheading\n+2006, 3 ,15,6,12,+1.5,H\n2006,3,15,7,0,+-1,L\n", "Eden", 1},
        // Thirteen records: the first twelve are shown (a day holds fewer).
        {"Eden,1,2\nh\n1,1,1,1,1,1,H\n1,1,1,2,1,1,L\n1,1,1,3,1,1,H\n1,1,1,4,1,1,L\n1,1,1,5,1,1,H\n"
         "1,1,1,6,1,1,L\n1,1,1,7,1,1,H\n1,1,1,8,1,1,L\n1,1,1,9,1,1,H\n1,1,1,10,1,1,L\n1,1,1,11,1,1,H\n"
         "1,1,1,12,1,1,L\n1,1,1,13,1,1,H\n",
         "Eden", 12},
    };
    for (const Case& c : cases) {
        const TideTable t = ReadTideTable(c.text);
        EXPECT_EQ(t.WxtideDesc, c.desc) << c.text;
        EXPECT_EQ(t.rows.size(), c.rows) << c.text;
    }
    EXPECT_EQ(ReadTideTable("Eden,1,2\nheading\n").Measure, TideMeasure::None);
}

// A row is a minute of the day: a clock reading outside 00:00..23:59 is
// unreadable and ends the rows there.
TEST(ReadTideTable, OnlyClockReadingsOfTheDayAreRows) {
    struct Case {
        const char* hourAndMinute;
        int minute;  // -1: no row
    };
    const Case cases[] = {{"0,0", 0}, {"23,59", 1439}, {"-1,30", -1}, {"24,0", -1},
                          {"6,-1", -1}, {"6,60", -1}, {"6.4,12", 372}};
    for (const Case& c : cases) {
        const TideTable t = ReadTideTable(std::string("Eden,1,2\nheading\n2006,3,15,") + c.hourAndMinute + ",1,H\n");
        if (c.minute < 0) {
            EXPECT_TRUE(t.rows.empty()) << c.hourAndMinute;
        } else {
            ASSERT_EQ(t.rows.size(), 1u) << c.hourAndMinute;
            EXPECT_EQ(t.rows[0].Minute, c.minute) << c.hourAndMinute;
        }
    }
}

TEST(ReadTideTable, AnUnknownEventIsACurrentThatKeepsItsWord) {
    const TideTable t = ReadTideTable("Eden,1,2\nheading\n2006,3,15,6,12,0.4,\"x \"\n2006,3,15,7,0,1,H\n");
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].Kind, TideEventKind::OtherCurrent);
    EXPECT_EQ(t.rows[0].OtherKind, "x ");
    EXPECT_EQ(t.rows[1].OtherKind, "");
    EXPECT_EQ(t.Measure, TideMeasure::Height) << "the last row tells";
}

TEST(ReadTideTable, Latin1NamesBecomeUtf8) {
    EXPECT_EQ(ReadTideTable("Bah\xED" "a Blanca,1,2\r\n").WxtideDesc, "Bah\xC3\xAD" "a Blanca");
    EXPECT_EQ(ReadTideTable("Bah\xC3\xAD" "a,1,2\r\n").WxtideDesc, "Bah\xC3\xAD" "a");
}

TEST(TideStatusWithoutRun, NotInstalledComesBeforeTheLastYear) {
    EXPECT_EQ(TideStatusWithoutRun("", 2006), kWxtideNotInstalled);
    EXPECT_EQ(TideStatusWithoutRun("", 2040), kWxtideNotInstalled);
    EXPECT_EQ(TideStatusWithoutRun("\"/bin/tide\"", 2038), kInformationUntil2037);
    EXPECT_EQ(TideStatusWithoutRun("\"/bin/tide\"", 2037), "");
}

TEST(ReadTideLevels, KeepsOnlyLevelsWithinTheRunInOrder) {
    const TideCurve c =
        ReadTideLevels("Minutes,Speed (knots)\r\n0,1.5\r\n10,x\r\n20,2\r\n15,9\r\n30,-0.5\r\n50000,1\r\n");
    EXPECT_TRUE(c.Current);
    ASSERT_EQ(c.levels.size(), 3u);
    EXPECT_EQ(c.levels[1].Minutes, 20);
    EXPECT_EQ(c.levels[2].Minutes, 30);
    EXPECT_DOUBLE_EQ(c.levels[2].Value, -0.5);
    EXPECT_TRUE(ReadTideLevels("Eden,1,2\r\n0,1\r\n").levels.empty());

    // Minutes 0..31 days (a run's most) and levels below 10000 either way.
    const TideCurve edges = ReadTideLevels("Minutes,Height (m)\n-1,1\n0,9999.99\n1,10000\n2,-10000\n"
                                           "3,nan\n+4,1\n 5 , -1 \n44640,-9999.99\n44641,1\n");
    EXPECT_FALSE(edges.Current);
    ASSERT_EQ(edges.levels.size(), 3u);
    EXPECT_EQ(edges.levels[0].Minutes, 0);
    EXPECT_DOUBLE_EQ(edges.levels[0].Value, 9999.99);
    EXPECT_EQ(edges.levels[1].Minutes, 5);
    EXPECT_EQ(edges.levels[2].Minutes, 44640);
    EXPECT_DOUBLE_EQ(edges.levels[2].Value, -9999.99);
}

const ZoneChoice kSydneyFixed = FixedZone({600, false});

namespace {

// The split as a day's run is asked: from the first day's midnight, in the
// offset that reads it there.
std::optional<std::vector<std::optional<std::string>>> Split(const std::string& text, const LocalDate& first,
                                                             int days, const ZoneChoice& choice) {
    const ZoneInForce zone(choice);
    return SplitTideAnswer(text, first, days, TideDaysClockOf(first, days, zone), zone);
}


}  // namespace

// The day the clocks go back at Brest lasts 25 hours: its curve runs 1500
// real minutes of the two days' levels asked, with the change an hour after
// the day's third.
TEST(ReadTideAnswer, AClockChangeDaysCurveRunsItsRealHours) {
    const std::string text = std::string("Brest, France,1,2\r\n") + kHeading + "2026,10,25,03,30,6.5,H\r\n";
    std::string levels = "Minutes,Height (m)\r\n";
    for (int minute = 0; minute <= 2880; minute += 10) levels += std::to_string(minute) + ",1.0\r\n";
    const TideAnswer answer = ReadTideAnswer(text, levels, {2026, 10, 25}, ZoneInForce({"Europe/Paris", {}}));
    ASSERT_EQ(answer.table.rows.size(), 1u);
    EXPECT_EQ(answer.table.rows[0].Minute, 2 * 60 + 30) << "after the change: CET";
    EXPECT_EQ(answer.curve.DayMinutes, 1500);
    EXPECT_EQ(answer.curve.levels.back().Minutes, 1500);
    ASSERT_EQ(answer.curve.Shifts.size(), 1u);
    EXPECT_EQ(answer.curve.Shifts[0].RealMinute, 180);
    EXPECT_EQ(answer.curve.Shifts[0].ShiftMinutes, -60);
}

// Without a text there is no information, whatever levels came; an ERROR
// line is shown whole.
TEST(ReadTideAnswer, NoTextOrAnErrorLine) {
    const ZoneInForce sydney(kSydneyFixed);
    const TideAnswer none = ReadTideAnswer(std::nullopt, "Minutes,Height (m)\r\n0,1\r\n", {2006, 3, 15}, sydney);
    EXPECT_EQ(none.table.WxtideDesc, kNoInformation);
    EXPECT_TRUE(none.table.rows.empty());
    const TideAnswer error = ReadTideAnswer("ERROR: no station \"X\"\r\n", std::nullopt, {2006, 3, 15}, sydney);
    EXPECT_EQ(error.table.WxtideDesc, "ERROR: no station \"X\"");
    EXPECT_TRUE(error.curve.levels.empty());
}

// A three-day answer from midnight on 14 March: each day's events from its
// midnight to the next, under the answer's own first two lines.
TEST(SplitTideAnswer, EachDayGetsItsEventsFromMidnightToMidnight) {
    const std::string head = std::string("Sydney Fort Denison, Australia,-33.85,151.23\r\n") + kHeading;
    const std::string text = head +
                             "2026,03,14,00,00,1.50,H\r\n"
                             "2026,03,14,23,59,0.40,L\r\n"
                             "2026,03,15,00,01,1.20,H\r\n"
                             "2026,03,15,18,17,0.53,L\r\n"
                             "2026,03,17,00,00,1.10,H\r\n";  // the span's end: the 16th's, rounded up
    const auto days = Split(text, {2026, 3, 14}, 3, kSydneyFixed);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->size(), 3u);
    EXPECT_EQ((*days)[0], head + "2026,03,14,00,00,1.50,H\r\n2026,03,14,23,59,0.40,L\r\n");
    EXPECT_EQ((*days)[1], head + "2026,03,15,00,01,1.20,H\r\n2026,03,15,18,17,0.53,L\r\n");
    EXPECT_EQ((*days)[2], head + "2026,03,16,23,59,1.10,H\r\n");
    EXPECT_EQ(ReadTideTable(*(*days)[1]).rows.size(), 2u);
}

// Shown at midnight between two days, an event may have been either day's:
// both are left to be asked for alone; the other days stand.
TEST(SplitTideAnswer, AnEventAtMidnightBetweenDaysLeavesBothDaysOpen) {
    const std::string head = std::string("Station,1,2\r\n") + kHeading;
    const auto days = Split(head +
                                "2026,03,14,05,00,1.5,H\r\n"
                                "2026,03,15,00,00,0.4,L\r\n"
                                "2026,03,16,12,00,1.2,H\r\n",
                            {2026, 3, 13}, 4, kSydneyFixed);
    ASSERT_TRUE(days);
    EXPECT_EQ((*days)[0], head);
    EXPECT_FALSE((*days)[1]);
    EXPECT_FALSE((*days)[2]);
    EXPECT_EQ((*days)[3], head + "2026,03,16,12,00,1.2,H\r\n");
}

// The clocks change: the day lasts 23 or 25 hours, the run is asked in the
// offset of its midnight (for two days where it lasts 25), and each event is
// shown on the clock in force at its instant; nothing past the day's end.
TEST(SplitTideAnswer, ClockChangeDaysHoldTheirRealHoursOnTheirOwnClocks) {
    const std::string head = std::string("Station,1,2\r\n") + kHeading;
    const struct {
        const char* zone;
        LocalDate date;
        int runOffsetMinutes, runDays, dayMinutes;
        std::string answer, expected;
    } cases[] = {
        // Brest, clocks back at 03:00 CEST: 01:00 UTC.
        {"Europe/Paris", {2026, 10, 25}, 120, 2, 1500,
         head + "2026,10,25,00,10,1.0,L\r\n2026,10,25,02,30,2.0,H\r\n2026,10,25,03,30,3.0,L\r\n"
                "2026,10,26,00,30,4.0,H\r\n2026,10,26,00,59,5.0,L\r\n2026,10,26,01,00,6.0,H\r\n",
         head + "2026,10,25,00,10,1.0,L\r\n2026,10,25,02,30,2.0,H\r\n2026,10,25,02,30,3.0,L\r\n"
                "2026,10,25,23,30,4.0,H\r\n2026,10,25,23,59,5.0,L\r\n"},
        // Seattle, clocks forward at 02:00 PST.
        {"America/Los_Angeles", {2026, 3, 8}, -480, 1, 1380,
         head + "2026,03,08,01,59,1.0,L\r\n2026,03,08,02,00,2.0,H\r\n2026,03,08,22,59,3.0,L\r\n"
                "2026,03,08,23,00,4.0,H\r\n",
         head + "2026,03,08,01,59,1.0,L\r\n2026,03,08,03,00,2.0,H\r\n2026,03,08,23,59,3.0,L\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const ZoneInForce zone({c.zone, {}});
        const TideDayClock clock = TideDaysClockOf(c.date, 1, zone);
        EXPECT_EQ(clock.RunOffset.Total().count(), c.runOffsetMinutes);
        EXPECT_EQ(clock.RunDays, c.runDays);
        EXPECT_EQ(clock.Minutes(), c.dayMinutes);
        const auto days = SplitTideAnswer(c.answer, c.date, 1, clock, zone);
        ASSERT_TRUE(days);
        EXPECT_EQ(days->front(), c.expected);
    }
}

TEST(SplitTideAnswer, AnythingButEventsInTheRunIsNoSplit) {
    const std::string head = std::string("Station,1,2\r\n") + kHeading;
    for (const std::string& text : {std::string("ERROR: no tide station is named \"X\"\r\n"), std::string("Station\r\n"),
                                    head + "2026,03,12,23,59,1.5,H\r\n", head + "2026,03,15,00,01,1.5,H\r\n",
                                    head + "x,03,14,05,00,1.5,H\r\n", head + "2026,02,30,05,00,1.5,H\r\n",
                                    head + "\r\n", std::string("Station,1,2\r\n")}) {
        EXPECT_FALSE(Split(text, {2026, 3, 13}, 2, kSydneyFixed)) << text;
    }
    // No events at all: every day has only the first two lines.
    EXPECT_EQ(Split(head, {2026, 3, 13}, 2, kSydneyFixed), (std::vector<std::optional<std::string>>{head, head}));
}

}  // namespace
}  // namespace corvane::solunar
