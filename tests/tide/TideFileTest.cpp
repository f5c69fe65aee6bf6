/*
 * Checks the text FormatTideFile writes. It starts with a line giving the station's name and
 * position to four decimals, then a column line naming height or speed and its unit. One row
 * follows per event, in local time with the level to two decimals, and every line ends in CRLF.
 * FormatErrorFile's single line is checked too.
 */
#include "tide/TideFile.h"

#include <gtest/gtest.h>

#include "tide/EpochSeconds.h"

namespace corvane::tide {
namespace {

double Utc(int year, int month, int day, int hour, int minute, double seconds = 0) {
    return SecondsFromCivil({year, month, day, hour, minute}) + seconds;
}

TEST(TideFile, TideLayoutLineByLine) {
    const StationEntry station{0, "Boston, Boston Harbor, Massachusetts", 42.3548, -71.0534};
    const std::vector<TideEvent> events = {
        {Utc(2026, 3, 15, 5, 3, 29), 2.954, TideEventType::HighWater},
        {Utc(2026, 3, 15, 11, 20, 31), -0.001, TideEventType::LowWater},  // rounds up to 11:21
        {Utc(2026, 3, 15, 23, 59, 50), 0.1, TideEventType::LowWater},     // to the next hour
    };
    EXPECT_EQ(FormatTideFile(station, StationKind::Tide, events, UtcOffset{-240}, false),
              "Boston, Boston Harbor, Massachusetts,42.3548,-71.0534\r\n"
              "Year,Month,Day,Hour,Minute,Height (m),Type\r\n"
              "2026,03,15,01,03,2.95,H\r\n"
              "2026,03,15,07,21,0.00,L\r\n"
              "2026,03,15,20,00,0.10,L\r\n");
}

TEST(TideFile, SmallLevelsArePrintedAsThemselves) {
    const StationEntry station{0, "Somewhere", 0, 0};
    std::vector<TideEvent> events;
    for (const double level : {0.006, 0.02, -0.03, 0.049, 0.004, -0.004}) {
        events.push_back({Utc(2026, 3, 15, 6, 0), level, TideEventType::LowWater});
    }
    const std::string text = FormatTideFile(station, StationKind::Tide, events, UtcOffset{0}, false);
    // The first row's type letter is at index 22, so stepping back 22 from "L\r\n" gives the start
    // of the rows. 0.049 prints 0.05, and ±0.004 prints 0.00.
    EXPECT_EQ(text.substr(text.find("L\r\n") - 22),
              "2026,03,15,06,00,0.01,L\r\n"
              "2026,03,15,06,00,0.02,L\r\n"
              "2026,03,15,06,00,-0.03,L\r\n"
              "2026,03,15,06,00,0.05,L\r\n"
              "2026,03,15,06,00,0.00,L\r\n"
              "2026,03,15,06,00,0.00,L\r\n");
}

TEST(TideFile, ZoneEastCrossesMidnightAndFeetConvert) {
    const StationEntry station{0, "Somewhere", -10.5, 150.25};
    const std::vector<TideEvent> events = {{Utc(2026, 12, 31, 14, 30), 1.524, TideEventType::HighWater}};
    // UtcOffset{630} is +10:30, so 14:30 UTC on 31 December is 01:00 on 1 January 2027. 1.524 m is
    // 5.00 ft.
    EXPECT_EQ(FormatTideFile(station, StationKind::Tide, events, UtcOffset{630}, true),
              "Somewhere,-10.5000,150.2500\r\n"
              "Year,Month,Day,Hour,Minute,Height (ft),Type\r\n"
              "2027,01,01,01,00,5.00,H\r\n");
}

TEST(TideFile, CurrentLayoutUsesKnotsAndCodes) {
    const StationEntry station{0, "Narrows, Current", 47.0, -122.5};
    const std::vector<TideEvent> events = {
        {Utc(2026, 6, 1, 1, 0), 2.5, TideEventType::MaxFlood},
        {Utc(2026, 6, 1, 3, 0), 0.0, TideEventType::SlackBeforeEbb},
        {Utc(2026, 6, 1, 6, 0), -1.75, TideEventType::MaxEbb},
        {Utc(2026, 6, 1, 9, 0), 0.0, TideEventType::SlackBeforeFlood},
    };
    // Though feet are asked for, speeds stay in knots unchanged.
    EXPECT_EQ(FormatTideFile(station, StationKind::Current, events, UtcOffset{0}, true),
              "Narrows, Current,47.0000,-122.5000\r\n"
              "Year,Month,Day,Hour,Minute,Speed (knots),Type\r\n"
              "2026,06,01,01,00,2.50,F\r\n"
              "2026,06,01,03,00,0.00,S\r\n"
              "2026,06,01,06,00,-1.75,E\r\n"
              "2026,06,01,09,00,0.00,S\r\n");
}

TEST(TideFile, ErrorFileIsOneLine) {
    // CR and LF each become a space, and the line gains "ERROR: " and a closing CRLF.
    EXPECT_EQ(FormatErrorFile("no tide station is named \"a\r\nb\""), "ERROR: no tide station is named \"a  b\"\r\n");
}

}  // namespace
}  // namespace corvane::tide
