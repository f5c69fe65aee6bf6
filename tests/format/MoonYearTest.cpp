#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

format::DaySettings SettingsAt(const Town& town) {
    format::DaySettings settings;
    settings.Settings.Latitude = town.latitude;
    settings.Settings.Longitude = town.longitude;
    settings.Settings.Zone = {town.minutesEast, false};
    settings.Settings.Hemisphere = town.hemisphere;
    settings.Hour = 21;
    return settings;
}

// The day as each window computes it on its own: every search samples the
// moon afresh.
format::DayResult PlainDay(const format::DaySettings& settings, const format::TableDay& shared) {
    const LocalDate& date = shared.Day.Date;
    solunar::SunMoonRequest request;
    request.Date = date;
    request.Place = {settings.Settings.Latitude, settings.Settings.Longitude, settings.Settings.Zone};
    request.Hemisphere = settings.Settings.Hemisphere;
    request.Hour = settings.Hour;
    const MonthPrediction month = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                                               CalendarMonthRequest(settings.Settings, date.Year, date.Month));
    request.SelectedMoonAge = MoonAgeOfDay(month, date.Day);
    request.Slots = month.Slots;
    format::DayResult day = shared.Day;
    day.Info = solunar::ShowSunMoonInformation(request);
    astro::TransitState transit = day.Info.Transit;
    day.Periods = solunar::CalculateSolunarPeriods({date, request.Place, settings.Lengths, day.Info.Events.Moon.MoonRise,
                                                    day.Info.Events.Moon.MoonSet, day.Info.Events.MoonTransit},
                                                   transit);
    return day;
}

std::string Json(const format::DayResult& day) {
    std::ostringstream out;
    format::WriteDayJson(day, out);
    return out.str();
}

}  // namespace

// A year of days at five places: the moon-dependent texts as recorded from
// the direct sum of the periodic terms, and the day-shared moon samples give
// every text the separate searches give.
TEST(MoonYear, EveryTextAsRecordedAndAsThePlainPathGivesIt) {
    std::ifstream recorded(CORVANE_FORMAT_FIXTURES "/moon-year-2026.csv");
    ASSERT_TRUE(recorded) << "missing fixture";
    std::string line;
    std::getline(recorded, line);  // header
    for (const Town& town : kTowns) {
        SCOPED_TRACE(town.name);
        const format::DaySettings settings = SettingsAt(town);
        const auto days = format::ComputeTable(settings, {2026, 1, 1}, {2026, 12, 31});
        ASSERT_TRUE(days);
        for (const format::TableDay& t : *days) {
            const solunar::SunMoonInformation& i = t.Day.Info;
            const solunar::SolunarPeriods& p = t.Day.Periods;
            ASSERT_TRUE(std::getline(recorded, line));
            EXPECT_EQ(line, std::string(town.name) + "," + format::IsoDate(t.Day.Date) + "," + i.MoonTransitTxt + "," +
                                i.Live.MoonAltTxt + "," + i.Live.MoonAziTxt + "," + p.MajorTime1 + "," + p.MajorTime2);
            ASSERT_EQ(Json(t.Day), Json(PlainDay(settings, t))) << format::IsoDate(t.Day.Date);
        }
    }
}
