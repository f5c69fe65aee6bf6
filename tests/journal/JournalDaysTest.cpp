#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "day/DayComputation.h"
#include "format/MonthFormat.h"
#include "format/SolunarTable.h"
#include "journal/JournalDays.h"
#include "solunar/Day.h"
#include "solunar/DayInZone.h"
#include "tests/support/TestFolder.h"

namespace corvane::journal {
namespace {

// The spans the journal should see: the whole day computed as the day
// command computes it, its periods laid on the minutes of the day.
std::vector<MinuteSpan> SpansOf(const std::optional<solunar::PeriodTimes>& first,
                                const std::optional<solunar::PeriodTimes>& second) {
    std::vector<MinuteSpan> spans;
    for (const auto& period : {first, second}) {
        if (!period) continue;
        const double before = period->Run == solunar::PeriodRun::FromDayBefore ? 1440 : 0;
        const double after = period->Run == solunar::PeriodRun::IntoNextDay ? 1440 : 0;
        spans.push_back({period->StartMinute - before, period->EndMinute + after});
    }
    return spans;
}

void ExpectSameSpans(const std::vector<MinuteSpan>& got, const std::vector<MinuteSpan>& wanted,
                     const std::string& where) {
    ASSERT_EQ(got.size(), wanted.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].Start, wanted[i].Start) << where << " period " << i;
        EXPECT_EQ(got[i].End, wanted[i].End) << where << " period " << i;
    }
}

struct Case {
    const char* name;
    ZoneChoice zone;
    Hemisphere hemisphere;
    solunar::SolunarLengths lengths;
    std::vector<Site> places;
    std::vector<LocalDate> dates;
};

std::vector<LocalDate> SpreadOfDates() {
    // Every 97th day of the century steps through the phases, the seasons
    // and the moon's declinations.
    std::vector<LocalDate> dates;
    for (LocalDate date{2001, 1, 3}; date.Year <= 2100; date = date.PlusDays(97)) dates.push_back(date);
    return dates;
}

// The journal's quick path through the days gives, for every date and place,
// the category of the calendar's month and the periods of the full day
// computation on the place's own clock, to the minute, whatever clock the
// settings keep: when it searches the sky itself, and when it takes the
// searches from the cache file a first run saved.
TEST(JournalDays, MatchTheCalendarAndTheFullDay) {
    const std::filesystem::path centresFile = PeriodCentreCacheIn(FreshTestFolder("journal-days"));
    const std::vector<Case> cases{
        {"Sydney, named zone", {"Australia/Sydney", {600, false}}, Hemisphere::South, {8, 4, 0},
         {{"Sydney", -33.8667, 151.2167}, {"Hobart", -42.8794, 147.3294}}, SpreadOfDates()},
        // The clocks change on 5 April and 4 October 2026, and twice more a year on.
        {"Sydney, change days", {"Australia/Sydney", {600, false}}, Hemisphere::South, {8, 4, 0},
         {{"Sydney", -33.8667, 151.2167}},
         {{2026, 4, 4}, {2026, 4, 5}, {2026, 4, 6}, {2026, 10, 3}, {2026, 10, 4}, {2026, 10, 5}, {2027, 4, 4}}},
        {"London, north, long periods shifted", {"Europe/London", {0, false}}, Hemisphere::North, {16, 10, -3},
         {{"Aberdeen", 57.1437, -2.0981}, {"Tromso", 69.6492, 18.9553}},
         {{2026, 3, 28}, {2026, 3, 29}, {2026, 10, 25}, {2026, 6, 21}, {2026, 12, 21}, {2031, 7, 9}}},
        {"fixed offset with daylight saving", FixedZone({-300, true}), Hemisphere::North, {24, 24, 10},
         {{"Boston", 42.3584, -71.0598}, {"Quito", -0.1807, -78.4678}}, SpreadOfDates()},
        {"Seattle, around its clock changes", {"America/Los_Angeles", {-480, false}}, Hemisphere::North, {8, 4, 0},
         {{"Seattle", 47.6062, -122.3321}},
         {{2026, 3, 7}, {2026, 3, 8}, {2026, 6, 21}, {2026, 11, 1}, {2026, 12, 23}, {2026, 12, 24}}},
    };
    for (const Case& c : cases) {
        UserSettings settings;
        settings.Place.Zone = c.zone;
        settings.Hemisphere = c.hemisphere;
        settings.ActivityMajorPeriod = c.lengths.MajorQuarterHours;
        settings.ActivityMinorPeriod = c.lengths.MinorQuarterHours;
        settings.ActivityTimeAdjustment = c.lengths.ShiftHalfHours;
        // The journal's settings keep Sydney's clock; each place keeps its own.
        UserSettings atSydney = settings;
        atSydney.Place.Zone = {"Australia/Sydney", {600, false}};
        const auto expectFullDays = [&](const DayContextSource& days, const std::string& source) {
            for (Site place : c.places) {
                place.Zone = c.zone;
                for (const LocalDate& date : c.dates) {
                    const std::string where = source + " " + c.name + " " + place.Name + " " + IsoDate(date);
                    day::DaySettings full;
                    full.Settings = settings;
                    full.Settings.Place.Latitude = place.Latitude;
                    full.Settings.Place.Longitude = place.Longitude;
                    full.Lengths = c.lengths;
                    const MonthPrediction month = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                                                               CalendarMonthRequest(settings, date.Year, date.Month));
                    const solunar::Day day =
                        solunar::ComputeDayInZone(day::DayRequestOf(full, date, month), ZoneInForce(settings.Place.Zone));

                    const DayContext context = days(date, place);
                    const char digit = format::CategoryDigits(month)[static_cast<std::size_t>(date.Day - 1)];
                    EXPECT_EQ(context.Category, digit - '0') << where;
                    ExpectSameSpans(context.Major, SpansOf(day.Periods.Major1, day.Periods.Major2), where + " major");
                    ExpectSameSpans(context.Minor, SpansOf(day.Periods.Minor1, day.Periods.Minor2), where + " minor");
                }
            }
        };
        PeriodCentreCache searching = PeriodCentreCache::Open(centresFile);
        expectFullDays(JournalDays(atSydney, searching), "searched");
        searching.Save();
        PeriodCentreCache kept = PeriodCentreCache::Open(centresFile);
        expectFullDays(JournalDays(atSydney, kept), "kept");
    }
}

}  // namespace
}  // namespace corvane::journal
