/*
 * Tests the remembered-station store. FormatFoundStations writes each question with its answer (a
 * database index and a record), and ReadFoundStations reads the text back. RememberStation and
 * RememberedStation keep and look up answers in a file. Found builds a question from fixed numbers
 * and a name, so only the name and the answer vary between entries.
 */
#include "tide/FoundStations.h"

#include <gtest/gtest.h>

#include "tests/support/TestFolder.h"

namespace corvane::tide {
namespace {

namespace fs = std::filesystem;

FoundStation Found(std::string name, std::size_t database, int record) {
    return {{{2049, 77, 5000, 1797157502, 1}, {{2049, 1, 2087016, 1640687853, 0}, {2049, 2, 888539, 17, 9}},
             std::move(name)},
            {database, record}};
}

TEST(FoundStations, ReadsItsOwnLinesWhateverTheNameHolds) {
    // A name holding a non-ASCII byte, digits and a newline must survive the round trip.
    const std::vector<FoundStation> stations = {Found("Sydney, Australia", 1, 1310),
                                                Found("Mayag\xFC" "ez 2 \n line", 0, 0)};
    EXPECT_EQ(ReadFoundStations(FormatFoundStations(stations)), stations);
    const std::string line = FormatFoundStations({Found("Brest, France", 1, 3)});
    // Each damaged text makes the whole read empty rather than partial: empty text, half a line, a
    // non-number at the start, a database count above those listed, or a last field of "4g", "123"
    // or nothing.
    for (const std::string& junk :
         {std::string(""), line.substr(0, line.size() / 2), "x" + line.substr(line.find(' ')),
          std::string("1 2 3 4 5 9 ") + line.substr(line.find(" 2 2049") + 3),  // more databases than it holds
          line.substr(0, line.rfind(' ')) + " 4g\n", line.substr(0, line.rfind(' ')) + " 123\n",
          line.substr(0, line.rfind(' ')) + " \n"}) {
        EXPECT_TRUE(ReadFoundStations(junk).empty()) << junk;
    }
}

TEST(FoundStations, OneAnswerAQuestionTheMostRecentKept) {
    const fs::path folder = FreshTestFolder("corvane-found");
    const fs::path memory = folder / kFoundStationsFileName;
    EXPECT_FALSE(RememberedStation(memory, Found("Place 1", 0, 0).question));
    // Remembering kMostFoundStations + 2 places pushes out the oldest, so Place 1 is forgotten
    // while Place 2 is kept.
    for (int i = 0; i < static_cast<int>(kMostFoundStations) + 2; ++i) {
        RememberStation(memory, Found("Place " + std::to_string(i), 0, i));
    }
    RememberStation(memory, Found("Place 5", 1, 55));  // a new answer replaces the old
    EXPECT_FALSE(RememberedStation(memory, Found("Place 1", 0, 0).question));
    EXPECT_EQ(RememberedStation(memory, Found("Place 2", 0, 0).question), (StationAnswer{0, 2}));
    EXPECT_EQ(RememberedStation(memory, Found("Place 5", 0, 0).question), (StationAnswer{1, 55}));
    FoundStation otherProgram = Found("Place 2", 0, 0);
    otherProgram.question.program.modifiedNanoseconds = 2;
    // Changing only the program's modification time makes a different question, for which nothing
    // is remembered.
    EXPECT_FALSE(RememberedStation(memory, otherProgram.question));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace corvane::tide
