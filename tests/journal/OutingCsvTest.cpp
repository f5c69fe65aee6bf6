/*
 * Tests the outing CSV writer and reader together. WriteOutingCsv turns outings into text, and
 * ParseOutingCsv reads text into records that carry their line numbers, together with a list of
 * problems. PlaceOutings then turns those records into outings, looking up each location name
 * through a function the caller passes, with a current place used for empty names. Each problem
 * carries a line, a field and a message, which DescribeProblem renders as the text the assertions
 * compare. A bad record is refused on its own, but text that is not UTF-8 is refused whole.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "journal/OutingCsv.h"

namespace corvane::journal {
namespace {

// Builds an outing field by field, moving the species, place and notes that it takes by value.
Outing MakeOuting(LocalDate date, int start, double hours, int caught, std::string species, Site place,
                  std::string notes) {
    Outing outing;
    outing.Date = date;
    outing.StartMinute = start;
    outing.Hours = hours;
    outing.Catch = caught;
    outing.Species = std::move(species);
    outing.Place = std::move(place);
    outing.Notes = std::move(notes);
    return outing;
}

TEST(OutingCsv, RoundTripKeepsCommasQuotesLineBreaksAndNonAscii) {
    // The places with their clocks as the zone column writes them.
    const Site wharf{"Wharf, \"north\" end", -33.5, 151.25, {"Australia/Sydney", {}}};
    // FixedZone({600, true}) is ten hours with daylight saving, which the zone column is expected
    // to hold as '+10:00 DST.
    const Site sydney{"Sydney, Australia", -33.8667, 151.2167, FixedZone({600, true})};
    // The records cover an embedded comma and quote, a quoted line break, non-ASCII text, a third
    // of an hour and the last accepted date and minute with a catch of 100000. They also cover
    // fields beginning with =, @, - and +.
    const std::vector<Outing> outings{
        MakeOuting({2026, 3, 14}, 5 * 60 + 30, 2.25, 3, "Bream, yellowfin", wharf, "said \"wait\"\nthen bit"),
        MakeOuting({2026, 3, 15}, 0, 1.0 / 3, 0, "Gründling 鲷鱼 Ōkami", sydney, ""),
        MakeOuting({2100, 12, 31}, 23 * 60 + 59, 24, 100000, "", sydney, "a,b,c"),
        MakeOuting({2026, 3, 16}, 60, 1, 2, "=cmd|' /C calc'!A0", {"@home", 1, 2, FixedZone({-210, false})},
                   "-12.5 kg\tthen +2"),
    };
    std::ostringstream text;
    WriteOutingCsv(outings, text);
    // The writer puts a leading apostrophe before each field that starts with =, @, - or +. It
    // writes -210 minutes without daylight saving as -03:30 and ends each record with CRLF.
    EXPECT_NE(text.str().find(",'=cmd|' /C calc'!A0,'@home,'-12.5 kg\tthen +2,1,2,-03:30\r\n"), std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find(",-33.8667,151.2167,'+10:00 DST\r\n"), std::string::npos) << text.str();

    const OutingCsv read = ParseOutingCsv(text.str());
    // The text after << is built only on failure, so front() is read only when Problems is not
    // empty.
    ASSERT_TRUE(read.Problems.empty()) << DescribeProblem(read.Problems.front());
    // The lookup knows every place written above, by its name.
    const std::map<std::string, Site> places{
        {wharf.Name, wharf}, {sydney.Name, sydney}, {"@home", outings[3].Place}};
    const PlacedOutings placed = PlaceOutings(
        read.Outings,
        [&](std::string_view name) -> std::optional<Site> {
            const auto found = places.find(std::string(name));
            return found == places.end() ? std::nullopt : std::optional(found->second);
        },
        sydney);
    EXPECT_TRUE(placed.UnknownPlaces.empty());
    ASSERT_EQ(placed.Outings.size(), outings.size());
    // Streaming i makes a failure name the record that differs.
    for (std::size_t i = 0; i < outings.size(); ++i) EXPECT_TRUE(placed.Outings[i].SameLogAs(outings[i])) << i;
    // The first record's quoted line break takes a line of its own.
    EXPECT_EQ(read.Outings[1].Line, 4u);
    EXPECT_EQ(read.Outings[2].Line, 5u);
}

TEST(OutingCsv, ProblemsNameTheLineAndTheField) {
    const std::string text =
        "\xEF\xBB\xBF"
        "date,start,hours,catch,species,location,notes\r\n"
        "2026-02-30,06:00,2,1,,,\r\n"
        "2026-03-01,6:00,2,1,,,\r\n"
        "2026-03-01,06:00,0,1,,,\r\n"
        "2026-03-01,06:00,2,-1,,,\r\n"
        "2026-03-01,06:00,2,1,,\r\n"
        "\r\n"
        "2026-03-01,06:00,2,1,Bream,,fine\r\n"
        "2026-03-01,06:00,2,1,\"Bream\"x,,\r\n"
        "2000-03-01,06:00,2,1,,,\r\n";
    const OutingCsv read = ParseOutingCsv(text);
    ASSERT_EQ(read.Outings.size(), 1u);
    EXPECT_EQ(read.Outings[0].Line, 8u);
    std::vector<std::string> described;
    for (const CsvProblem& problem : read.Problems) described.push_back(DescribeProblem(problem));
    ASSERT_EQ(described.size(), 7u);
    EXPECT_EQ(read.Problems[0].Field, "date");
    EXPECT_EQ(described[0], "line 2, date: no such day \"2026-02-30\"");
    EXPECT_EQ(read.Problems[1].Field, "start");
    EXPECT_EQ(read.Problems[2].Field, "hours");
    EXPECT_EQ(read.Problems[3].Field, "catch");
    EXPECT_EQ(described[1], "line 3, start must be HH:MM, not \"6:00\"");
    EXPECT_EQ(described[4], "line 6: has 6 fields, not 7");
    EXPECT_EQ(described[5], "line 9: text follows a closing quote");
    EXPECT_EQ(read.Problems[6].Line, 10u);
}

TEST(OutingCsv, RefusesAnotherHeaderAndAnUnclosedQuote) {
    // The message says the header may come with or without its three position columns.
    EXPECT_EQ(DescribeProblem(ParseOutingCsv("name,lat,lon\n").Problems.at(0)),
              "line 1: the first line must be the header "
              "date,start,hours,catch,species,location,notes,latitude,longitude,zone (the last three columns may be "
              "left out)");
    // Empty text has no header, so it gives a problem.
    EXPECT_FALSE(ParseOutingCsv("").Problems.empty());
    const OutingCsv unclosed = ParseOutingCsv(
        "date,start,hours,catch,species,location,notes\n"
        "2026-03-01,06:00,2,1,\"Bream,,\n2026-03-02,06:00,2,1,,,\n");
    EXPECT_TRUE(unclosed.Outings.empty());
    ASSERT_EQ(unclosed.Problems.size(), 1u);
    EXPECT_EQ(unclosed.Problems[0].Message, "a quoted field is not closed");
}

// Each record is refused on its own and reading goes on at the next line.
TEST(OutingCsv, HostileRecordsAreRefusedNamingTheirLine) {
    const std::string header = std::string(kOutingCsvHeaderWithoutPositions) + "\n";
    const std::string good = "2026-03-02,06:00,2,1,Bream,,\n";
    const std::string start = "2026-03-01,06:00,2,1,,,";
    // A line of exactly kMaxCsvLineBytes bytes before its newline passes the line limit and is
    // then refused for its long notes, while one byte more is refused as too long. A million
    // commas give a single problem. Control bytes, including the two-byte C1 character, are
    // refused in species, location and notes.
    const struct {
        std::string record;
        const char* described;
    } cases[] = {
        {start + ",extra\n", "line 2: has more than 7 fields"},
        {start + std::string(1000000, ',') + "\n", "line 2: has more than 7 fields"},
        {start + std::string(kMaxCsvLineBytes - start.size(), 'x') + "\n", "line 2, notes: must be at most 2000"},
        {start + std::string(kMaxCsvLineBytes - start.size() + 1, 'x') + "\n", "line 2: is longer than 64 KiB"},
        {start + "\"" + std::string(kMaxCsvLineBytes, 'x') + "\"\n", "line 2: is longer than 64 KiB"},
        // The limit is a line's: a quoted field may run over several long ones.
        {start + "\"" + std::string(60000, 'x') + "\n" + std::string(60000, 'x') + "\"\n",
         "line 2, notes: must be at most 2000"},
        {"2026-03-01,06:00,2,1,Bre\x01" "am,,\n", "line 2, species: must be one line"},
        {"2026-03-01,06:00,2,1,,Wharf\x1B[2J,\n", "line 2, location: must name a place on one line"},
        {"2026-03-01,06:00,2,1,,,\"bell\x07\"\n", "line 2, notes: must be at most 2000 bytes, without control"},
        {"2026-03-01,06:00,2,1,,,\"C1 \xC2\x9B\"\n", "line 2, notes: must be at most 2000 bytes, without control"},
    };
    // Each case is followed by a good record, which must still be read after the refusal.
    for (const auto& c : cases) {
        const OutingCsv read = ParseOutingCsv(header + c.record + good);
        ASSERT_EQ(read.Problems.size(), 1u) << c.described;
        // Only the start of the message is compared, because messages go on past these prefixes.
        EXPECT_TRUE(DescribeProblem(read.Problems[0]).starts_with(c.described)) << DescribeProblem(read.Problems[0]);
        ASSERT_EQ(read.Outings.size(), 1u) << c.described;
        EXPECT_EQ(read.Outings[0].Fields.Species, "Bream");
    }
}

// A tab stays as text in the unquoted species, and the CRLF inside the quoted notes is read back
// as LF.
TEST(OutingCsv, TabsAndLineBreaksInNotesAreText) {
    const OutingCsv read =
        ParseOutingCsv(std::string(kOutingCsvHeaderWithoutPositions) +
                       "\n2026-03-01,06:00,2,1,Bream\tred,,\"one\r\ntwo\tthree\"\n");
    ASSERT_TRUE(read.Problems.empty()) << DescribeProblem(read.Problems.front());
    EXPECT_EQ(read.Outings.at(0).Fields.Species, "Bream\tred");
    EXPECT_EQ(read.Outings.at(0).Fields.Notes, "one\ntwo\tthree");
}

// UTF-8 is read as UTF-8, and a file that is not UTF-8 is refused whole at
// its first bad line: never read as another encoding.
TEST(OutingCsv, AFileThatIsNotUtf8IsRefusedNamingItsFirstBadLine) {
    const std::string header = std::string(kOutingCsvHeaderWithoutPositions) + "\n";
    const OutingCsv utf8 = ParseOutingCsv(header + "2026-03-01,06:00,2,1,,Caf\xC3\xA9,\n");
    ASSERT_TRUE(utf8.Problems.empty());
    EXPECT_EQ(utf8.Outings.at(0).Location, "Caf\xC3\xA9");
    const struct {
        std::string text;
        std::size_t line;
    } cases[] = {
        {header + "2026-03-01,06:00,2,1,,Bod\xF8,\n", 2},                                      // Latin-1
        {header + "2026-03-01,06:00,2,1,,Caf\xC3\xA9,\n2026-03-02,06:00,2,1,,Caf\xC3,\n", 3},  // one bad byte
        {"date,start,hours,catch,species,location,notes\xFF\n", 1},
    };
    for (const auto& c : cases) {
        const OutingCsv read = ParseOutingCsv(c.text);
        EXPECT_TRUE(read.Outings.empty());
        ASSERT_EQ(read.Problems.size(), 1u);
        EXPECT_EQ(DescribeProblem(read.Problems[0]),
                  "line " + std::to_string(c.line) + ": not UTF-8 text (save the file as UTF-8 and try again)");
    }
}

TEST(OutingCsv, AnEmptyPlaceIsTheCurrentPlaceAndAnUnknownOneNoPlaceAtAll) {
    const OutingCsv read = ParseOutingCsv(
        "date,start,hours,catch,species,location,notes\n"
        "2026-03-01,06:00,2,1,,Secret rock,\n"
        "2026-03-02,06:00,2,1,,,\n"
        "2026-03-03,06:00,2,1,,Secret rock,\n");
    ASSERT_EQ(read.Outings.size(), 3u);
    const Site home{"Home", 10, 20};
    // The lookup finds no name. Both records naming Secret rock are dropped and the name is listed
    // once, so only the record with an empty location is kept, and it is placed at home.
    const PlacedOutings placed = PlaceOutings(
        read.Outings, [](std::string_view) { return std::optional<Site>(); }, home);
    // Never the current place's position under another name.
    EXPECT_EQ(placed.UnknownPlaces, std::vector<std::string>{"Secret rock"});
    ASSERT_EQ(placed.Outings.size(), 1u);
    EXPECT_EQ(placed.Outings[0].Place, home);
}

}  // namespace
}  // namespace corvane::journal
