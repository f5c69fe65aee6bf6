/*
 * Checks the JSON that WriteDayJson writes for a computed day. Each test builds day settings for a
 * town at local noon, computes one day or a 2026 table, and reads the output back with
 * nlohmann::json. Event instants are compared as universal minutes against reference times, and
 * the offset suffix of each ISO string is checked separately. Captions are checked against their
 * machine-readable twins: clock text, decimal formatting, the moon's age and distance, and solunar
 * periods with the dates they reach across midnight. The helpers read "YYYY-MM-DDTHH:MM±hh:mm"
 * strings by fixed character positions, so they depend on that exact layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "day/DayComputation.h"
#include "format/DayFormat.h"
#include "format/DayInstants.h"
#include "format/SolunarTable.h"
#include "format/NumberTexts.h"

using namespace corvane;
using json = nlohmann::json;

namespace {

// A test place: the zone choice decides the offsets written, and the hemisphere goes into the day
// settings.
struct Town {
    const char* name;
    double latitude, longitude;
    ZoneChoice zone;
    Hemisphere hemisphere;
};

const Town kSeattle{"Seattle, Washington, USA", 47.6062, -122.3321, {"America/Los_Angeles", {}}, Hemisphere::North};
const Town kSydney{"Sydney, Australia", -33.8688, 151.2093, {"Australia/Sydney", {}}, Hemisphere::South};
const Town kLondon{"London, England", 51.5074, -0.1278, {"Europe/London", {}}, Hemisphere::North};
// Tromso uses a fixed offset of 60 minutes east instead of a named zone, so its clocks never
// change and every event carries the same offset all year.
const Town kTromso{"Tromso, Norway", 69.6492, 18.9553, FixedZone({60, false}), Hemisphere::North};

// Only the place, hemisphere and hour are set, and the rest keep their defaults. Hour 12 takes
// positions at local noon, which is why "positions_at" reads 12:00 in the last test.
day::DaySettings SettingsAt(const Town& town) {
    day::DaySettings settings;
    settings.Settings.Place.Name = town.name;
    settings.Settings.Place.Latitude = town.latitude;
    settings.Settings.Place.Longitude = town.longitude;
    settings.Settings.Place.Zone = town.zone;
    settings.Settings.Hemisphere = town.hemisphere;
    settings.Hour = 12;
    return settings;
}

// The day goes through its written text rather than its structure, so the tests see exactly what a
// reader of the output sees. json::parse throws on malformed text, which fails the test.
json JsonOf(const day::DayResult& day) {
    std::ostringstream out;
    format::WriteDayJson(day, out);
    return json::parse(out.str());
}

json DayJsonAt(const Town& town, const LocalDate& date) {
    return JsonOf(day::ComputeDayResult(SettingsAt(town), date));
}

// Minutes since 1970 in UT of "YYYY-MM-DDTHH:MM+hh:mm".
long long UniversalMinutes(const std::string& iso) {
    // %c consumes the sign, so the offset hours and minutes are read unsigned. All eight
    // conversions must succeed. Example: "2026-03-08T12:00-07:00" gives the date's days × 1440 +
    // 720 + 420, which is 19:00 UT.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, offsetHours = 0, offsetMinutes = 0;
    char sign = '+';
    EXPECT_EQ(std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d%c%d:%d", &year, &month, &day, &hour, &minute, &sign,
                          &offsetHours, &offsetMinutes),
              8)
        << iso;
    // The sign multiplies the whole offset, so "-05:30" becomes -330 and not -5 × 60 + 30.
    const long long offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    const long long days = LocalDate{year, month, day}.Days().time_since_epoch().count();
    return days * 1440 + hour * 60 + minute - offset;
}

// Rounds the reference second to the nearest minute, with 30 seconds or more adding one. For
// example, 12:11:38 UT becomes 12:12, or 732 minutes into its date.
long long UniversalMinutes(const LocalDate& date, int hour, int minute, int second) {
    return LocalDate(date).Days().time_since_epoch().count() * 1440 + hour * 60 + minute + (second >= 30 ? 1 : 0);
}

// Characters 11–15 hold HH:MM, and everything from 16 on is the ±hh:mm suffix. DateOf reads the
// year, month and day from their fixed positions in the same way.
std::string Clock(const std::string& iso) { return iso.substr(11, 5); }
std::string Offset(const std::string& iso) { return iso.substr(16); }
LocalDate DateOf(const std::string& iso) {
    return {std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))};
}

}  // namespace

// Three days against PyEphem 4.1 (pressure 0, horizon -0:34 for the upper
// limb, the moon topocentric; positions at local noon; the distance at 12:00
// UT): a summer day, the day the clocks go forward and the day they go back,
// whose moon transit falls in the hour the clocks show twice (at its first
// showing, before the change).
TEST(DayJson, EventsPositionsAndMoonAgreeWithAnIndependentEphemeris) {
    // field is "body.event" and is split at its dot into two JSON keys. The reference instant is
    // in UT, paired with the offset text the output should carry.
    struct UtEvent {
        const char* field;  // "sun.rise_at"
        LocalDate date;
        int hour, minute, second;
        const char* offset;
    };
    // none lists fields that must be null, such as the missing moonrise on 8 March in Seattle. The
    // doubles are reference values for the fixed-tolerance checks below.
    struct Case {
        const Town& town;
        LocalDate date;
        std::vector<UtEvent> events;
        std::vector<const char*> none;
        double sunAltitude, sunAzimuth, moonAzimuth, illumination, distanceKm;
    };
    const Case cases[] = {
        {kSeattle,
         {2026, 6, 21},
         {{"sun.rise_at", {2026, 6, 21}, 12, 11, 38, "-07:00"},
          {"sun.set_at", {2026, 6, 22}, 4, 10, 48, "-07:00"},
          {"sun.transit_at", {2026, 6, 21}, 20, 11, 13, "-07:00"},
          {"moon.rise_at", {2026, 6, 21}, 20, 13, 38, "-07:00"},
          {"moon.set_at", {2026, 6, 21}, 7, 46, 35, "-07:00"},
          {"moon.transit_at", {2026, 6, 22}, 2, 14, 25, "-07:00"}},
         {},
         61.971, 143.347, 79.596, 0.4907, 386065},
        {kSeattle,
         {2026, 3, 8},
         {{"sun.rise_at", {2026, 3, 8}, 14, 35, 52, "-07:00"},
          {"sun.set_at", {2026, 3, 9}, 2, 4, 54, "-07:00"},
          {"moon.set_at", {2026, 3, 8}, 16, 15, 35, "-07:00"},
          {"moon.transit_at", {2026, 3, 8}, 11, 53, 19, "-07:00"}},
         {"moon.rise_at"},
         34.850, 155.460, 263.648, 0.7386, 401730},
        {kSydney,
         {2026, 4, 5},
         {{"sun.rise_at", {2026, 4, 4}, 20, 9, 59, "+10:00"},
          {"sun.set_at", {2026, 4, 5}, 7, 45, 25, "+10:00"},
          {"moon.rise_at", {2026, 4, 5}, 9, 9, 57, "+10:00"},
          {"moon.set_at", {2026, 4, 4}, 22, 58, 49, "+10:00"},
          {"moon.transit_at", {2026, 4, 4}, 15, 43, 37, "+11:00"}},
         {},
         50.102, 359.204, 211.984, 0.9139, 403172},
    };
    for (const Case& c : cases) {
        const json day = DayJsonAt(c.town, c.date);
        SCOPED_TRACE(day.dump());
        for (const UtEvent& e : c.events) {
            const std::string field = e.field;
            const json& at = day[field.substr(0, field.find('.'))][field.substr(field.find('.') + 1)];
            ASSERT_TRUE(at.is_string()) << field;
            // Two minutes of slack covers the rounding of the reference second and differences
            // between the ephemerides. Example: Seattle's sunrise at 12:11:38 UT becomes 12:12,
            // and "2026-06-21T05:12-07:00" also converts to 12:12 UT.
            EXPECT_LE(std::llabs(UniversalMinutes(at.get<std::string>()) -
                                 UniversalMinutes(e.date, e.hour, e.minute, e.second)),
                      2)
                << field << " " << at;
            // The UT comparison alone would pass a wrong offset whose clock text was shifted by
            // the same amount, so the offset text is checked on its own.
            EXPECT_EQ(Offset(at.get<std::string>()), e.offset) << field;
        }
        for (const std::string field : c.none) {
            EXPECT_TRUE(day[field.substr(0, field.find('.'))][field.substr(field.find('.') + 1)].is_null()) << field;
        }
        EXPECT_NEAR(day["sun"]["altitude_deg"].get<double>(), c.sunAltitude, 0.1);
        EXPECT_NEAR(day["sun"]["azimuth_deg"].get<double>(), c.sunAzimuth, 0.2);
        // Geocentric: the moon's parallax moves the azimuth less than the altitude.
        EXPECT_NEAR(day["moon"]["azimuth_deg"].get<double>(), c.moonAzimuth, 1.0);
        EXPECT_NEAR(day["moon"]["illumination"].get<double>(), c.illumination, 0.005);
        // A short periodic series: within 1500 km.
        EXPECT_NEAR(day["moon"]["distance_km"].get<double>(), c.distanceKm, 1500);
    }
}

// Every number and time beside its caption, over a year at places either side
// of the equator, with and without a change of the clocks.
TEST(DayJson, EveryValueForProgramsReadsAsItsCaption) {
    for (const Town& town : {kSeattle, kSydney, kTromso}) {
        const day::DaySettings settings = SettingsAt(town);
        // The table covers every day from 1 January to 31 December 2026, and each entry carries
        // the full DayResult.
        const std::vector<day::TableDay> days = *day::ComputeTable(settings, {2026, 1, 1}, {2026, 12, 31});
        for (const day::TableDay& tableDay : days) {
            const day::DayResult& result = tableDay.Result;
            const json day = JsonOf(result);
            SCOPED_TRACE(std::string(town.name) + " " + day["date"].get<std::string>());
            EXPECT_EQ(day["place"]["name"], town.name);
            EXPECT_EQ(day["zone"]["offset"], OffsetText(result.NoonOffset));
            // On a day the clocks change, an event's offset can differ from the noon offset, so
            // the offset check below is made only on other days.
            const bool clocksChange = result.Day.Clock.ChangeBy != 0;
            for (const char* body : {"sun", "moon"}) {
                for (const std::string event : {"rise", "set", "transit"}) {
                    const json& caption = day[body][event];
                    const json& at = day[body][event + "_at"];
                    // A caption without a colon is a code such as "- - - -", "****" or "____" and
                    // not a time, so no instant may be written for it.
                    if (caption.get<std::string>().find(':') == std::string::npos) {
                        EXPECT_TRUE(at.is_null()) << body << " " << event;
                        continue;
                    }
                    ASSERT_TRUE(at.is_string()) << body << " " << event;
                    const std::string iso = at.get<std::string>();
                    // The caption "24:00" is midnight at the end of the day, which the ISO form
                    // writes as 00:00 of the next date.
                    EXPECT_EQ(Clock(iso), caption == "24:00" ? "00:00" : caption.get<std::string>()) << iso;
                    if (!clocksChange) {
                        EXPECT_EQ(Offset(iso), OffsetText(result.NoonOffset));
                    }
                }
                // FormatDecimal's second argument is the number of integer digits: one for the sun
                // and two for the moon, so 5.2 prints as "05.20" for the moon. body[0] == 's'
                // picks the sun.
                EXPECT_EQ(format::FormatDecimal(day[body]["azimuth_deg"].get<double>(), body[0] == 's' ? 1 : 2, 2),
                          day[body]["azimuth"]);
            }
            EXPECT_EQ(format::FormatDecimal(day["sun"]["altitude_deg"].get<double>(), 1, 2), day["sun"]["altitude"]);
            EXPECT_EQ(format::FormatDecimal(day["moon"]["altitude_deg"].get<double>(), 2, 2),
                      day["moon"]["altitude"]);
            const int age = day["moon"]["age_days"].get<int>();
            // Ages 0 and 1 take the singular, for example "Age 1 day" against "Age 2 days".
            EXPECT_EQ(day["moon"]["age"], "Age " + std::to_string(age) + (age < 2 ? " day" : " days"));
            // The distance is zero-padded to at least six digits and grouped by thousands, so
            // 1234.5 would read "001,235".
            EXPECT_EQ(format::FormatGrouped(day["moon"]["distance_km"].get<double>(), 6) + " kms",
                      day["moon"]["distance"]);
            const double lit = day["moon"]["illumination"].get<double>();
            EXPECT_GE(lit, 0);
            EXPECT_LE(lit, 1);
            if (day["moon"]["phase"] == "Full") {
                EXPECT_GT(lit, 0.9);
            }
            if (day["moon"]["phase"] == "New") {
                EXPECT_LT(lit, 0.1);
            }

            const LocalDate date = result.Day.Date;
            for (const std::string period : {"major1", "major2", "minor1", "minor2"}) {
                const std::string caption = day["solunar"][period].get<std::string>();
                const json& at = day["solunar"][period + "_at"];
                // A placed period's caption is 13 characters, "HH:MM x HH:MM", where the separator
                // at index 6 is '-', '<' or '>'.
                if (caption.size() != 13) {  // "", "No Moon"
                    EXPECT_TRUE(at.is_null()) << period;
                    continue;
                }
                ASSERT_TRUE(at.is_object()) << period;
                const std::string start = at["start"].get<std::string>(), end = at["end"].get<std::string>();
                EXPECT_EQ(Clock(start), caption.substr(0, 5));
                EXPECT_EQ(Clock(end), caption.substr(8, 5));
                // "S < E" and "S > E" reach past midnight unless the period's
                // whole length fits the day.
                const bool wraps = caption.substr(0, 5) >= caption.substr(8, 5);
                EXPECT_EQ(DateOf(start), caption[6] == '<' && wraps ? date.PlusDays(-1) : date) << start;
                EXPECT_EQ(DateOf(end), caption[6] == '>' && wraps ? date.PlusDays(1) : date) << end;
                // A period lasts as long as its kind, however the clocks change.
                const long long minutes = UniversalMinutes(end) - UniversalMinutes(start);
                if (caption[6] != '-') {
                    // period[1] is 'a' only for "major…", so majors must last 120 real minutes and
                    // minors 60, measured in UT across any clock change.
                    EXPECT_EQ(minutes, period[1] == 'a' ? 120 : 60) << start << " " << end;
                }
                EXPECT_GT(minutes, 0);
            }
        }
    }
}

// The moon's events in the hour the clocks show twice, on the days they go
// back, against PyEphem: each carries the offset of its own instant, and the
// period around one lasts its length in real time.
TEST(DayJson, ATimeTheClocksShowTwiceCarriesTheOffsetOfItsInstant) {
    // at is the expected ISO minute, written in the offset in force at that instant, not the day's
    // noon offset.
    struct Case {
        const Town& town;
        LocalDate date;
        const char* field;
        const char* at;  // PyEphem's minute, in the offset in force then
    };
    const Case cases[] = {
        {kLondon, {2024, 10, 27}, "rise_at", "2024-10-27T01:04+00:00"},     // 01:03:31 UT, second showing
        {kLondon, {2031, 10, 26}, "set_at", "2031-10-26T01:58+00:00"},      // 01:58:24 UT
        {kLondon, {2034, 10, 29}, "transit_at", "2034-10-29T01:15+00:00"},  // 01:15:10 UT
        {kSeattle, {2034, 11, 5}, "rise_at", "2034-11-05T01:26-08:00"},     // 09:25:49 UT, second showing
        {kSeattle, {2027, 11, 7}, "set_at", "2027-11-07T01:01-07:00"},      // 08:01:01 UT, first showing
        {kSydney, {2026, 4, 5}, "transit_at", "2026-04-05T02:44+11:00"},    // 15:43:37 UT, first showing
    };
    for (const Case& c : cases) {
        const json day = DayJsonAt(c.town, c.date);
        const std::string at = day["moon"][c.field].get<std::string>();
        SCOPED_TRACE(at);
        // The offset must be that of the event's own instant, for example +00:00 for a London
        // moonrise after the clocks have gone back.
        EXPECT_EQ(Offset(at), Offset(c.at));
        EXPECT_LE(std::llabs(UniversalMinutes(at) - UniversalMinutes(c.at)), 1);
    }
    // Around the London moonrise: "01:34 - 01:34", an hour from summer time into winter time.
    const json london = DayJsonAt(kLondon, {2024, 10, 27});
    // The period starts in summer time (+01:00) and ends in winter time (+00:00), so both ends
    // show 01:34 although they are 60 real minutes apart.
    EXPECT_EQ(london["solunar"]["minor1"], "01:34 - 01:34");
    EXPECT_EQ(london["solunar"]["minor1_at"],
              (json{{"start", "2024-10-27T01:34+01:00"}, {"end", "2024-10-27T01:34+00:00"}}));
}

TEST(DayJson, OffsetsEitherSideOfTheClocksChange) {
    // Seattle, 8 March 2026: 02:00 PST becomes 03:00 PDT.
    const json forward = DayJsonAt(kSeattle, {2026, 3, 8});
    // The zone offset is the one at noon, which on this day is already the new -07:00.
    EXPECT_EQ(forward["zone"]["offset"], "-07:00");
    EXPECT_EQ(forward["positions_at"], "2026-03-08T12:00-07:00");
    // 1440 minutes past the date's midnight rolls onto the next date at 00:00. Negative minutes
    // roll back onto the previous date, and a half-hour offset prints as +05:30.
    EXPECT_EQ(format::IsoLocalTime({2026, 3, 8}, 24 * 60, UtcOffset{-420, false}), "2026-03-09T00:00-07:00");
    EXPECT_EQ(format::IsoLocalTime({2026, 3, 1}, -30, UtcOffset{330, false}), "2026-02-28T23:30+05:30");
}

