/*
 * Tests FormatDayLevels, which writes a station's curve for one local day as CSV text: a heading
 * line, then "minutes,value" rows. Read parses that text back. It keeps the heading with its
 * trailing carriage return and drops any row that sscanf cannot read as an integer and a number.
 * The samples are then checked against PredictEvents over the same local day.
 */
#include "tide/DayLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/tide/InstalledDatabase.h"
#include "tide/EpochSeconds.h"
#include "tide/HarmonicSynthesis.h"
#include "tide/TidePrediction.h"

namespace corvane::tide {
namespace {

struct Sample {
    int minutes;
    double value;
};

struct Levels {
    std::string heading;
    std::vector<Sample> samples;
};

Levels Read(const std::string& text) {
    Levels levels;
    std::istringstream in(text);
    std::getline(in, levels.heading);
    for (std::string line; std::getline(in, line);) {
        Sample s{};
        if (std::sscanf(line.c_str(), "%d,%lf", &s.minutes, &s.value) == 2) levels.samples.push_back(s);
    }
    return levels;
}

class DayLevels : public InstalledDatabaseTest {
protected:
    // The request starts at 01:00 local, but the curve is still expected to begin at local
    // midnight. The hour of the start therefore does not set the first sample.
    static TideRequest Request() {
        TideRequest request;
        request.start = {2026, 3, 15, 1, 0};
        request.zone = UtcOffset{-5 * 60};
        return request;
    }
};

// The curve runs from the day's local midnight and passes through the
// day's own events, for a reference station (its constants) and for a
// subordinate one (its reference's curve between its moved events).
TEST_F(DayLevels, EveryTenMinutesOfTheLocalDayThroughItsEvents) {
    for (const char* name :
         {"Seattle, Puget Sound, Washington", "Potrero Point, San Francisco Bay, California"}) {
        const PredictionStation station = Station(name);
        const Levels levels = Read(FormatDayLevels(station, Request()));
        EXPECT_EQ(levels.heading, "Minutes,Height (m)\r") << name;
        // Ten-minute steps over 1440 minutes give 144 intervals, or 145 samples with both
        // midnights included.
        ASSERT_EQ(levels.samples.size(), 145u) << name;
        EXPECT_EQ(levels.samples.front().minutes, 0);
        EXPECT_EQ(levels.samples.back().minutes, 1440);

        // Local midnight at UTC-5 is 05:00 UTC, so five hours are added to the civil midnight.
        const double midnightUtc = SecondsFromCivil({2026, 3, 15, 0, 0}) + 5 * 3600.0;
        for (const TideEvent& event : PredictEvents(station, midnightUtc, midnightUtc + 86400)) {
            // Each event is rounded to the nearest ten-minute sample. For example, an event 437
            // minutes after midnight gives 43.7, which rounds to index 44 (minute 440). That
            // sample must lie within 0.05 of the event's level.
            const auto minutes = static_cast<std::size_t>(std::lround((event.utcSeconds - midnightUtc) / 600.0));
            EXPECT_NEAR(levels.samples[minutes].value, event.level, 0.05) << name << " at minute " << minutes * 10;
        }
    }
}

TEST_F(DayLevels, ACurrentStationGivesSpeeds) {
    const Levels levels = Read(FormatDayLevels(Station("Hell Gate (off Mill Rock), New York Current"), Request()));
    EXPECT_EQ(levels.heading, "Minutes,Speed (knots)\r");
    EXPECT_EQ(levels.samples.size(), 145u);
}

}  // namespace
}  // namespace corvane::tide
