/*
 * Drives the journal subcommand of cli::RunCli against SQLite journal files in a test folder. It
 * checks adding, listing, removing, CSV export and import, statistics and calibration. The
 * JournalCommand fixture puts "journal" before every argument list and appends "--journal" with a
 * path, which is the fixture's own file unless another is given, so a test can fill a second
 * journal with the same in-memory settings store. The tests check both output and disk: a refusal
 * gives status 2 with an error naming the line, field or path, and leaves files unchanged or never
 * created. FullMoonDays and PlusDays derive dates from the month command's phases so that
 * calibration outings line up with the moon.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Cli.h"
#include "core/SettingsModel.h"
#include "core/UserSettings.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestFolder.h"

using namespace corvane;
using nlohmann::json;

namespace {

using testing_support::CliRun;
using testing_support::RunCliWith;

class JournalCommand : public ::testing::Test {
protected:
    // The directory count in the damaged-journal test relies on this folder holding only what the
    // test itself writes.
    std::filesystem::path folder = FreshTestFolder("journal-command");
    // The default journal path. The refused-import check expects that nothing exists here until a
    // command writes a journal.
    std::string journal = (folder / "journal.sqlite").string();
    // One store for every run in a test, so settings changed by calibrate --apply or by
    // SettingsModel are seen by the runs that follow.
    MemorySettingsStore store;

    CliRun Run(std::vector<std::string> args, const std::string& file = {}) {
        args.insert(args.begin(), "journal");
        args.push_back("--journal");
        args.push_back(file.empty() ? journal : file);
        return RunCliWith(store, args);
    }

    // Adds one outing and returns what add printed, which is the new outing's number and a
    // newline, e.g. "1\n" for the first. A nonzero status is recorded as a failure, but the test
    // goes on.
    std::string Add(const std::string& date, const std::string& start, const std::string& hours, int caught,
                    std::vector<std::string> more = {}) {
        std::vector<std::string> args{"add",     date,  "--start", start,
                                      "--hours", hours, "--catch", std::to_string(caught)};
        // Extra options such as --species or --location go after the required ones.
        args.insert(args.end(), more.begin(), more.end());
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    // Writes the text unchanged into the test folder and returns its path. It is used for import
    // input and for a file that is not a journal.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

TEST_F(JournalCommand, AddListRemoveAndTheCsvRoundTrip) {
    // The species holds a comma and double quotes, and the notes hold a newline, so the CSV round
    // trip below only holds if export quotes and escapes them.
    EXPECT_EQ(
        Add("2026-03-14", "05:30", "2.5", 3, {"--species", "Bream, \"yellowfin\"", "--notes", "line one\nline two"}),
        "1\n");
    // A species with non-ASCII letters and a location containing a comma, given in lower case as
    // the list later shows it.
    EXPECT_EQ(Add("2026-03-15", "18:00", "1.25", 0, {"--species", "Gründling 鲷鱼", "--location", "brest, france"}),
              "2\n");
    EXPECT_EQ(Add("2026-03-16", "07:00", "3", 5), "3\n");
    ASSERT_EQ(Run({"remove", "3"}).status, 0);
    // Removing an outing that is already gone is refused with status 2 rather than passing
    // quietly.
    EXPECT_EQ(Run({"remove", "3"}).status, 2);

    const CliRun listed = Run({"list", "--format", "json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const json outings = json::parse(listed.out);
    ASSERT_EQ(outings.size(), 2u);
    EXPECT_EQ(outings[0]["species"], "Bream, \"yellowfin\"");
    // An outing added without --location takes the place from the empty settings store, which
    // lists as Sydney, Australia.
    EXPECT_EQ(outings[0]["location"], "Sydney, Australia");
    EXPECT_EQ(outings[0]["start"], "05:30");
    EXPECT_EQ(outings[0]["hours"], 2.5);
    EXPECT_EQ(outings[1]["location"], "brest, france");
    EXPECT_EQ(outings[1]["latitude"].get<double>(), 48.4);  // as the list gives it, not a float's digits

    const std::string exported = (folder / "out.csv").string();
    ASSERT_EQ(Run({"export", exported}).status, 0);
    const std::string other = (folder / "other.sqlite").string();
    // The import goes into a second journal file, so the first can serve as the reference for the
    // comparisons below.
    const CliRun imported = Run({"import", exported}, other);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "2 outings imported\n");
    const CliRun again = Run({"list", "--format", "csv"}, other);
    // The second journal's CSV listing must match the first's exactly.
    EXPECT_EQ(again.out, Run({"list", "--format", "csv"}).out);
    json reread = json::parse(Run({"list", "--format", "json"}, other).out);
    for (std::size_t i = 0; i < 2; ++i) {
        for (const char* field :
             {"date", "start", "hours", "catch", "species", "location", "latitude", "longitude", "notes"}) {
            EXPECT_EQ(reread[i][field], outings[i][field]) << field;
        }
    }
    // The range 15 to 31 March leaves out the outing of the 14th, the only one with Bream.
    EXPECT_EQ(Run({"list", "2026-03-15", "2026-03-31"}).out.find("Bream"), std::string::npos);
}

// A place no list knows keeps the position and clock its trip was logged
// with through export and import; a file of the first seven columns still
// imports, its places found by name.
TEST_F(JournalCommand, APlaceKeepsItsOwnPositionAndClockThroughTheCsv) {
    // Three rows: a place known only by its typed position and a fixed-offset zone, one with a
    // named zone, and one with empty position columns that must be found by name in the place
    // list.
    const std::string typed = WriteFile("typed.csv",
                                        "date,start,hours,catch,species,location,notes,latitude,longitude,zone\n"
                                        "2026-03-01,06:00,2,1,Bream,Secret rock,,12.5,-45.25,+03:00\n"
                                        "2026-03-02,06:00,2,4,Bream,Shed,,-33.5,151.25,Australia/Sydney\n"
                                        "2026-03-03,06:00,2,0,Bream,\"brest, france\",,,,\n");
    ASSERT_EQ(Run({"import", typed}).status, 0);
    const std::string exported = (folder / "exported.csv").string();
    ASSERT_EQ(Run({"export", exported}).status, 0);
    // The place no list knows is exported with the position and zone it was imported with.
    EXPECT_NE(FileBytes(exported).find("Secret rock,,12.5,-45.25,+03:00"), std::string::npos) << FileBytes(exported);
    const std::string other = (folder / "other.sqlite").string();
    ASSERT_EQ(Run({"import", exported}, other).status, 0);
    EXPECT_EQ(Run({"export", (folder / "again.csv").string()}, other).status, 0);
    // Export, import and export again must give the same bytes.
    EXPECT_EQ(FileBytes(folder / "again.csv"), FileBytes(exported));
    const json listed = json::parse(Run({"list", "--format", "json"}, other).out);
    EXPECT_EQ(listed[0]["latitude"], 12.5);
    // The row imported by name alone takes the listed position of Brest, France.
    EXPECT_NEAR(listed[2]["latitude"].get<double>(), 48.4, 1e-4);

    const CliRun bad = Run({"import", WriteFile("bad-zone.csv",
                                                "date,start,hours,catch,species,location,notes,latitude,longitude,zone\n"
                                                "2026-03-01,06:00,2,1,Bream,Rock,,12.5,-45.25,Mars/Olympus\n")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("line 2, zone"), std::string::npos) << bad.err;
}

TEST_F(JournalCommand, ImportRefusesTheWholeFileAndNamesLineAndField) {
    Add("2026-03-14", "05:30", "2", 1);
    const std::string file = WriteFile("bad.csv",
                                       "date,start,hours,catch,species,location,notes\n"
                                       "2026-03-01,06:00,2,1,Bream,,\n"
                                       "2026-03-02,06:00,two,1,Bream,,\n");
    const CliRun run = Run({"import", file});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 3, hours must be"), std::string::npos) << run.err;
    // Only the outing added before the failed import remains.
    EXPECT_EQ(json::parse(Run({"list", "--format", "json"}).out).size(), 1u);
}

// Reading a file that is not a journal fails, naming it, and changes nothing;
// a change refuses it too. A damaged journal of ours is set aside only by a
// change, and the user told.
TEST_F(JournalCommand, OnlyAChangeSetsADamagedJournalAsideAndNothingElseIsTouched) {
    // A CSV file given as the journal path must be refused by every command below, whether it
    // reads or writes.
    const std::string trips = WriteFile("trips.csv", "date,start,hours,catch,species,location,notes\n");
    for (const std::vector<std::string>& read :
         {std::vector<std::string>{"list"}, {"stats", "--json"}, {"calibrate"}, {"export", (folder / "x.csv").string()},
          {"add", "2026-03-01", "--start", "06:00", "--hours", "2", "--catch", "1"}}) {
        const CliRun run = Run(read, trips);
        EXPECT_EQ(run.status, 2) << read[0];
        EXPECT_NE(run.err.find(trips), std::string::npos) << run.err;
        EXPECT_EQ(FileBytes(trips), "date,start,hours,catch,species,location,notes\n");
        // Only trips.csv is left in the folder: export wrote no x.csv, and no journal or copy
        // appeared.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << read[0];
    }
    // A journal path under a folder that does not exist: list fails and does not create the
    // folder.
    const std::string typo = (folder / "typo" / "jounral.sqlite").string();
    EXPECT_EQ(Run({"list"}, typo).status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "typo"));

    Add("2026-03-14", "05:30", "2", 1);
    // Cutting the SQLite file to half its size damages it.
    std::filesystem::resize_file(journal, std::filesystem::file_size(journal) / 2);
    const std::string damaged = FileBytes(journal);
    const CliRun listed = Run({"list"});
    EXPECT_EQ(listed.status, 2);
    EXPECT_NE(listed.err.find(journal), std::string::npos) << listed.err;
    // A command that only reads leaves the damaged file byte for byte as it was.
    EXPECT_EQ(FileBytes(journal), damaged);
    const CliRun added = Run({"add", "2026-03-01", "--start", "06:00", "--hours", "2", "--catch", "1"});
    EXPECT_EQ(added.status, 0);
    // add succeeds and reports on the error stream that the damaged file was moved aside.
    EXPECT_NE(added.err.find("set aside as"), std::string::npos) << added.err;
}

TEST_F(JournalCommand, AnUnknownPlaceIsRefusedWithTheClosestNames) {
    // A misspelt place is refused, and the error quotes the closest known name.
    const CliRun run = Run({"add", "2026-03-01", "--start", "06:00", "--hours", "2", "--catch", "1", "--location",
                            "Seatle, Washington, USA"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("\"Seattle, Washington, USA\""), std::string::npos) << run.err;
    EXPECT_EQ(Run({"list"}).status, 2);  // nothing was begun

    // An import naming a place no list knows, without its position, stores
    // none of its trips, and begins no journal.
    const std::string file = WriteFile("unknown.csv",
                                       "date,start,hours,catch,species,location,notes\n"
                                       "2026-03-01,06:00,2,1,Bream,Seattle,\n"
                                       "2026-03-02,06:00,2,1,Bream,Secret rock,\n");
    // Runs once with no journal and once with a one-outing journal. In both runs the error names
    // the second row's place, which has no position.
    for (const bool begun : {false, true}) {
        if (begun) Add("2026-03-14", "05:30", "2", 1);
        const CliRun import = Run({"import", file});
        EXPECT_EQ(import.status, 2) << begun;
        EXPECT_NE(import.err.find("no place is known as \"Secret rock\""), std::string::npos) << import.err;
        if (begun) {
            // The refused import stored neither of its rows next to the existing outing.
            EXPECT_EQ(json::parse(Run({"list", "--format", "json"}).out).size(), 1u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(journal)) << "a refused import began a journal";
        }
    }
}

TEST_F(JournalCommand, ExportNeverOverwritesWhatItReads) {
    Add("2026-03-14", "05:30", "2", 1);
    const std::string before = FileBytes(journal);
    // Exporting onto the journal's own path is refused, and the journal's bytes stay the same.
    const CliRun run = Run({"export", journal});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(FileBytes(journal), before);
}

// The moon's searches are kept between runs; what the settings decide (the
// periods' lengths and shift) is still decided afresh each time.
TEST_F(JournalCommand, KeptSearchesGiveWhatSearchingAgainGives) {
    // Thirty trips with no location, so the default place applies: six dates around Sydney's clock
    // changes, each at five start times.
    std::string csv = "date,start,hours,catch,species,location,notes\n";
    // Around Sydney's clock changes, at starts through the day.
    for (const char* date : {"2026-04-04", "2026-04-05", "2026-04-06", "2026-10-03", "2026-10-04", "2026-12-13"}) {
        for (const char* start : {"01:30", "06:00", "11:15", "17:45", "22:30"}) {
            csv += std::string(date) + "," + start + ",2.5,3,Bream,,\n";
        }
    }
    ASSERT_EQ(Run({"import", WriteFile("trips.csv", csv)}).status, 0);
    // The kept searches live under $XDG_CACHE_HOME/Corvane, and the import has already filled
    // them.
    const std::filesystem::path cache = std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "Corvane";
    EXPECT_TRUE(std::filesystem::exists(cache / "moon-period-centres.sqlite"));

    SettingsModel settings(store);
    std::vector<std::string> byPeriod;
    // Variant 0 keeps the stored settings. Variant 1 changes the major and minor period lengths
    // and the shift. In both variants, cached and fresh searches must agree.
    for (int variant = 0; variant < 2; ++variant) {
        settings.Change([variant](UserSettings& s) {
            if (variant == 1) {
                s.ActivityMajorPeriod = 20;
                s.ActivityMinorPeriod = 12;
                s.ActivityTimeAdjustment = -4;
            }
        });
        const CliRun kept = Run({"stats", "--json"});
        // Deleting the cache makes the second stats run search afresh. That run must not recreate
        // the cache.
        std::filesystem::remove_all(cache);
        const CliRun searched = Run({"stats", "--json"});
        EXPECT_FALSE(std::filesystem::exists(cache)) << "stats only reads";
        ASSERT_EQ(kept.status, 0) << kept.err;
        EXPECT_EQ(kept.out, searched.out) << variant;
        byPeriod.push_back(json::parse(kept.out)["by_period"].dump());
    }
    // The changed settings must change the by_period breakdown, so the kept searches do not fix
    // the periods' lengths or shift.
    EXPECT_NE(byPeriod[0], byPeriod[1]);
}

// Full Moon days of 2026 and 2027 late enough that three days later is in
// the same month, from the month command.
std::vector<std::string> FullMoonDays(MemorySettingsStore& store) {
    std::vector<std::string> days;
    for (int year : {2026, 2027}) {
        for (int month = 1; month <= 12; ++month) {
            char text[8];
            std::snprintf(text, sizeof text, "%04d-%02d", year, month);
            std::ostringstream out, err;
            // Runs month with the fixture's store, so its phases follow the same settings as the
            // journal commands.
            cli::RunCli(std::vector<std::string>{"month", text, "--json"}, store, out, err);
            const json prediction = json::parse(out.str());
            for (const json& phase : prediction["phases"]) {
                const int day = phase["day"];
                if (phase["name"] == "Full Moon" && day <= 20) {
                    char date[16];
                    // Joins the month text and the day, e.g. "2026-03" and 3 give "2026-03-03".
                    std::snprintf(date, sizeof date, "%s-%02d", text, day);
                    days.push_back(date);
                }
            }
        }
    }
    return days;
}

std::string PlusDays(const std::string& date, int days) {
    // Reads a YYYY-MM-DD string by fixed positions (year 0 to 3, month 5 to 6, day 8 to 9) and
    // leaves the calendar arithmetic to LocalDate::PlusDays.
    const LocalDate day{std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))};
    const LocalDate later = day.PlusDays(days);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", later.Year, later.Month, later.Day);
    return text;
}

TEST_F(JournalCommand, CalibrationFollowsTheCatchesAfterFullMoonAndNeedsFortyOutings) {
    const std::vector<std::string> fullMoons = FullMoonDays(store);
    // Ten Full Moon days are needed for the ten groups of outings below.
    ASSERT_GE(fullMoons.size(), 10u);
    // Ten fine Full Moon days, ten empty third days after, twenty middling outings later on.
    for (std::size_t i = 0; i < 10; ++i) {
        Add(fullMoons[i], "10:00", "1", 10);
        Add(PlusDays(fullMoons[i], 3), "10:00", "1", 0);
        Add(PlusDays(fullMoons[i], 10), "10:00", "1", 1);
        // The last group gets no eleventh-day outing, which leaves 10 + 10 + 10 + 9 = 39 outings,
        // one short of the forty calibrate needs.
        if (i < 9) Add(PlusDays(fullMoons[i], 11), "10:00", "1", 1);
    }
    const CliRun refused = Run({"calibrate", "--json"});
    EXPECT_EQ(refused.status, 2);
    // The refusal names the count it has, 39.
    EXPECT_NE(refused.err.find("39"), std::string::npos) << refused.err;

    // The fortieth outing lets calibrate run, and --apply stores what it proposes.
    Add(PlusDays(fullMoons[9], 11), "10:00", "1", 1);
    const CliRun run = Run({"calibrate", "--json", "--apply"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json proposed = json::parse(run.out);
    // The stored 1223344 keeps every day without outings.
    EXPECT_EQ(proposed["full"], "1224344");
    // The proposed Full Moon digits are now the stored settings.
    EXPECT_EQ(LoadUserSettings(store).settings.Phases.Full, "1224344");

    // The stats see the same days: every Full Moon day is a category 1 day.
    const json stats = json::parse(Run({"stats", fullMoons[0], fullMoons[0], "--json"}).out);
    EXPECT_EQ(stats["outings"], 1);
    EXPECT_EQ(stats["by_category"][0]["digit"], 1);
    EXPECT_EQ(stats["by_category"][0]["outings"], 1);
    // A rate of 10 matches 10 fish caught in a 1-hour outing. rate_low is a lower bound below it,
    // and a single outing gives the verdict that evidence is short.
    EXPECT_DOUBLE_EQ(stats["by_category"][0]["rate"].get<double>(), 10);
    EXPECT_NEAR(stats["by_category"][0]["rate_low"].get<double>(), 4.795389, 1e-5);
    EXPECT_NE(stats["verdict"].get<std::string>().find("not enough evidence yet"), std::string::npos);
}

TEST_F(JournalCommand, AnOutingInsideTheDaysMajorPeriodCountsAsMajor) {
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli(std::vector<std::string>{"day", "2026-03-14", "--json"}, store, out, err), 0);
    const json day = json::parse(out.str());
    std::string major;
    // Takes major1 from whichever object in the day JSON holds it.
    for (const auto& [key, value] : day.items()) {
        if (value.is_object() && value.contains("major1")) major = value["major1"].get<std::string>();
    }
    // major1 must be long enough to hold a start and an end. Its first five characters are the
    // start time, HH:MM.
    ASSERT_GE(major.size(), 13u) << out.str();
    // Starting at the period's start, an hour: wholly inside (the shortest major period is two hours).
    Add("2026-03-14", major.substr(0, 5), "1", 2);
    const json stats = json::parse(Run({"stats", "--json"}).out);
    // The one outing is counted under the major period, which is the first entry in by_period.
    EXPECT_EQ(stats["by_period"][0]["period"], "major");
    EXPECT_EQ(stats["by_period"][0]["outings"], 1) << major;
}

}  // namespace
