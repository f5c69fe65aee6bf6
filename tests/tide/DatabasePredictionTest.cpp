#include <gtest/gtest.h>

#include <cmath>

#include "tests/tide/InstalledDatabase.h"
#include "tide/EpochSeconds.h"
#include "tide/EventFinder.h"
#include "tide/HarmonicSynthesis.h"
#include "tide/TideDatabase.h"
#include "tide/TidePrediction.h"

namespace corvane::tide {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;

// Predictions from the installed harmonic database.
class DatabasePrediction : public InstalledDatabaseTest {};

// Worked by hand from the database's own numbers: the sum over the
// station's constituents of f A cos(speed t + (V0 + u) - G), G the epoch
// referred to UTC, t in hours from 1 January 2026 00:00 UTC, plus the
// datum. At the middle of the year (2 July 12:00, t = 4380) the tables'
// node factors and nodal angles apply as they stand. For Seattle (zone 0,
// feet): 6.64 ft + 3.52 ft x 0.9674 cos(28.9841042 x 4380 + 66.36 - 10.6)
// + ... = 8.9289 ft = 2.7215 m. For the St. Johns River entrance (zone
// -05:00, knots) the sum is 0.5184 knots.
TEST_F(DatabasePrediction, SynthesisMatchesAValueWorkedByHand) {
    const double instant = SecondsFromCivil({2026, 7, 2, 12, 0});
    EXPECT_NEAR(LevelAt(Station("Seattle, Puget Sound, Washington").reference, instant), 2.7215, 0.0005);
    const PredictionStation stJohns = Station("St. Johns River entrance (between jetties), Florida Current (16d)");
    EXPECT_NEAR(LevelAt(stJohns.reference, instant), 0.5184, 0.0005);
}

// The tables change from year to year; between the middles of two years the
// node factors and nodal angles are interpolated, so the level does not
// jump at new year.
TEST_F(DatabasePrediction, LevelIsContinuousAtNewYear) {
    const double newYear = SecondsFromCivil({2027, 1, 1, 0, 0});
    for (const char* name : {"Seattle, Puget Sound, Washington", "Anchorage, Knik Arm, Cook Inlet, Alaska"}) {
        const HarmonicStation station = Station(name).reference;
        EXPECT_NEAR(LevelAt(station, newYear - 0.01), LevelAt(station, newYear + 0.01), 1e-4) << name;
    }
}

// Passing over the samples whose slope surely keeps its sign must find the
// very instants the walk through every sample finds, across new year too,
// while asking for far fewer slopes.
TEST_F(DatabasePrediction, PassingOverSamplesFindsTheSameInstants) {
    for (const char* name : {"Seattle, Puget Sound, Washington", "Anchorage, Knik Arm, Cook Inlet, Alaska",
                             "Galveston Pier 21, Galveston Channel, Texas"}) {
        const HarmonicStation station = Station(name).reference;
        int slopes = 0;
        const auto level = [&](double t) { return LevelAt(station, t); };
        const auto slope = [&](double t) {
            ++slopes;
            return LevelSlopeAt(station, t);
        };
        const double from = SecondsFromCivil({2026, 12, 20, 0, 0}), to = from + 24 * kDay;
        const auto everySample = FindEvents({level, slope, {}}, StationKind::Tide, from, to);
        const int allSlopes = slopes;
        slopes = 0;
        const SlopeSignHold hold(station);
        const auto passingOver = FindEvents({level, slope, [&](double t, double s) { return hold.HeldUntil(t, s); }},
                                            StationKind::Tide, from, to);
        ASSERT_EQ(passingOver.size(), everySample.size()) << name;
        for (std::size_t i = 0; i < everySample.size(); ++i) {
            EXPECT_EQ(passingOver[i].utcSeconds, everySample[i].utcSeconds) << name;
            EXPECT_EQ(passingOver[i].level, everySample[i].level) << name;
        }
        EXPECT_LT(slopes * 2, allSlopes) << name;
    }
}

TEST_F(DatabasePrediction, StationsAreFoundByNameIgnoringCaseAndPunctuation) {
    EXPECT_EQ(database_->FindStation("SEATTLE, PUGET SOUND, WASHINGTON")->name, "Seattle, Puget Sound, Washington");
    EXPECT_EQ(database_->FindStation("seattle puget sound washington")->name, "Seattle, Puget Sound, Washington");
    EXPECT_EQ(database_->FindStation("MAYAG\xDC" "EZ, PUERTO RICO")->name, "Mayag\xFC" "ez, Puerto Rico");
    EXPECT_FALSE(database_->FindStation("Sydney, Australia"));
    EXPECT_FALSE(database_->FindStation(""));
}

TEST_F(DatabasePrediction, HighsAndLowsAlternateWithinTheStationsRange) {
    const double from = SecondsFromCivil({2026, 1, 1, 0, 0});
    for (const char* name : {"Seattle, Puget Sound, Washington", "Boston, Boston Harbor, Massachusetts",
                             "San Francisco, San Francisco Bay, California", "Port Aransas, Texas",
                             "Honolulu, Honolulu Harbor, Oahu Island, Hawaii"}) {
        const PredictionStation station = Station(name);
        double reach = 0;
        for (const Constituent& c : station.reference.constituents) reach += 1.6 * c.amplitude;
        const auto events = PredictEvents(station, from, from + 30 * kDay);
        ASSERT_GT(events.size(), 40u) << name;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_LE(std::fabs(events[i].level - station.reference.datum), reach) << name;
            if (i == 0) continue;
            const TideEvent& before = events[i - 1];
            EXPECT_NE(events[i].type, before.type) << name;
            EXPECT_EQ(events[i].level > before.level, events[i].type == TideEventType::HighWater) << name;
            const double gap = events[i].utcSeconds - before.utcSeconds;
            EXPECT_GT(gap, 0.5 * kHour) << name;
            EXPECT_LT(gap, 26 * kHour) << name;
        }
    }
}

TEST_F(DatabasePrediction, SemidiurnalHighsComeAboutFiftyMinutesLaterEachDay) {
    const double from = SecondsFromCivil({2026, 3, 1, 0, 0});
    const auto events = PredictEvents(Station("Boston, Boston Harbor, Massachusetts"), from, from + 29.5 * kDay);
    std::vector<double> highs;
    for (const auto& e : events) {
        if (e.type == TideEventType::HighWater) highs.push_back(e.utcSeconds);
    }
    ASSERT_GT(highs.size(), 50u);
    const double meanSpacingHours = (highs.back() - highs.front()) / static_cast<double>(highs.size() - 1) / kHour;
    EXPECT_NEAR(2 * meanSpacingHours - 24, 50.0 / 60.0, 0.1);
}

TEST_F(DatabasePrediction, CurrentsTurnThroughSlackWater) {
    const double from = SecondsFromCivil({2026, 6, 10, 0, 0});
    for (const char* name : {"St. Johns River entrance (between jetties), Florida Current (16d)",
                             "Hell Gate (off Mill Rock), New York Current"}) {
        const PredictionStation station = Station(name);
        const auto events = PredictEvents(station, from, from + 3 * kDay);
        ASSERT_GT(events.size(), 16u) << name;
        int slacks = 0;
        TideEventType lastSlack = TideEventType::HighWater;
        for (const auto& e : events) {
            switch (e.type) {
                case TideEventType::MaxFlood:
                    EXPECT_GT(e.level, 0) << name;
                    break;
                case TideEventType::MaxEbb:
                    EXPECT_LT(e.level, 0) << name;
                    break;
                case TideEventType::SlackBeforeFlood:
                case TideEventType::SlackBeforeEbb:
                    EXPECT_NEAR(LevelAt(station.reference, e.utcSeconds), 0.0, 1e-3) << name;
                    EXPECT_NE(e.type, lastSlack) << name;
                    lastSlack = e.type;
                    ++slacks;
                    break;
                default:
                    ADD_FAILURE() << name << " has a tide event";
            }
        }
        EXPECT_GE(slacks, 10) << name;
    }
}

TEST_F(DatabasePrediction, SubordinateStationFollowsItsReferenceWithItsOffsets) {
    // Potrero Point: high water 33 minutes, low water 46 minutes after San
    // Francisco, high water 0.5 ft higher.
    const PredictionStation sub = Station("Potrero Point, San Francisco Bay, California");
    ASSERT_TRUE(sub.offsets);
    const PredictionStation reference = Station("San Francisco, San Francisco Bay, California");
    const double from = SecondsFromCivil({2026, 8, 1, 0, 0});
    const auto expected = PredictEvents(reference, from, from + 2 * kDay);
    const auto moved = PredictEvents(sub, from + kHour, from + 2 * kDay);
    ASSERT_GE(moved.size(), 6u);
    for (const TideEvent& e : moved) {
        const bool high = e.type == TideEventType::HighWater;
        const double back = e.utcSeconds - (high ? 33 : 46) * 60.0;
        const auto match = std::find_if(expected.begin(), expected.end(), [&](const TideEvent& r) {
            return r.type == e.type && std::fabs(r.utcSeconds - back) < 1;
        });
        ASSERT_NE(match, expected.end());
        EXPECT_NEAR(e.level, match->level + (high ? 0.5 * 0.3048 : 0.0), 1e-6);
    }
}

// A day's events of tide and current stations, reference and subordinate,
// as the build before the search passed over samples gave them (times to
// the minute in UTC, levels in metres or knots): a change of the search or
// of the offsets that moves one fails here.
TEST_F(DatabasePrediction, EventsOfEachKindOfStationStayWhereTheyWere) {
    struct Event {
        int hour, minute;
        double level;
        const char* code;
    };
    const struct {
        const char* name;
        std::vector<Event> events;
    } cases[] = {
        {"Seattle, Puget Sound, Washington",
         {{4, 16, 2.22, "L"}, {7, 42, 2.49, "H"}, {14, 42, 0.22, "L"}, {22, 51, 3.18, "H"}}},
        {"Smith Island, Strait of Juan de Fuca, Washington",
         {{3, 29, 1.61, "L"}, {5, 46, 1.64, "H"}, {13, 27, 0.10, "L"}, {22, 27, 2.04, "H"}}},
        {"Admiralty Inlet (off Bush Point) (Depth 29ft), Washington Current",
         {{3, 8, -1.23, "E"}, {12, 13, -2.39, "E"}, {15, 35, 0.00, "S"}, {18, 29, 1.79, "F"}, {22, 8, 0.00, "S"}}},
        {"Lawrence Point, Orcas Island, 1.3 nm NE of (Depth 36.7ft), Washington Current",
         {{0, 40, 0.00, "S"}, {2, 19, -0.26, "E"}, {13, 19, -1.40, "E"}, {16, 42, 0.00, "S"}, {20, 40, 2.21, "F"}}},
    };
    const double from = SecondsFromCivil({2003, 9, 21, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TideEvent> events = PredictEvents(Station(c.name), from, from + kDay);
        ASSERT_EQ(events.size(), c.events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Event& expected = c.events[i];
            EXPECT_NEAR(events[i].utcSeconds, from + expected.hour * kHour + expected.minute * 60.0, 30.0) << i;
            EXPECT_NEAR(events[i].level, expected.level, 0.005 + 1e-9) << i;
            EXPECT_EQ(EventCode(events[i].type), expected.code) << i;
        }
    }
}

TEST_F(DatabasePrediction, YearsBeyondTheTablesAreNotCovered) {
    const PredictionStation station = Station("Seattle, Puget Sound, Washington");
    EXPECT_TRUE(CoversSpan(station, SecondsFromCivil({2100, 12, 30, 0, 0}), SecondsFromCivil({2100, 12, 31, 0, 0})));
    EXPECT_FALSE(CoversSpan(station, SecondsFromCivil({2100, 12, 31, 1, 0}), SecondsFromCivil({2101, 1, 1, 1, 0})));
    EXPECT_FALSE(CoversSpan(station, SecondsFromCivil({1699, 6, 1, 0, 0}), SecondsFromCivil({1699, 6, 2, 0, 0})));
}

}  // namespace
}  // namespace corvane::tide
