/*
 * Checks CalendarModel, which holds the shown month and the picked day and keeps a prediction of
 * the month from the settings. Predicted builds the same prediction straight from PredictMonth and
 * the current settings values, so the model's stored result can be compared with a fresh one. The
 * model is built on a fixed-zone store and a scripted desktop whose clock the tests set. A change
 * of settings is visible in the prediction at once, but predictionChanged is posted, so the tests
 * flush posted events with NextTurn before they count signals.
 */
#include "ui/CalendarModel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

#include "tests/ui/FixedZoneStore.h"
#include "tests/ui/ScriptedDesktop.h"

namespace corvane::ui {
namespace {

// Sydney on a fixed +10:00, on 15 March 2006 at noon.
class CalendarModelTest : public ::testing::Test {
protected:
    // Computed apart from the model from the current settings values, so equality shows that the
    // model predicted again from the latest settings.
    MonthPrediction Predicted(int year, int month) const {
        return PredictMonth(calendar->Table(), InitializePhaseGradientArray(),
                            CalendarMonthRequest(settings.Values(), year, month));
    }
    // The model tells of a change of settings on the next turn of the event loop.
    void NextTurn() const { QCoreApplication::sendPostedEvents(calendar.get()); }

    MemorySettingsStore store = FixedZoneStore();
    SettingsModel settings{store};
    testing::ScriptedDesktop desktop;
    // Declared last, so the store, settings and desktop it refers to are built before it and
    // destroyed after it.
    std::unique_ptr<CalendarModel> calendar = std::make_unique<CalendarModel>(settings, desktop);
};

TEST_F(CalendarModelTest, AChangeOfSettingsPredictsTheMonthAgainAndTellsOnce) {
    calendar->ShowMonth(2006, 3);
    const MonthPrediction before = calendar->Prediction();
    QSignalSpy told(calendar.get(), &CalendarModel::predictionChanged);
    QSignalSpy monthChanged(calendar.get(), &CalendarModel::monthChanged);

    // One window's OK often makes several changes in one go.
    settings.Change([](UserSettings& s) { s.Phases.Full = "4444444"; });
    settings.Change([](UserSettings& s) { s.Phases.New = "1111111"; });
    // Two Changes and an Apply in the same turn must be folded into a single predictionChanged.
    settings.Apply([](UserSettings& s) { s.PhaseTiming = PhaseTiming::On; });
    EXPECT_EQ(calendar->Prediction().Ratings, Predicted(2006, 3).Ratings) << "read at once, the month is new";
    EXPECT_NE(calendar->Prediction().Ratings, before.Ratings);
    EXPECT_EQ(told.count(), 0) << "told on the next turn of the event loop";
    NextTurn();
    EXPECT_EQ(told.count(), 1);
    // Only the prediction changed; the shown month stayed March 2006, so monthChanged stays
    // silent.
    EXPECT_EQ(monthChanged.count(), 0);

    settings.RevertToStored();
    NextTurn();
    EXPECT_EQ(told.count(), 2) << "each turn with changes is told";
    EXPECT_EQ(calendar->Prediction().Ratings, Predicted(2006, 3).Ratings);

    // A window opening puts the stored values back in force: nothing changed.
    settings.RevertToStored();
    NextTurn();
    // This revert finds the values already in force, so no signal is posted and the count stays at
    // 2.
    EXPECT_EQ(told.count(), 2);
}

TEST_F(CalendarModelTest, TheMonthAndTheDayAreNumbersThatAnotherMonthKeeps) {
    // Before any ShowMonth there is no month, and the prediction is empty with zero days.
    EXPECT_FALSE(calendar->HasMonth());
    EXPECT_EQ(calendar->Prediction().DaysInMonth, 0);
    QSignalSpy monthChanged(calendar.get(), &CalendarModel::monthChanged);

    calendar->ShowMonth(2006, 3);
    calendar->ShowMonth(2006, 3);
    EXPECT_EQ(monthChanged.count(), 1) << "the same month again changes nothing";
    EXPECT_EQ(calendar->Year(), 2006);
    EXPECT_EQ(calendar->Month(), 3);
    EXPECT_EQ(calendar->Prediction().Ratings, Predicted(2006, 3).Ratings);

    calendar->SelectDay(20);
    EXPECT_EQ(calendar->SelectedDate(), (LocalDate{2006, 3, 20}));
    // The expected age for day 20 comes from MoonAgeOfDay on the independently computed
    // prediction.
    EXPECT_EQ(calendar->SelectedMoonAge(), MoonAgeOfDay(Predicted(2006, 3), 20));

    calendar->ShowMonth(2006, 2);
    EXPECT_EQ(monthChanged.count(), 2);
    EXPECT_EQ(calendar->Prediction().DaysInMonth, 28);
    EXPECT_EQ(calendar->SelectedDate(), (LocalDate{2006, 3, 20})) << "the pick stays with its own month";
    // February 2006 has 28 days, so 0, 29 and 31 are not days of it; each is refused and the March
    // pick is kept.
    for (const int missing : {0, 29, 31}) {
        calendar->SelectDay(missing);
        EXPECT_EQ(calendar->SelectedDate(), (LocalDate{2006, 3, 20})) << missing;
    }
    calendar->SelectDay(28);
    EXPECT_EQ(calendar->SelectedDate(), (LocalDate{2006, 2, 28}));
}

TEST_F(CalendarModelTest, TheYearStaysWithinTheSupportedYears) {
    // 2000 and 2101 lie outside 2001 to 2100, so each clamps to the nearer end, and the
    // prediction's own year follows the clamped value.
    const struct {
        int asked, shown;
    } cases[] = {{2000, 2001}, {2001, 2001}, {2100, 2100}, {2101, 2100}};
    for (const auto& c : cases) {
        calendar->ShowMonth(c.asked, 6);
        EXPECT_EQ(calendar->Year(), c.shown) << c.asked;
        EXPECT_EQ(calendar->Prediction().Year, c.shown) << c.asked;
    }
}

TEST_F(CalendarModelTest, TheDayOnShowIsTodayAtThePlaceUntilADayIsPicked) {
    // 23:30 on the computer's clock at +10:00 is already the next day at +11:00.
    desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), QTime(23, 30));
    // A zone of 660 minutes is 60 minutes ahead of the store's 600, so 23:30 becomes 00:30 on 16
    // March, and DayOffset reports that same offset.
    settings.Change([](UserSettings& s) { s.Place.Zone = FixedZone({660, false}); });
    EXPECT_EQ(calendar->DayOnShow(), (LocalDate{2006, 3, 16}));
    EXPECT_EQ(calendar->DayOffset(), (UtcOffset{660, false}));

    calendar->ShowMonth(2006, 3);
    calendar->SelectDay(20);
    // With day 20 picked, the day on show is the picked day rather than today, worked out at
    // 06:30; its moon age must equal the selected day's.
    calendar->ComputeDayOnShow(solunar::ClockTime{6, 30, 0});
    EXPECT_EQ(calendar->ComputedDay().Date, (LocalDate{2006, 3, 20}));
    EXPECT_EQ(calendar->ComputedDay().MoonAgeDays, calendar->SelectedMoonAge());
    EXPECT_EQ(calendar->ComputedDay().Positions.Time.Hour, 6);
    EXPECT_EQ(calendar->ShownDay().Day.Date, (LocalDate{2006, 3, 20}));

    // Only the positions' time moves to 07:00; the computed day and its date stay as they were.
    calendar->MovePositionsTo(solunar::ClockTime{7, 0, 0});
    EXPECT_EQ(calendar->ComputedDay().Positions.Time.Hour, 7);
    EXPECT_EQ(calendar->ComputedDay().Date, (LocalDate{2006, 3, 20})) << "the day's events stay";
}

}  // namespace
}  // namespace corvane::ui
