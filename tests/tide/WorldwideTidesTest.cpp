#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "tide/EpochSeconds.h"
#include "tide/DayLevels.h"
#include "tide/HarmonicSynthesis.h"
#include "tide/TideDatabase.h"
#include "tide/CheckedDatabases.h"
#include "tide/FoundStations.h"
#include "tide/TideFile.h"
#include "tide/StationList.h"
#include "tide/TideProgram.h"
#include "tests/support/TestFolder.h"

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

const fs::path kWorld = CORVANE_TEST_WORLD_TIDE_DATABASE;
constexpr FileIdentity kProgram{1, 2, 3, 4, 5};

// The four largest constituents of Sydney Fort Denison as the worldwide
// database holds them (amplitude and Greenwich phase from the source; speed,
// V0 + u on 1 January 2026, and node factor for 2026 from the file's table),
// and the level they give at the middle of 2026 (2 July 12:00 UTC, 4380
// hours into the year, where the tables apply as they stand), worked by hand:
//   M2  0.9677 * 0.5118 * cos(28.9841042 * 4380 + 66.39 - 308.07) = 0.4857
//   S2  1.0000 * 0.1262 * cos(30.0000000 * 4380 +  0.00 - 322.14) = 0.0996
//   K1  1.1030 * 0.1490 * cos(15.0410686 * 4380 + 14.27 - 329.43) = 0.1168
//   O1  1.1751 * 0.0968 * cos(13.9430356 * 4380 + 50.66 - 300.58) = 0.1073
// Mean sea level is 0.999 m above the station datum and the chart datum
// (LAT) 0.071 m: 0.928 + the sum = 1.7374 m above chart datum.
TEST(WorldwideTides, SynthesisMatchesTheFilesOwnNumbers) {
    const auto opened = TideDatabase::Open(kWorld);
    ASSERT_TRUE(opened) << opened.error().message;
    const auto entry = (*opened)->FindStation("Sydney Fort Denison, Australia");
    ASSERT_TRUE(entry);
    const auto loaded = (*opened)->Load(*entry);
    ASSERT_TRUE(loaded) << loaded.error().message;
    HarmonicStation station = loaded->reference;
    EXPECT_NEAR(station.datum, 0.928, 0.0005);

    const double speeds[] = {28.9841042, 30.0, 15.0410686, 13.9430356};
    std::erase_if(station.constituents, [&](const Constituent& c) {
        return std::none_of(std::begin(speeds), std::end(speeds),
                            [&](double speed) { return std::fabs(c.speedDegPerHour - speed) < 1e-6; });
    });
    ASSERT_EQ(station.constituents.size(), 4u);
    EXPECT_NEAR(LevelAt(station, SecondsFromCivil({2026, 7, 2, 12, 0})), 1.7374, 0.0005);
}

// Levels every 10 minutes of a UTC day against the independent harmonic
// predictor (@neaps/tide-predictor over the same constants) where they once
// missed by centimetres: at Santo Domingo, whose reference (Galveston) has a
// ripple of a few millimetres that its high- and low-water time offsets,
// 4.5 hours apart, stretched over hours (9.6 cm at 08:50); at Karumba in
// the last weeks of the tables, where the nodal values once had no next
// year to be interpolated towards (4.3 cm at 05:40).
TEST(WorldwideTides, DayLevelsAgreeWithTheIndependentPredictor) {
    struct Case {
        const char* station;
        DateTime day;
        int minutes;
        double level;
    };
    const Case cases[] = {
        {"Santo Domingo, Dominican Republic", {2029, 2, 25, 0, 0}, 480, 0.0957},
        {"Santo Domingo, Dominican Republic", {2029, 2, 25, 0, 0}, 540, 0.1319},
        {"Santo Domingo, Dominican Republic", {2029, 2, 25, 0, 0}, 720, 0.1572},
        {"Karumba, Australia", {2100, 12, 27, 0, 0}, 300, 2.8669},
        {"Karumba, Australia", {2100, 12, 27, 0, 0}, 360, 2.9824},
        {"Karumba, Australia", {2100, 12, 27, 0, 0}, 1020, 2.0332},
    };
    const auto opened = TideDatabase::Open(kWorld);
    ASSERT_TRUE(opened) << opened.error().message;
    for (const Case& c : cases) {
        const auto entry = (*opened)->FindStation(c.station);
        ASSERT_TRUE(entry) << c.station;
        const auto station = (*opened)->Load(*entry);
        ASSERT_TRUE(station) << station.error().message;
        TideRequest request;
        request.start = c.day;
        request.zone = UtcOffset{0};
        std::istringstream levels(FormatDayLevels(*station, request));
        const std::string wanted = std::to_string(c.minutes) + ",";
        std::string line;
        while (std::getline(levels, line) && line.rfind(wanted, 0) != 0) {
        }
        ASSERT_FALSE(line.empty()) << c.station << " at minute " << c.minutes;
        EXPECT_NEAR(std::stod(line.substr(wanted.size())), c.level, 0.01) << c.station << " at minute " << c.minutes;
    }
}

class WorldwideLookup : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshTestFolder("corvane-worldwide");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The status and the output file's first line for a location.
    std::pair<int, std::string> Ask(const std::string& location, const std::string& usDatabase) {
        const fs::path output = folder_ / "WXTIDE32.INF";
        std::ostringstream diagnostics;
        const int status = RunTideProgram({"-nowarn", "-gstart", "2026:03:15:01:00", "-tz", "+10:00", "-location",
                                           location, "-units", "m", "-text", "1", "-csv", "-textfile",
                                           output.string()},
                                          usDatabase, folder_ / "no-system-databases", diagnostics,
                                          {kWorld, {}, folder_ / kCheckedDatabasesFileName,
                                           folder_ / kFoundStationsFileName, kProgram});
        std::ifstream in(output);
        std::string first;
        std::getline(in, first);
        return {status, first};
    }

    fs::path folder_;
};

TEST_F(WorldwideLookup, NamesAndPlacesFindTheirStation) {
    const struct {
        const char* location;
        const char* answers;  // the start of the file's first line
    } cases[] = {
        {"Brest, France", "Brest, France,"},
        {"BREST  france", "Brest, France,"},                               // forgiving
        {"Sydney, Australia", "Sydney Fort Denison, Australia,"},          // the place begins a station's name
        {"Kirribilli, Australia", "Sydney Fort Denison, Australia,"},      // the station's locality
        {"Naze, Japan", "Naze, Japan,"},    // not Amami, a gauge 5 km away whose locality is Naze
        {"Amami, Japan", "Amami, Japan,"},  // whose own gauge at Naze is Amami's locality
        // Two places of one country that share a name: each listed with a
        // qualifier, and the short form answered by the first listed.
        {"Kure, Japan", "Kure, Hiroshima, Japan,"},
        {"Kure, Kochi, Japan", "Kure, Kochi, Japan,"},
        {"Esashiko, Japan", "Esashiko (41.87N 140.13E), Hokkaido, Japan,"},
        {"Esashiko (44.94N 142.59E), Hokkaido, Japan", "Esashiko (44.94N 142.59E), Hokkaido, Japan,"},
        {"Eleuthera Island, The Bahamas", "Eleuthera Island, Central Eleuthera, The Bahamas,"},
        {"Christmas Island, Kiribati", "Christmas Island, Kiribati,"},     // reference in the US held apart
        {"Syd, Australia", "ERROR"},                                       // whole words only
        {"Sydney, Canada", "ERROR"},                                       // the country must be the station's
        {"Aigio, Greece", "ERROR"},                                        // non-commercial licence: left out
        {"Nowhere, Atlantis", "ERROR"},
    };
    // The second time round, the names found are remembered.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            const auto [status, first] = Ask(c.location, "");
            EXPECT_EQ(first.rfind(c.answers, 0), 0u) << c.location << ": " << first;
            EXPECT_EQ(status, first.starts_with("ERROR") ? kTideUnknownStation : kTideSuccess) << c.location;
        }
    }
    std::ifstream memory(folder_ / kFoundStationsFileName);
    const std::string text((std::istreambuf_iterator<char>(memory)), std::istreambuf_iterator<char>());
    const auto found = std::count_if(std::begin(cases), std::end(cases),
                                     [](const auto& c) { return std::string_view(c.answers) != "ERROR"; });
    EXPECT_EQ(ReadFoundStations(text).size(), static_cast<std::size_t>(found));
}

// A remembered answer that no longer holds (a record the database does not
// have, or one of another station) is searched for again and replaced.
TEST_F(WorldwideLookup, AnAnswerThatNoLongerHoldsIsSearchedAgain) {
    ASSERT_EQ(Ask("Brest, France", "").second.rfind("Brest, France,", 0), 0u);
    ASSERT_EQ(Ask("Sydney, Australia", "").second.rfind("Sydney Fort Denison, Australia,", 0), 0u);
    const fs::path memory = folder_ / kFoundStationsFileName;
    const auto remembered = [&memory] {
        std::ifstream in(memory);
        return ReadFoundStations(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    };
    const std::vector<FoundStation> kept = remembered();
    ASSERT_EQ(kept.size(), 2u);
    const int brest = kept[0].answer.record;
    const int sydney = kept[1].answer.record;
    for (const int damaged : {999999, brest}) {
        std::vector<FoundStation> found = kept;
        found[1].answer.record = damaged;
        ASSERT_TRUE(WriteWholeFile(memory, FormatFoundStations(found)));
        EXPECT_EQ(Ask("Sydney, Australia", "").second.rfind("Sydney Fort Denison, Australia,", 0), 0u) << damaged;
        EXPECT_EQ(RememberedStation(memory, found[1].question), (StationAnswer{0, sydney})) << damaged;
    }
}

TEST_F(WorldwideLookup, TheUsDatabaseIsSearchedFirst) {
    const std::string us = CORVANE_TEST_TIDE_DATABASE;
    if (us.empty()) GTEST_SKIP() << "no US harmonic database installed";
    EXPECT_EQ(Ask("Seattle, Puget Sound, Washington", us).second.rfind("Seattle, Puget Sound, Washington,", 0), 0u);
    EXPECT_EQ(Ask("Sydney, Australia", us).second.rfind("Sydney Fort Denison, Australia,", 0), 0u);
}

// Every station carries the source's zone name, but for one whose name is
// longer than the database's field ("America/Argentina/Rio_Gallegos"): it
// says UTC, which the station list leaves for the nearest town's zone.
TEST(WorldwideStationZones, EachStationCarriesItsZone) {
    const auto opened = TideDatabase::Open(kWorld);
    ASSERT_TRUE(opened) << opened.error().message;
    std::map<std::string, std::string> zones;
    int unknown = 0;
    for (const CatalogueEntry& station : (*opened)->Catalogue()) {
        if (!ListsStation(station.entry)) continue;
        zones[station.entry.name] = station.zoneName;
        unknown += station.zoneName == "UTC";
    }
    EXPECT_GT(zones.size(), 1600u);
    EXPECT_LE(unknown, 3);
    EXPECT_EQ(zones["Brest, France"], "Europe/Paris");
    EXPECT_EQ(zones["Naze, Japan"], "Asia/Tokyo");
    EXPECT_EQ(zones["Sydney Fort Denison, Australia"], "Australia/Sydney");
    EXPECT_EQ(zones["Eleuthera Island, South Eleuthera, The Bahamas"], "America/Nassau");
}

TEST(WorldwideStationList, ListsEveryStationOfBothDatabases) {
    std::ifstream in(fs::path(CORVANE_STAGED_DATA) / "WXTIDE32.DAT", std::ios::binary);
    ASSERT_TRUE(in) << "the station list is generated at build time";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line + "\r") != lines.end();
    };
    // Beyond the place list's 3500, with the worldwide stations in it.
    EXPECT_GT(lines.size(), 3500u);
    EXPECT_TRUE(has("151.2258 E  33.8547 S       Sydney Fort Denison, Australia"));
    EXPECT_TRUE(has("  4.5000 W  48.3830 N       Brest, France"));
    const auto named = [&](const std::string& name) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; });
    };
    EXPECT_FALSE(named("Aigio, Greece"));            // non-commercial licence
    EXPECT_FALSE(named("Honolulu, United States"));  // held only as a reference
    if (!std::string(CORVANE_TEST_TIDE_DATABASE).empty()) {
        EXPECT_TRUE(named("Seattle, Puget Sound, Washington"));
    }
}

}  // namespace
}  // namespace corvane::tide
