/*
 * Runs the "day" subcommand through RunCliWith and checks its exit status, standard output and
 * standard error. The two Day helpers put "day" in front of the arguments. The one-argument form
 * uses a fresh MemorySettingsStore, so no run sees settings left by another; tests that pass their
 * own store write settings between runs to show which values come from it. Successful runs are
 * checked as parsed JSON (captions plus fields for programs) or by searching the readable text.
 * Refused runs must give status 2, empty output, and one stderr line starting "corvane-cli day: ".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cli/Cli.h"
#include "core/SettingKeys.h"
#include "tests/support/CliRun.h"

using namespace corvane;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

// args is taken by value, so inserting "day" at its front leaves the caller's vector unchanged.
CliRun Day(SettingsStore& store, std::vector<std::string> args) {
    args.insert(args.begin(), "day");
    return RunCliWith(store, args);
}

// A new empty store for each call: the run sees only the store's defaults and whatever the
// arguments give.
CliRun Day(std::vector<std::string> args) {
    MemorySettingsStore store;
    return Day(store, std::move(args));
}

}  // namespace

// The captions as they always were, the place and zone beside them even for
// a fixed offset, and the values for programs.
TEST(DayCommand, JsonOfTheWorkedExample) {
    // Every input is given, and --time pins the instant, so altitude and azimuth are the same on
    // every run.
    const CliRun run = Day({"2006-03-15", "--lat", "-33.8667", "--lon", "151.2167", "--zone", "+10:00", "--dst", "0",
                            "--hemisphere", "S", "--time", "12:00", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    // Exactly one newline means the JSON is printed on a single line, so the whole output parses
    // as one document.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
    const nlohmann::json day = nlohmann::json::parse(run.out);
    const nlohmann::json captions = nlohmann::json::parse(
        R"({"date":"2006-03-15","sun":{"rise":"05:54","set":"18:14","transit":"12:04","civil_rise":"05:29",)"
        R"("civil_set":"18:39","nautical_rise":"05:00","nautical_set":"19:08","astro_rise":"04:30",)"
        R"("astro_set":"19:38","altitude":"58.37","azimuth":"2.00","direction":"N"},)"
        R"("moon":{"rise":"18:23","set":"05:48","transit":"- - - -","altitude":"-58.62","azimuth":"184.55",)"
        R"("direction":"S","age":"Age 15 days","phase":"Full","distance":"404,692 kms","picture":14},)"
        R"("solunar":{"major1":"11:10 - 13:10","major2":"No Moon","minor1":"05:18 - 06:18",)"
        R"("minor2":"17:53 - 18:53"},"tidal_range":{"text":"Maximum Tidal Range","gauge":7}})");
    // Object members are compared field by field, so the extra fields for programs (rise_at,
    // age_days, …) do not fail the caption comparison. Scalar members such as "date" are compared
    // whole.
    for (const auto& [key, value] : captions.items()) {
        if (!value.is_object()) {
            EXPECT_EQ(day[key], value) << key;
            continue;
        }
        for (const auto& [field, caption] : value.items()) EXPECT_EQ(day[key][field], caption) << key << "." << field;
    }
    // A position given without a name is named by its degrees.
    EXPECT_EQ(day["place"], (nlohmann::json{{"name", "-33.8667, 151.2167"}, {"lat", -33.8667}, {"lon", 151.2167},
                                            {"hemisphere", "S"}}));
    // A fixed offset has no zone name, so "name" is JSON null rather than an empty string.
    EXPECT_EQ(day["zone"], (nlohmann::json{{"name", nullptr}, {"offset", "+10:00"}}));
    // The *_at fields pair the caption's clock time with the day's date and offset, e.g. "05:54"
    // becomes "2006-03-15T05:54+10:00".
    EXPECT_EQ(day["sun"]["rise_at"], "2006-03-15T05:54+10:00");
    EXPECT_EQ(day["sun"]["transit_at"], "2006-03-15T12:04+10:00");
    // The caption "- - - -" (no moon transit that day) has a null instant.
    EXPECT_EQ(day["moon"]["transit_at"], nullptr);
    EXPECT_EQ(day["moon"]["age_days"], 15);
    EXPECT_EQ(day["moon"]["distance_km"], 404692);
    EXPECT_EQ(day["solunar"]["major1_at"],
              (nlohmann::json{{"start", "2006-03-15T11:10+10:00"}, {"end", "2006-03-15T13:10+10:00"}}));
    // A solunar caption of "No Moon" likewise gives a null major2_at.
    EXPECT_EQ(day["solunar"]["major2_at"], nullptr);
}

TEST(DayCommand, TakesWhatIsNotGivenFromTheStore) {
    // The store's defaults are Sydney, southern hemisphere; --time keeps the clock out.
    MemorySettingsStore store;
    // Only the zone and time are given, so the position, hemisphere and daylight saving come from
    // the store. The output must match the fully specified run byte for byte.
    const CliRun fromDefaults = Day(store, {"2006-03-15", "--zone", "+10:00", "--time", "12:00", "--json"});
    const CliRun given = Day({"2006-03-15", "--location", "Sydney, Australia", "--lat", "-33.8667", "--lon", "151.2167",
                              "--zone", "+10:00", "--dst", "0", "--hemisphere", "S", "--time", "12:00", "--json"});
    ASSERT_EQ(fromDefaults.status, 0) << fromDefaults.err;
    EXPECT_EQ(fromDefaults.out, given.out);

    // An empty zone name with daylight saving on makes the stored zone a fixed offset plus one
    // hour. Sunrise moves from 05:54 to 06:54, and 13:00 local is then the same instant as 12:00
    // before, so the sun's altitude is still 58.37.
    settings::Write(store, settings::kTimeZoneName, "");
    settings::Write(store, settings::kDayLightSaving, "1");
    const CliRun summer = Day(store, {"2006-03-15", "--time", "13:00", "--json"});
    EXPECT_NE(summer.out.find(R"("rise":"06:54")"), std::string::npos) << summer.out;
    EXPECT_NE(summer.out.find(R"("altitude":"58.37")"), std::string::npos) << summer.out;
}

TEST(DayCommand, ReadableShowsEveryField) {
    // Without --json the output is the readable layout. 22:00 is a different instant from noon, so
    // it gives other altitude and azimuth values (41.85, 52.68, NE).
    const CliRun run = Day({"2006-03-15", "--zone", "+10:00", "--time", "22:00"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* text : {"15 Mar 2006", "22:00:00", "05:54", "18:14", "12:04", "05:29", "18:39", "05:00", "19:08",
                             "04:30", "19:38", "18:23", "05:48", "- - - -", "41.85", "52.68", "NE", "Age 15 days",
                             "Full", "404,692 kms", "picture 14"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
    }
}

TEST(DayCommand, BadArgumentsGiveOneLineAndStatus2) {
    // Each case is refused: no date, an unpadded or impossible date, 29 February of a non-leap
    // year, a year before 2001, two dates, out-of-range or non-numeric degrees including NaN,
    // infinity and overflow spellings, a bare zone number, a bad --dst or --hemisphere, impossible
    // times, --time with no value, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"2006-3-15"},
        {"2006-03-32"},
        {"2006-02-29"},
        {"2000-03-15"},
        {"2006-13-01"},
        {"2006-03-15", "2006-03-16"},
        {"2006-03-15", "--lat", "91"},
        {"2006-03-15", "--lat", "north"},
        {"2006-03-15", "--lon", "-180.5"},
        {"2006-03-15", "--lat", "nan"},
        {"2006-03-15", "--lat", "-NaN"},
        {"2006-03-15", "--lon", "inf"},
        {"2006-03-15", "--lon", "-infinity"},
        {"2006-03-15", "--lat", "1e999"},
        {"2006-03-15", "--zone", "10"},
        {"2006-03-15", "--dst", "2"},
        {"2006-03-15", "--hemisphere", "E"},
        {"2006-03-15", "--time", "25:00"},
        {"2006-03-15", "--time", "24:01"},
        {"2006-03-15", "--time", "12:60"},
        {"2006-03-15", "--time", "noon"},
        {"2006-03-15", "--time"},
        {"2006-03-15", "--colour"},
    };
    for (const auto& args : cases) {
        const CliRun run = Day(args);
        std::string joined;
        // joined serves only to name the failing case in messages.
        for (const auto& arg : args) joined += arg + " ";
        EXPECT_EQ(run.status, 2) << joined;
        EXPECT_TRUE(run.out.empty()) << joined;
        ASSERT_FALSE(run.err.empty()) << joined;
        // The first newline sits at the last character, so the message is exactly one line and
        // ends with its newline.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << joined << ": " << run.err;
        EXPECT_TRUE(run.err.starts_with("corvane-cli day: ")) << run.err;
    }
}

TEST(DayCommand, EndOfDayAndLeapDayAreAccepted) {
    // 2008 is a leap year, and 24:00 is taken as the end of the day, though 24:01 is refused.
    EXPECT_EQ(Day({"2008-02-29", "--time", "24:00", "--json"}).status, 0);
    const CliRun run = Day({"2006-03-15", "--time", "24:00:00"});
    // The end of day is shown as 24:00:00, not rolled over to 00:00:00.
    EXPECT_NE(run.out.find("24:00:00"), std::string::npos) << run.out;
}

TEST(DayCommand, DatesAndTheirMessages) {
    // An empty message means the date is accepted; 2001-01-01 and 2100-12-31 are the two ends of
    // the range. A year or month error quotes only "YYYY-MM", a day error quotes the whole date,
    // and a shape error quotes the text as typed.
    const std::pair<const char*, const char*> cases[] = {
        {"2001-01-01", ""},
        {"2100-12-31", ""},
        {"2000-12-31", "year must be 2001..2100 in \"2000-12\""},
        {"2006-13-01", "month must be 01..12 in \"2006-13\""},
        {"2006-02-29", "no such day \"2006-02-29\""},
        {"2006-03-00", "no such day \"2006-03-00\""},
        {"2006-03x15", "date must be YYYY-MM-DD, not \"2006-03x15\""},
        {"2006-03-1", "date must be YYYY-MM-DD, not \"2006-03-1\""},
        {"2006-03-+1", "date must be YYYY-MM-DD, not \"2006-03-+1\""},
    };
    for (const auto& [date, error] : cases) {
        const CliRun run = Day({date, "--time", "12:00", "--json"});
        // Testing the first character is enough to tell the empty message from the others.
        if (*error == '\0') {
            EXPECT_EQ(run.status, 0) << date << ": " << run.err;
        } else {
            // The whole message is compared, down to its single trailing newline.
            EXPECT_EQ(run.err, std::string("corvane-cli day: ") + error + "\n");
        }
    }
}

TEST(DayCommand, OptionsAtTheirLimits) {
    const struct {
        std::vector<std::string> options;
        const char* error;  // empty when accepted
    } cases[] = {
        {{"--time", "23:59:59"}, ""},
        {{"--time", "24:00:01"}, "no such time of day \"24:00:01\""},
        {{"--time", "24:01"}, "no such time of day \"24:01\""},
        {{"--time", "12:00:60"}, "no such time of day \"12:00:60\""},
        {{"--time", "12:0"}, "--time must be HH:MM or HH:MM:SS, not \"12:0\""},
        {{"--time", "+1:00"}, "--time must be HH:MM or HH:MM:SS, not \"+1:00\""},
        {{"--lat", "90", "--lon", "-180"}, ""},
        {{"--lat", "-90", "--lon", "180"}, ""},
        {{"--lat", "90.000001"}, "--lat must be degrees from -90 to 90, not \"90.000001\""},
        {{"--lon", "-180.000001"}, "--lon must be degrees from -180 to 180, not \"-180.000001\""},
        {{"--lat", "+10"}, "--lat must be degrees from -90 to 90, not \"+10\""},
        {{"--lat", " 10"}, "--lat must be degrees from -90 to 90, not \" 10\""},
        {{"--major", "8", "--minor", "24", "--shift", "-10"}, ""},
        {{"--major", "+24", "--minor", "4", "--shift", "+10"}, ""},
        {{"--major", "7"}, "--major must be a whole number from 8 to 24, not \"7\""},
        {{"--minor", "25"}, "--minor must be a whole number from 4 to 24, not \"25\""},
        {{"--shift", "-11"}, "--shift must be a whole number from -10 to 10, not \"-11\""},
        {{"--shift", "+-1"}, "--shift must be a whole number from -10 to 10, not \"+-1\""},
        {{"--major", "8.0"}, "--major must be a whole number from 8 to 24, not \"8.0\""},
        {{"--major", "4294967304"}, "--major must be a whole number from 8 to 24, not \"4294967304\""},
    };
    // No --time is given here, so the result values depend on the clock; only status and message
    // are checked.
    for (const auto& c : cases) {
        std::vector<std::string> args{"2006-03-15", "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = Day(args);
        if (*c.error == '\0') {
            // Every case has at least two option strings, so options[1] always exists.
            EXPECT_EQ(run.status, 0) << c.options.front() << " " << c.options[1] << ": " << run.err;
        } else {
            EXPECT_EQ(run.status, 2) << c.error;
            // The cases show that a plus sign is accepted for --major and --shift ("+24", "+10")
            // but refused for --lat. 4294967304 is 2^32 + 8, so reading it into 32 bits with
            // wraparound would have given an accepted 8.
            EXPECT_EQ(run.err, std::string("corvane-cli day: ") + c.error + "\n");
        }
    }
}

TEST(DayCommand, SolunarPeriodLengthsAndShift) {
    // London, 15 March 2006: transit 00:15 and the lower crossing at 12:31;
    // moonset 06:28, moonrise 18:49.
    const std::vector<std::string> london{"2006-03-15", "--lat", "51.5", "--lon", "0", "--zone", "+00:00",
                                          "--dst", "0", "--time", "12:00", "--json"};
    // The captions alone.
    const auto solunarOf = [](const CliRun& run) {
        // Removing the *_at objects leaves only the captions, so two runs can be compared by their
        // dumped text.
        nlohmann::json periods = nlohmann::json::parse(run.out)["solunar"];
        for (const char* kind : {"major1_at", "major2_at", "minor1_at", "minor2_at"}) periods.erase(kind);
        return R"("solunar":)" + periods.dump();
    };

    MemorySettingsStore store;
    CliRun run = Day(store, london);
    ASSERT_EQ(run.status, 0) << run.err;
    // At the default lengths a major period lasts 2 hours and a minor 1 hour. minor1 05:58–06:58
    // is centred on the 06:28 moonset, minor2 on the 18:49 moonrise, and major2 on the 12:31 lower
    // crossing. "<" marks a period that starts on the previous evening.
    EXPECT_EQ(solunarOf(run), R"("solunar":{"major1":"23:11 < 01:11","major2":"11:31 - 13:31",)"
                              R"("minor1":"05:58 - 06:58","minor2":"18:19 - 19:19"})");

    // Lengths and shift come from the Solunar Effect window's settings when not given.
    settings::Write(store, settings::kActivityMajorPeriod, "9");
    settings::Write(store, settings::kActivityMinorPeriod, "5");
    settings::Write(store, settings::kActivityTimeAdjustment, "-1");
    // With 9 and 5 the major periods run about 2h15 (10:53–13:09) and the minor periods 1h16.
    // Shift -1 moves each centre 30 minutes earlier, e.g. minor1's centre goes from 06:28 to
    // 05:58. major2 now runs past midnight, which ">" marks.
    run = Day(store, london);
    const std::string expected = R"("solunar":{"major1":"10:53 - 13:09","major2":"22:33 > 00:48",)"
                                 R"("minor1":"05:20 - 06:36","minor2":"17:41 - 18:57"})";
    EXPECT_EQ(solunarOf(run), expected);
    std::vector<std::string> given = london;
    given.insert(given.end(), {"--major", "9", "--minor", "5", "--shift", "-1"});
    // The same lengths and shift given as options must give the same captions as when they are
    // stored.
    EXPECT_EQ(solunarOf(Day(given)), expected);
    // A period that crosses midnight ends on the next date, 2006-03-16.
    EXPECT_EQ(nlohmann::json::parse(run.out)["solunar"]["major2_at"],
              (nlohmann::json{{"start", "2006-03-15T22:33+00:00"}, {"end", "2006-03-16T00:48+00:00"}}));

    // A stored value out of range is held at the nearest end, as the window's controls would.
    settings::Write(store, settings::kActivityMajorPeriod, "40");
    given = london;
    given.insert(given.end(), {"--major", "24"});
    // Both runs use the store holding 40. The second overrides it with --major 24, so equal
    // captions show the stored 40 was held at 24.
    EXPECT_EQ(solunarOf(Day(store, london)), solunarOf(Day(store, given)));
}

TEST(DayCommand, SolunarOptionsOutOfRange) {
    const struct {
        const char* option;
        const char* value;
        const char* message;
    } cases[] = {
        {"--major", "7", "--major must be a whole number from 8 to 24, not \"7\""},
        {"--minor", "25", "--minor must be a whole number from 4 to 24, not \"25\""},
        {"--shift", "11", "--shift must be a whole number from -10 to 10, not \"11\""},
        {"--shift", "1.5", "--shift must be a whole number from -10 to 10, not \"1.5\""},
        {"--shift", "+-1", "--shift must be a whole number from -10 to 10, not \"+-1\""},
        {"--shift", "++1", "--shift must be a whole number from -10 to 10, not \"++1\""},
        {"--major", "", "--major must be a whole number from 8 to 24, not \"\""},
    };
    for (const auto& c : cases) {
        // Without --json the errors are the same as with it.
        const CliRun run = Day({"2006-03-15", "--time", "12:00", c.option, c.value});
        EXPECT_EQ(run.status, 2) << c.option << " " << c.value;
        EXPECT_EQ(run.err, std::string("corvane-cli day: ") + c.message + "\n");
        EXPECT_TRUE(run.out.empty());
    }
    // One leading plus is accepted, while "+-1" and "++1" above are refused.
    EXPECT_EQ(Day({"2006-03-15", "--time", "12:00", "--shift", "+2"}).status, 0);
}

namespace {

// A failed run leaves the output empty, and parsing empty text throws, so the test stops with an
// error instead of checking a null document.
nlohmann::json DayJsonOf(SettingsStore& store, std::vector<std::string> args) {
    args.push_back("--json");
    const CliRun run = Day(store, std::move(args));
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
}

}  // namespace

TEST(DayCommand, ZoneNamesGiveTheOffsetInForceThatDay) {
    struct Case {
        const char* zone;
        const char* date;
        const char* offset;
    };
    // Each offset is the one in force on that date in that zone. Sydney and Lord Howe change only
    // in the southern summer, Lord Howe by half an hour (+10:30 to +11:00), Phoenix keeps -07:00
    // in July, and Kathmandu's offset is +05:45.
    const Case cases[] = {
        {"Australia/Sydney", "2026-12-13", "+11:00"},    {"Australia/Sydney", "2026-06-13", "+10:00"},
        {"Australia/Lord_Howe", "2026-06-13", "+10:30"}, {"Australia/Lord_Howe", "2026-12-13", "+11:00"},
        {"Europe/London", "2026-07-01", "+01:00"},       {"America/New_York", "2026-01-15", "-05:00"},
        {"Pacific/Apia", "2026-12-13", "+13:00"},        {"America/Phoenix", "2026-07-01", "-07:00"},
        {"Asia/Kathmandu", "2026-07-01", "+05:45"},      {"Africa/Casablanca", "2026-07-01", "+01:00"},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        // A fresh store for each case, so no zone chosen for one case is left for the next.
        const nlohmann::json day = DayJsonOf(store, {c.date, "--tz", c.zone, "--time", "12:00"});
        EXPECT_EQ(day["zone"]["name"], c.zone);
        EXPECT_EQ(day["zone"]["offset"], c.offset) << c.zone << " " << c.date;
    }
}

TEST(DayCommand, ANewUsersDecemberDayIsOnSydneySummerTime) {
    MemorySettingsStore store;
    // With no options the default zone name applies, and a December date there falls in daylight
    // time, +11:00.
    const nlohmann::json day = DayJsonOf(store, {"2026-12-13", "--time", "12:00"});
    EXPECT_EQ(day["zone"], (nlohmann::json{{"name", "Australia/Sydney"}, {"offset", "+11:00"}}));
    EXPECT_EQ(day["place"]["hemisphere"], "S");
    EXPECT_TRUE(day["sun"]["rise"].get<std::string>().starts_with("05:")) << day["sun"];

    // A stored fixed offset names no zone.
    settings::Write(store, settings::kTimeZoneName, "");
    // Once the zone name is cleared, the stored offset and daylight flag give a fixed +10:00 with
    // a null name.
    EXPECT_EQ(DayJsonOf(store, {"2026-12-13", "--time", "12:00"})["zone"],
              (nlohmann::json{{"name", nullptr}, {"offset", "+10:00"}}));
}

TEST(DayCommand, ALocationFromThePlaceListBringsItsCoordinatesHemisphereAndZone) {
    MemorySettingsStore store;
    // Only the name is given, yet the list supplies the coordinates, hemisphere and zone, and the
    // July date puts that zone on -07:00.
    const nlohmann::json day = DayJsonOf(store, {"2026-07-01", "--location", "Seattle, Washington, USA", "--time", "12:00"});
    EXPECT_EQ(day["place"]["name"], "Seattle, Washington, USA");
    // The list's degrees as the Location window stores them, not the float's every digit.
    EXPECT_EQ(day["place"]["lat"].get<double>(), 47.6062);
    EXPECT_EQ(day["place"]["lon"].get<double>(), -122.3321);
    EXPECT_EQ(day["place"]["hemisphere"], "N");
    EXPECT_EQ(day["zone"], (nlohmann::json{{"name", "America/Los_Angeles"}, {"offset", "-07:00"}}));

    // As typed, it is the same place under its full name.
    EXPECT_EQ(DayJsonOf(store, {"2026-07-01", "--location", "  SEATTLE, washington, usa  ", "--time", "12:00"}), day);
}

// Never another place's numbers under the name asked for.
TEST(DayCommand, ANameThatFitsSeveralPlacesOrNoneIsRefused) {
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"Nowhere Bay", "no place \"Nowhere Bay\" in the place or station lists; the closest names: "},
        {"Brest", "\"Brest\" fits several places; give one of them: \"Brest, Belarus\", \"Brest, France\""},
    };
    for (const auto& c : cases) {
        // Only the start of the message is checked, since the suggested names that follow are not
        // fixed here.
        const CliRun run = Day({"2026-07-01", "--location", c.typed, "--time", "12:00", "--json"});
        EXPECT_EQ(run.status, 2) << c.typed;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_TRUE(run.err.starts_with(std::string("corvane-cli day: ") + c.said)) << run.err;
        // Even a message that lists several names stays on one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(DayCommand, UnknownZoneNamesAndMixedZoneOptionsAreRefused) {
    // The cases are a zone name that does not exist, an empty zone name, and --tz given together
    // with --zone.
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"2026-07-01", "--tz", "Mars/Olympus_Mons"},
             std::vector<std::string>{"2026-07-01", "--tz", ""},
             std::vector<std::string>{"2026-07-01", "--tz", "Europe/Paris", "--zone", "+01:00"},
         }) {
        const CliRun run = Day(args);
        // args[2] is the --tz value, which names the failing case.
        EXPECT_EQ(run.status, 2) << args[2];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}
