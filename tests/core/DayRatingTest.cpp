#include <gtest/gtest.h>

#include <vector>

#include "core/MonthPrediction.h"

#include <string>
#include <string_view>

using namespace corvane;

namespace {

struct Event {
    int month;  // the month on show, or the next one for the event after it
    char letter;
    int day, hour, minute;
};

const PhaseSettings kDefaults{"1223344", "4433221", "1223344", "4433221"};

struct Rated {
    std::string categories;  // a digit per day; a day without a category counts as 4
    std::string sources;     // the phase letter and setting day of each day, ".." for none
};

Rated RateWithSources(int year, int month, int days, const std::vector<Event>& events, const char* timing,
                      const PhaseSettings& settings = kDefaults, bool nextAvailable = true) {
    MonthPhaseList list;
    list.NextMonthAvailable = nextAvailable;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        const DateTime local{e.month < month ? year + 1 : year, e.month, e.day, e.hour, e.minute};
        const PhaseTiming phaseTiming = std::string_view(timing) == "Y" ? PhaseTiming::On : PhaseTiming::Off;
        list.Slots[i] = MonthPhase{{*PhaseOfLetter(e.letter), InstantOf(local)}, local, e.month != month,
                                    ShiftOfPhaseTime(local, phaseTiming)};
    }
    const DayRatings ratings = CreateMoonPhasePredictions(list, days, settings);
    Rated rated;
    for (int g = 1; g <= days; ++g) {
        const DayRating& rating = ratings[static_cast<std::size_t>(g)];
        rated.categories += static_cast<char>('0' + static_cast<int>(ShownCategory(rating)));
        rated.sources += rating.source ? std::string{LetterOf(rating.source->phase), static_cast<char>('0' + rating.source->day)}
                                       : "..";
    }
    for (int g = days + 1; g <= 31; ++g) EXPECT_EQ(ratings[static_cast<std::size_t>(g)], DayRating{}) << g;
    return rated;
}

std::string Rate(int year, int month, int days, const std::vector<Event>& events, const char* timing,
                 const PhaseSettings& settings = kDefaults, bool nextAvailable = true) {
    return RateWithSources(year, month, days, events, timing, settings, nextAvailable).categories;
}

}  // namespace

TEST(CreateMoonPhasePredictions, WindowsFillsGapsAndRuns) {
    // A phase on the last day fills only that day; the month opens with the
    // closing days of the New Moon before the First Quarter.
    EXPECT_EQ(Rate(2030, 4, 30, {{4, 'F', 8, 10, 0}, {4, 'M', 15, 10, 0}, {4, 'L', 23, 10, 0}, {4, 'N', 30, 10, 0},
                                 {5, 'F', 7, 10, 0}},
                   "N"),
              "1223344"
              "4433221"
              "1223344"
              "4"
              "4433221"
              "1");

    // Six days apart: the Full Moon window overwrites the First Quarter's
    // seventh day; eight days apart: the day between takes the poorer neighbour.
    const PhaseSettings custom{"3223344", "4433221", "1223344", "4444441"};
    EXPECT_EQ(Rate(2030, 5, 31, {{5, 'F', 8, 10, 0}, {5, 'M', 14, 10, 0}, {5, 'L', 22, 10, 0}, {5, 'N', 29, 10, 0},
                                 {6, 'F', 6, 10, 0}},
                   "N", custom),
              "1223344"
              "444444"
              "3223344"
              "4"
              "4433221"
              "122");
    EXPECT_EQ(Rate(2030, 5, 31, {{5, 'F', 6, 10, 0}, {5, 'M', 14, 10, 0}, {5, 'L', 22, 10, 0}, {5, 'N', 29, 10, 0},
                                 {6, 'F', 6, 10, 0}},
                   "N", custom),
              "23344"
              "4444441"
              "3"
              "3223344"
              "4"
              "4433221"
              "122");

    // Nothing after the month: the days after the last window continue its last digit.
    EXPECT_EQ(Rate(2100, 12, 31, {{12, 'N', 1, 13, 0}, {12, 'F', 8, 12, 9}, {12, 'M', 16, 17, 0}, {12, 'L', 20, 8, 46}},
                   "N", kDefaults, false),
              "1223344"
              "4433221"
              "1"
              "1223"
              "4433221"
              "11111");
}

TEST(CreateMoonPhasePredictions, PhaseTimingMovesWindows) {
    // Off: each window starts on its phase day. On, with every phase after noon,
    // each window starts a day later.
    const std::vector<Event> afternoon{
        {3, 'F', 7, 13, 0}, {3, 'M', 15, 13, 0}, {3, 'L', 23, 13, 0}, {3, 'N', 29, 13, 0}, {4, 'F', 5, 13, 0}};
    EXPECT_EQ(Rate(2006, 3, 31, afternoon, "N"), "2233444433221112233444443322122");
    EXPECT_EQ(Rate(2006, 3, 31, afternoon, "Y"), "1223344443322111223344444332212");

    // A phase on day 1 before noon is dropped; the days before the next window
    // come from its own setting, from two days before that window.
    EXPECT_EQ(Rate(2030, 3, 31, {{3, 'N', 1, 8, 0}, {3, 'F', 8, 14, 0}, {3, 'M', 16, 14, 0}, {3, 'L', 23, 14, 0},
                                 {3, 'N', 30, 14, 0}},
                   "Y"),
              "1223344"
              "4"
              "4433221"
              "1"
              "1223344"
              "4433221"
              "1");

    // A phase on the last day after noon is dropped; the phase after it fills
    // the month's end only when at least four days remain.
    const PhaseSettings settings{"1223344", "4433221", "1222222", "3333333"};
    EXPECT_EQ(Rate(2030, 4, 30, {{4, 'M', 8, 12, 0}, {4, 'L', 15, 12, 0}, {4, 'N', 22, 8, 0}, {4, 'F', 30, 14, 0},
                                 {5, 'M', 7, 12, 0}},
                   "Y", settings),
              "3333333"
              "1223344"
              "443322"
              "1222222"
              "222");
    EXPECT_EQ(Rate(2030, 4, 30, {{4, 'M', 8, 12, 0}, {4, 'L', 15, 12, 0}, {4, 'N', 18, 8, 0}, {4, 'F', 30, 14, 0},
                                 {5, 'M', 7, 12, 0}},
                   "Y", settings),
              "3333333"
              "1223344"
              "44"
              "1222222"
              "2"
              "122334");

    // The next window lies a day further away than the phase days: the last
    // two days of this window move a day later, the day between is a gap.
    EXPECT_EQ(Rate(2030, 5, 31, {{5, 'F', 3, 12, 0}, {5, 'M', 10, 14, 0}, {5, 'L', 18, 12, 0}, {5, 'N', 25, 12, 0},
                                 {6, 'F', 2, 12, 0}},
                   "Y"),
              "44"
              "44332"
              "2"
              "21"
              "1223344"
              "4433221"
              "1223344");
}

TEST(CreateMoonPhasePredictions, FillsAtTheirEdges) {
    // Exactly four days after the last window, past a dropped phase: the next
    // phase's opening days still fill the month's end from the second day on.
    const PhaseSettings settings{"1223344", "4433221", "1222222", "3333333"};
    EXPECT_EQ(Rate(2030, 4, 30, {{4, 'M', 8, 12, 0}, {4, 'L', 15, 12, 0}, {4, 'N', 21, 8, 0}, {4, 'F', 30, 14, 0},
                                 {5, 'M', 7, 12, 0}},
                   "Y", settings)
                  .substr(26),
              "2122");
    // Nine days before the first window: the setting read backwards starts
    // again at its last digit after seven days.
    const PhaseSettings backwards{"1223344", "4433221", "3211111", "4433221"};
    EXPECT_EQ(Rate(2030, 4, 30, {{4, 'F', 10, 10, 0}, {4, 'M', 17, 10, 0}, {4, 'L', 24, 10, 0}, {5, 'N', 1, 10, 0}},
                   "N", backwards)
                  .substr(0, 9),
              "113211111");
}

TEST(CreateMoonPhasePredictions, OnlyDigitsOneToFourGiveMarks) {
    const PhaseSettings settings{"1111111", "4433221", "x223344", "4433221"};
    const std::string rated = Rate(2006, 3, 31,
                                   {{3, 'F', 7, 6, 16}, {3, 'M', 15, 9, 35}, {3, 'L', 23, 5, 10}, {3, 'N', 29, 20, 15},
                                    {4, 'F', 5, 22, 1}},
                                   "N", settings);
    EXPECT_EQ(rated.substr(14, 7), "1111111");
    EXPECT_EQ(rated[28], '4');  // "x" on the New Moon day
}

TEST(CreateMoonPhasePredictions, EachDayKnowsTheSettingDayThatRatedIt) {
    struct Case {
        const char* what;
        int year, month, days;
        std::vector<Event> events;
        const char* timing;
        PhaseSettings settings;
        const char* categories;
        const char* sources;
    };
    const std::vector<Event> march2006{
        {3, 'F', 7, 6, 16}, {3, 'M', 15, 9, 35}, {3, 'L', 23, 5, 10}, {3, 'N', 29, 20, 15}, {4, 'F', 5, 22, 1}};
    const std::vector<Case> cases{
        // Days 1..6 read the New Moon's closing days backwards; day 14 lies
        // between two days of different phases, so no single day rated it.
        {"windows, gaps and the days before", 2006, 3, 31, march2006, "N", kDefaults,
         "2233444433221112233444443322122",
         "N2N3N4N5N6N7F1F2F3F4F5F6F7..M1M2M3M4M5M6M7..L1L2L3L4L5L6N1N2N3"},
        // A setting shorter than seven digits rates its missing days without a
        // category, yet they still belong to its days; a gap beside one takes
        // its other neighbour's category.
        {"a short setting", 2006, 3, 31, march2006, "N", {"12", "4433221", "1223344", "4433221"},
         "2233444433221112444444443322122",
         "N2N3N4N5N6N7F1F2F3F4F5F6F7..M1M2M3M4M5M6M7..L1L2L3L4L5L6N1N2N3"},
        // Stretched windows: the day left between them takes the poorer
        // neighbour of another phase.
        {"phase timing", 2030, 5, 31,
         {{5, 'F', 3, 12, 0}, {5, 'M', 10, 14, 0}, {5, 'L', 18, 12, 0}, {5, 'N', 25, 12, 0}, {6, 'F', 2, 12, 0}},
         "Y", kDefaults, "4444332221122334444332211223344",
         "N6N7F1F2F3F4F5..F6F7M1M2M3M4M5M6M7L1L2L3L4L5L6L7N1N2N3N4N5N6N7"},
    };
    for (const Case& c : cases) {
        const Rated rated = RateWithSources(c.year, c.month, c.days, c.events, c.timing, c.settings);
        EXPECT_EQ(rated.categories, c.categories) << c.what;
        EXPECT_EQ(rated.sources, c.sources) << c.what;
    }
}
