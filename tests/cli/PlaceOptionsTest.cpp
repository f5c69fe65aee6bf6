// The place options every command shares, the places command, and a place
// stored with `settings set`: each command's numbers are the day command's
// for the same place, and a name that is not one place stops every command.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/SettingsStore.h"
#include "tests/support/CliRun.h"
#include "tests/support/PdfWords.h"
#include "tests/support/TestFolder.h"

using namespace corvane;
using testing_support::CliRun;
using testing_support::RunCliWith;
using json = nlohmann::json;

namespace {

// The name the place list gives Seattle. Input in other letter cases resolves to it.
const std::string kSeattle = "Seattle, Washington, USA";

class PlaceOptions : public testing::Test {
protected:
    // Each test gets its own folder for PDFs and journals, and TearDown removes it.
    void SetUp() override { folder_ = FreshTestFolder("corvane-place-options"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    // Runs with the fixture's store, so a `settings set` earlier in a test affects the later runs
    // of that test.
    CliRun Run(const std::vector<std::string>& args) { return RunCliWith(store_, args); }
    // Parses stdout only on success. On failure it records the error and returns null JSON, so the
    // comparisons fail instead of the parse throwing.
    json Json(const std::vector<std::string>& args) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? json::parse(run.out) : json();
    }

    MemorySettingsStore store_;
    std::filesystem::path folder_;
};

}  // namespace

TEST_F(PlaceOptions, EveryCommandComputesForThePlaceNamedAsDayDoes) {
    // The letter case differs from kSeattle. The day command resolves the name to the list's
    // spelling and the place's named zone.
    const json day = Json({"day", "2026-06-21", "--location", "seattle, washington, usa", "--time", "12:00", "--json"});
    ASSERT_EQ(day["place"]["name"], kSeattle);
    EXPECT_EQ(day["zone"]["name"], "America/Los_Angeles");

    const json days = Json({"days", "2026-06-21", "2026-06-21", "--format", "json", "--location", kSeattle, "--time",
                            "12:00"});
    ASSERT_EQ(days.size(), 1u);
    // days for a single date must give the same sun and moon as day.
    EXPECT_EQ(days[0]["sun"], day["sun"]);
    EXPECT_EQ(days[0]["moon"], day["moon"]);

    const CliRun report = Run({"report", "2026-06-21", "--kind", "info", "--location", kSeattle, "--time", "12:00"});
    ASSERT_EQ(report.status, 0) << report.err;
    // The text report must contain the sun rise, sun set and moon rise times that the day command
    // gives.
    for (const json& time : {day["sun"]["rise"], day["sun"]["set"], day["moon"]["rise"]}) {
        EXPECT_NE(report.out.find(time.get<std::string>()), std::string::npos) << time;
    }
    EXPECT_NE(report.out.find("Seattle"), std::string::npos);

    // The month on the place's clock: a named zone's summer offset.
    const json month = Json({"month", "2026-06", "--location", kSeattle, "--json"});
    // A named place and its zone give the same month. With neither, the month differs, which shows
    // the place's zone was applied.
    EXPECT_EQ(month, Json({"month", "2026-06", "--tz", "America/Los_Angeles", "--json"}));
    EXPECT_NE(month, Json({"month", "2026-06", "--json"}));

    const CliRun log = Run({"log", "2026-06", "--location", kSeattle});
    ASSERT_EQ(log.status, 0) << log.err;
    // The log header shows the place's June offset, -07:00, then a blank CRLF line and the place
    // name.
    EXPECT_NE(log.out.find("[GMT -07:00] \r\n\r\n" + kSeattle + "\r\n"), std::string::npos) << log.out.substr(0, 80);
    EXPECT_NE(log.out, Run({"log", "2026-06"}).out);

    const std::string journal = PathOf("journal.sqlite");
    const CliRun added = Run({"journal", "add", "2026-06-21", "--start", "06:00", "--hours", "2", "--catch", "3",
                              "--location", "Seattle, Washington, USA", "--journal", journal});
    ASSERT_EQ(added.status, 0) << added.err;
    const json outings = Json({"journal", "list", "--format", "json", "--journal", journal});
    ASSERT_EQ(outings.size(), 1u);
    // The journal stores the position the day command resolved for the same name.
    EXPECT_EQ(outings[0]["latitude"], day["place"]["lat"]);
    EXPECT_EQ(outings[0]["longitude"], day["place"]["lon"]);
}

TEST_F(PlaceOptions, AStoredPlaceIsThePlaceOfAPlainMonthAndPrint) {
    const CliRun set = Run({"settings", "set", "location", "seattle, washington, usa"});
    ASSERT_EQ(set.status, 0) << set.err;
    // settings set prints the resulting settings: the location, its zone with the current offset,
    // and the nearest tide station with its distance. show prints the same text.
    EXPECT_NE(set.out.find("location      " + kSeattle + "\n"), std::string::npos) << set.out;
    EXPECT_NE(set.out.find("zone          America/Los_Angeles, now "), std::string::npos) << set.out;
    EXPECT_NE(set.out.find("tide station  Seattle, Puget Sound, Washington, 1 km\n"), std::string::npos) << set.out;
    EXPECT_EQ(Run({"settings", "show"}).out, set.out);

    // With a location stored, leaving out --location gives the same day as naming it.
    EXPECT_EQ(Json({"day", "2026-06-21", "--time", "12:00", "--json"}),
              Json({"day", "2026-06-21", "--location", kSeattle, "--time", "12:00", "--json"}));
    EXPECT_EQ(Run({"month", "2026-06"}).out, Run({"month", "2026-06", "--tz", "America/Los_Angeles"}).out);

    // Seattle's full moon of 12 August 2026: H 04:09, L 11:07, H 18:30 at its station.
    const CliRun tides = Run({"month", "2026-08", "--tides"});
    ASSERT_EQ(tides.status, 0) << tides.err;
    EXPECT_NE(tides.out.find("Tides at Seattle, Puget Sound, Washington (" + kSeattle + "):\n"), std::string::npos)
        << tides.out;
    // Each tide line starts with the day number and that day's first tide time.
    EXPECT_NE(tides.out.find("\n  12  04:09 high "), std::string::npos) << tides.out;

    const CliRun print = Run({"print", "2026-08", "--pdf", PathOf("august.pdf"), "--layout", "calendar"});
    ASSERT_EQ(print.status, 0) << print.err;
    const testing_support::PdfWords pdf = testing_support::ReadPdfWords(PathOf("august.pdf"));
    // The PDF check needs pdftotext. Without it the test returns here, so the stored-zone steps
    // below are skipped too.
    if (pdf.pages.empty()) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* time : {"04:09", "11:07", "18:30"}) {
        EXPECT_TRUE(std::any_of(pdf.words.begin(), pdf.words.end(),
                                [&](const testing_support::PdfWord& w) { return w.text == time; }))
            << time;
    }

    // A zone of its own, a name or a fixed offset.
    ASSERT_EQ(Run({"settings", "set", "zone", "Europe/Paris"}).status, 0);
    EXPECT_EQ(Run({"month", "2026-06"}).out, Run({"month", "2026-06", "--tz", "Europe/Paris"}).out);
    ASSERT_EQ(Run({"settings", "set", "zone", "-03:30"}).status, 0);
    EXPECT_EQ(Run({"month", "2026-06"}).out, Run({"month", "2026-06", "--zone", "-03:30", "--dst", "0"}).out);
}

// Never another place's numbers under the name asked for, and nothing stored.
TEST_F(PlaceOptions, ANameThatIsNotOnePlaceStopsEveryCommand) {
    const std::string before = Run({"settings", "show"}).out;
    const std::vector<std::vector<std::string>> commands = {
        {"day", "2026-06-21"},
        {"days", "2026-06-21", "2026-06-22"},
        {"month", "2026-06"},
        {"log", "2026-06"},
        {"print", "2026-06", "--pdf", PathOf("never.pdf")},
        {"report", "2026-06-21", "--kind", "info"},
        {"journal", "add", "2026-06-21", "--start", "06:00", "--hours", "2", "--catch", "1", "--journal",
         PathOf("journal.sqlite")},
        {"journal", "stats", "--journal", PathOf("journal.sqlite")},
        {"settings", "set", "location"},
    };
    // Names that are unknown, that match more than one place or are not one place, and a blank.
    for (const char* name : {"Nowhere Bay", "Brest", "portland", " "}) {
        for (std::vector<std::string> args : commands) {
            // settings set location takes the name as its own argument. The other commands take it
            // after --location.
            if (args[0] != "settings") args.push_back("--location");
            args.push_back(name);
            const CliRun run = Run(args);
            EXPECT_EQ(run.status, 2) << args[0] << " " << name;
            EXPECT_TRUE(run.out.empty()) << args[0] << " " << name << ": " << run.out;
            // Nothing on stdout, and exactly one line of error.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
    // No PDF or journal was written, and the stored settings are unchanged.
    EXPECT_FALSE(std::filesystem::exists(PathOf("never.pdf")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("journal.sqlite")));
    EXPECT_EQ(Run({"settings", "show"}).out, before);

    const CliRun several = Run({"day", "2026-06-21", "--location", "Brest"});
    // An ambiguous name lists its candidates, each in quotes.
    EXPECT_NE(several.err.find("\"Brest, Belarus\", \"Brest, France\""), std::string::npos) << several.err;
}

TEST_F(PlaceOptions, APositionTypedWithoutANameIsNamedByItself) {
    const json day = Json({"day", "2026-06-21", "--lat", "47.6062", "--lon", "-122.3321", "--tz",
                           "America/Los_Angeles", "--time", "12:00", "--json"});
    // Without a name, the place is named by its position as typed, with hemisphere N for this
    // northern latitude.
    EXPECT_EQ(day["place"]["name"], "47.6062, -122.3321");
    EXPECT_EQ(day["place"]["hemisphere"], "N");
    const json named = Json({"day", "2026-06-21", "--location", kSeattle, "--time", "12:00", "--json"});
    EXPECT_EQ(day["sun"], named["sun"]);

    // A place found by name keeps it when its position is given too.
    EXPECT_EQ(Json({"day", "2026-06-21", "--location", kSeattle, "--lat", "47.6", "--time", "12:00",
                    "--json"})["place"]["name"],
              kSeattle);
}

TEST_F(PlaceOptions, StatsCountOnlyTheOutingsAtThePlace) {
    const std::string journal = PathOf("journal.sqlite");
    // Brest is added twice, so matching it by name or by a nearby position counts 2.
    for (const char* place : {"Seattle, Washington, USA", "Brest, France", "Brest, France"}) {
        ASSERT_EQ(Run({"journal", "add", "2026-06-21", "--start", "06:00", "--hours", "2", "--catch", "1",
                       "--location", place, "--journal", journal})
                      .status,
                  0);
    }
    const auto outings = [&](std::vector<std::string> place) {
        std::vector<std::string> args{"journal", "stats", "--json", "--journal", journal};
        args.insert(args.end(), place.begin(), place.end());
        return Json(args)["outings"];
    };
    EXPECT_EQ(outings({}), 3);
    EXPECT_EQ(outings({"--location", "brest, france"}), 2);
    EXPECT_EQ(outings({"--location", kSeattle}), 1);
    // A typed position matches the outings stored at Brest's listed position. Moving 0.1 degree
    // north matches none.
    EXPECT_EQ(outings({"--lat", "48.4", "--lon", "-4.4833"}), 2);
    EXPECT_EQ(outings({"--lat", "48.5", "--lon", "-4.4833"}), 0);  // 11 km away
    // --tz alone names no place, so stats refuses it.
    EXPECT_EQ(Run({"journal", "stats", "--tz", "UTC", "--journal", journal}).status, 2);
}

TEST_F(PlaceOptions, PlacesListsWhatANameIsFoundAs) {
    const CliRun one = Run({"places", "SEATTLE, Washington, usa"});
    ASSERT_EQ(one.status, 0) << one.err;
    // The text form gives the kind, position, zone, name and nearest tide station in fixed-width
    // columns.
    EXPECT_EQ(one.out, "town      47.6062 -122.3321  America/Los_Angeles  Seattle, Washington, USA  "
                       "(tides: Seattle, Puget Sound, Washington, 1 km)\n");

    // A name both lists hold is the town, whose tides the station gives.
    const json both = Json({"places", "brest france", "--json"});
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0]["kind"], "town");
    EXPECT_EQ(both[0]["latitude"], 48.4);
    EXPECT_EQ(both[0]["zone"], "Europe/Paris");
    EXPECT_EQ(both[0]["utc_offset"], "+01:00");
    EXPECT_EQ(both[0]["tide_station"]["name"], "Brest, France");
    EXPECT_LT(both[0]["tide_station"]["distance_km"].get<double>(), 30);

    // --near lists ten places, nearest first.
    const json near = Json({"places", "--near", "47.6,-122.3", "--json"});
    ASSERT_EQ(near.size(), 10u);
    EXPECT_EQ(near[0]["name"], kSeattle);
    EXPECT_LE(near[0]["distance_km"], near[9]["distance_km"]);

    const CliRun none = Run({"places", "Nowhere Bay"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("the closest names: "), std::string::npos) << none.err;
    // Refused: no name, two names, a latitude beyond 90, and a name given together with --near.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"places"}, {"places", "a", "b"},
                                                {"places", "--near", "91,0"}, {"places", "x", "--near", "1"}}) {
        EXPECT_EQ(Run(bad).status, 2) << bad.back();
    }
}

TEST_F(PlaceOptions, AMisspeltWordGetsTheNearestOne) {
    const struct {
        std::vector<std::string> args;
        const char* hint;
    } cases[] = {
        {{"plcaes", "x"}, "(the nearest known one is places)"},
        {{"journal", "ad"}, "(the nearest known one is add)"},
        {{"journal", "stat"}, "(the nearest known one is stats)"},
        {{"settings", "sho"}, "(the nearest known one is show)"},
        {{"settings", "set", "locaton", "x"}, "(the nearest known one is location)"},
        {{"day", "2026-06-21", "--locaton", "x"}, "(the nearest known one is --location)"},
    };
    // Each misspelt command, subcommand, setting or option is refused, and the error suggests the
    // nearest known word.
    for (const auto& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.args[0];
        EXPECT_NE(run.err.find(c.hint), std::string::npos) << run.err;
    }
}

TEST_F(PlaceOptions, EveryHelpOfACommandForAPlaceNamesThePlaceOptions) {
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"day"}, {"days"}, {"month"}, {"log"}, {"print"}, {"report"}, {"journal"}}) {
        std::vector<std::string> args = command;
        args.push_back("--help");
        const CliRun run = Run(args);
        ASSERT_EQ(run.status, 0) << command[0];
        // Every command that works on a place lists all six place options in its help.
        for (const char* option : {"--location NAME", "--tz ZONE", "--zone +HH:MM", "--dst 0|1", "--lat", "--lon"}) {
            EXPECT_NE(run.out.find(option), std::string::npos) << command[0] << " " << option;
        }
    }
}
