#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "day/DayComputation.h"
#include "format/DayTexts.h"
#include "format/SolunarTable.h"

using namespace corvane;

namespace {

struct Town {
    const char* name;
    double latitude, longitude;
    int minutesEast;
    Hemisphere hemisphere;
};

// Both hemispheres, the tropics, and a place where the moon stays up or down for days.
constexpr Town kTowns[] = {
    {"sydney", -33.8667, 151.2167, 600, Hemisphere::South},
    {"new-york", 40.7128, -74.006, -300, Hemisphere::North},
    {"tromso", 69.6492, 18.9553, 60, Hemisphere::North},
    {"quito", -0.1807, -78.4678, -300, Hemisphere::South},
    {"ushuaia", -54.8019, -68.303, -180, Hemisphere::South},
};

day::DaySettings SettingsAt(const Town& town) {
    day::DaySettings settings;
    settings.Settings.Place.Latitude = town.latitude;
    settings.Settings.Place.Longitude = town.longitude;
    settings.Settings.Place.Zone = FixedZone({town.minutesEast, false});
    settings.Settings.Hemisphere = town.hemisphere;
    settings.Hour = 21;
    return settings;
}

// The periods as the Solunar Effect window places them again.
day::DayResult PlainDay(const day::DaySettings& settings, const day::TableDay& shared) {
    day::DayResult result = shared.Result;
    solunar::Day& day = result.Day;
    day.Periods = solunar::PeriodsOf(day, settings.Lengths);
    return result;
}

std::string Json(const day::DayResult& day) {
    std::ostringstream out;
    format::WriteDayJson(day, out);
    return out.str();
}

}  // namespace

// A year of days at five places: the moon-dependent texts as recorded from
// the meridian crossings' root search (MoonMeridianTest checks them against
// an independent ephemeris), and the periods placed again from the day's
// centres, as the Solunar Effect window does, are the day's own.
TEST(MoonYear, EveryTextAsRecordedAndAsThePlainPathGivesIt) {
    std::ifstream recorded(CORVANE_FORMAT_FIXTURES "/moon-year-2026.csv");
    ASSERT_TRUE(recorded) << "missing fixture";
    std::string line;
    std::getline(recorded, line);  // header
    for (const Town& town : kTowns) {
        SCOPED_TRACE(town.name);
        const day::DaySettings settings = SettingsAt(town);
        const auto days = day::ComputeTable(settings, {2026, 1, 1}, {2026, 12, 31});
        ASSERT_TRUE(days);
        for (const day::TableDay& t : *days) {
            const format::DayTexts texts = format::TextsOf(t.Result.Day);
            const std::string date = IsoDate(t.Result.Day.Date);
            ASSERT_TRUE(std::getline(recorded, line));
            EXPECT_EQ(line, std::string(town.name) + "," + date + "," + texts.MoonTransit + "," +
                                texts.Positions.MoonAltitude + "," + texts.Positions.MoonAzimuth + "," +
                                texts.Periods.Major1 + "," + texts.Periods.Major2);
            ASSERT_EQ(Json(t.Result), Json(PlainDay(settings, t))) << date;
        }
    }
}
