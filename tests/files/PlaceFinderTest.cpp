/*
 * Tests name folding and place search over a pair of lists, towns first and stations second.
 * FindPlace folds the typed text and matches it against whole names and against each name's own
 * part before the first comma. It returns one found place with its zone and nearest tide station,
 * or several candidates, or, when nothing matches, the closest names from both lists.
 */
#include <gtest/gtest.h>

#include "files/PlaceFinder.h"

using namespace corvane::files;

namespace {

PlaceEntry Entry(const char* name, double latitude, double longitude, const char* zoneName, PlaceKind kind) {
    return {name, static_cast<float>(latitude), static_cast<float>(longitude), "0", zoneName, kind};
}

// Two towns share the own part Brest, and one station's name also begins with the whole name of
// one of those towns.
const PlaceLists kLists{
    {
        Entry("Seattle, Washington, USA", 47.6062, -122.3321, "America/Los_Angeles", PlaceKind::Town),
        Entry("Brest, Belarus", 52.0976, 23.6878, "Europe/Minsk", PlaceKind::Town),
        Entry("Brest, France", 48.4, -4.4833, "Europe/Paris", PlaceKind::Town),
        Entry("St. John's, Newfoundland, Canada", 47.5615, -52.7126, "America/St_Johns", PlaceKind::Town),
    },
    {
        Entry("Seattle, Puget Sound, Washington", 47.6026, -122.3393, "", PlaceKind::TideStation),
        Entry("Bod\xc3\xb8, Norway", 67.2883, 14.3933, "Europe/Oslo", PlaceKind::TideStation),
        Entry("Cura\xc3\xa7""ao, Netherlands Antilles", 12.1, -68.9333, "America/Curacao", PlaceKind::TideStation),
        Entry("Brest, France (tide)", 48.3829, -4.495, "Europe/Paris", PlaceKind::TideStation),
    },
};

// An empty candidates vector means the case does not check candidates at all.
struct Typed {
    const char* typed;
    const char* found;  // nullptr: several or none
    std::vector<std::string> candidates;
};

}  // namespace

// Folding lowercases, drops accents and punctuation, removes an apostrophe without leaving a gap,
// and collapses and trims blanks. Text of another script passes through as it is, and an
// incomplete byte sequence folds to nothing.
TEST(PlaceFinder, FoldsCaseAccentsPunctuationAndBlanks) {
    EXPECT_EQ(FoldedName("  St. John's,   Newfoundland "), "st johns newfoundland");
    EXPECT_EQ(FoldedName("Bod\xc3\xb8"), "bodo");
    EXPECT_EQ(FoldedName("Cura\xc3\xa7""ao \xc3\x85lesund Stra\xc3\x9f""e \xc5\x81\xc3\xb3""d\xc5\xba"),
              "curacao alesund strasse lodz");
    EXPECT_EQ(FoldedName("\xe6\x9d\xb1\xe4\xba\xac"), "\xe6\x9d\xb1\xe4\xba\xac");  // another script stays
    EXPECT_EQ(FoldedName("\xc3"), "");                                          // half a character
}

TEST(PlaceFinder, FindsAPlaceAsPeopleTypeIt) {
    const std::vector<Typed> cases{
        {"seattle, washington, usa", "Seattle, Washington, USA", {}},  // exact, letter case aside
        {"Seattle, Puget Sound, Washington", "Seattle, Puget Sound, Washington", {}},
        {"brest france", "Brest, France", {}},  // the whole name, punctuation aside
        {"Bodo", "Bod\xc3\xb8, Norway", {}},    // the own part, accents aside
        {"Bod\xc3\xb8, Norway", "Bod\xc3\xb8, Norway", {}},
        {"CURACAO", "Cura\xc3\xa7""ao, Netherlands Antilles", {}},
        {"st johns", "St. John's, Newfoundland, Canada", {}},  // the apostrophe joins
        {"St John\xe2\x80\x99s", "St. John's, Newfoundland, Canada", {}},
        {"st john s", nullptr, {}},
        // A town and a station of one name: the town, which brings the station.
        {"seattle", "Seattle, Washington, USA", {}},
        // Several towns by their own part, in list order; the station of one
        // of them is no further choice.
        {"Brest", nullptr, {"Brest, Belarus", "Brest, France"}},
    };
    for (const Typed& c : cases) {
        const PlaceSearch search = FindPlace(c.typed, kLists);
        if (c.found) {
            ASSERT_TRUE(search.found) << c.typed;
            EXPECT_EQ(search.found->place.name, c.found) << c.typed;
        } else {
            EXPECT_FALSE(search.found) << c.typed;
        }
        // Candidates are compared only when a case lists them, and then the several flag must also
        // be set.
        if (!c.candidates.empty()) {
            EXPECT_TRUE(search.several) << c.typed;
            EXPECT_EQ(search.candidates, c.candidates) << c.typed;
        }
    }
    // A town found by name brings its zone and nearest tide station.
    const PlaceSearch seattle = FindPlace("seattle washington usa", kLists);
    ASSERT_TRUE(seattle.found);
    EXPECT_EQ(seattle.found->zoneName, "America/Los_Angeles");
    ASSERT_TRUE(seattle.found->tides);
    EXPECT_EQ(seattle.found->tides->station.name, "Seattle, Puget Sound, Washington");
}

// A near miss sets neither found nor several and gives only candidates, ranked closest first and
// drawn from towns and stations alike. Empty or punctuation-only text finds nothing.
TEST(PlaceFinder, NoneFoundGivesTheClosestNamesOfBothLists) {
    const PlaceSearch search = FindPlace("Seatle", kLists);
    EXPECT_FALSE(search.found);
    EXPECT_FALSE(search.several);
    ASSERT_FALSE(search.candidates.empty());
    EXPECT_EQ(search.candidates.front(), "Seattle, Washington, USA");
    EXPECT_NE(std::find(search.candidates.begin(), search.candidates.end(), "Seattle, Puget Sound, Washington"),
              search.candidates.end());
    EXPECT_FALSE(FindPlace("", kLists).found);
    EXPECT_FALSE(FindPlace(" , ", kLists).several);
}
