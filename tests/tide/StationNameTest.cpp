/*
 * Tests the station-name helpers. Command-line arguments are brought to Latin-1, and names are
 * case-folded and reduced to loose keys for comparison. A searched place is graded against a
 * station's name and locality, and names are made fit to print.
 */
#include "tide/StationName.h"

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

TEST(StationName, ArgumentsBecomeLatin1) {
    EXPECT_EQ(Latin1FromArgument("Mayag\xC3\xBC" "ez"), "Mayag\xFC" "ez");  // UTF-8 in
    EXPECT_EQ(Latin1FromArgument("Mayag\xFC" "ez"), "Mayag\xFC" "ez");      // already Latin-1
    EXPECT_EQ(Latin1FromArgument("Pier 22\xC2\xBD"), "Pier 22\xBD");
    EXPECT_EQ(Latin1FromArgument("Tokyo \xE6\x9D\xB1"), "Tokyo ?");          // beyond Latin-1
    EXPECT_EQ(Latin1FromArgument("plain"), "plain");
}

TEST(StationName, FoldingAndLooseKeys) {
    EXPECT_EQ(FoldCase("BOSTON, Harbor \xC9"), "boston, harbor \xE9");
    EXPECT_EQ(FoldCase("\xD7"), "\xD7");  // the multiplication sign has no case
    // LooseKey folds case and drops spaces and punctuation, so the doubled space, parentheses and
    // full stop all vanish.
    EXPECT_EQ(LooseKey("Boston,  Boston Harbor (Mass.)"), "bostonbostonharbormass");
    // A name of only punctuation and spaces gives an empty key.
    EXPECT_EQ(LooseKey(" ;,\"' "), "");
}

TEST(StationName, PlacesMatchOwnNamesBeforeBeginningsBeforeLocalities) {
    const struct {
        const char* place;
        const char* name;
        const char* locality;
        std::optional<PlaceMatch> match;
    } cases[] = {
        {"naze", "Naze (Amami), Kagoshima, Japan", "Amami", PlaceMatch::OwnName},  // qualifiers added
        {"naze", "Naze, Japan", "Amami", PlaceMatch::OwnName},
        {"naze", "Amami, Japan", "Naze", PlaceMatch::Locality},  // a neighbour placed in Naze
        {"sydney", "Sydney Fort Denison, Australia", "Kirribilli", PlaceMatch::NameBeginning},
        {"esashiko (esashi)", "Esashiko (Esashi) 2, Hokkaido, Japan", "", PlaceMatch::NameBeginning},
        {"syd", "Sydney Fort Denison, Australia", "", std::nullopt},  // whole words only
        {"bar", "Foo (Bar), Testland", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Ranking is own name, then name beginning, then locality. A name that qualifies the place
        // in parentheses still counts as its own. A place matching only part of a word, or a
        // bracketed word after the first one, does not match.
        EXPECT_EQ(MatchPlace(c.place, c.name, c.locality), c.match) << c.place << " / " << c.name;
    }
}

TEST(StationName, PrintableRemovesLineBreaksAndCutsLongNames) {
    // CR, LF and tab each become one space.
    EXPECT_EQ(Printable("a\r\nb\tc"), "a  b c");
    const std::string longName(300, 'x');
    // 300 characters are cut to the first 120, followed by three dots.
    EXPECT_EQ(Printable(longName), std::string(120, 'x') + "...");
}

}  // namespace
}  // namespace corvane::tide
