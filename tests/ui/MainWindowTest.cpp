/*
 * Exercises MainWindow: the month grid and phase strip it draws, month and year navigation by
 * scroll bars and keys, the status bar panels and hints, category colours, install offers, window
 * position and display modes, and the About window. The fixture writes settings first, then Start
 * builds a SettingsModel over that store and a window over it; StartAndDraw also waits out the
 * deferred redraw so Prediction() and the grid hold the month on show. The scripted desktop
 * supplies the current time, answers to questions, colour dialog results, and records messages,
 * opened pages and started programs. Tests that set no date draw March 2006 with the 15th as
 * today, as their checks show.
 */
#include "format/PhaseTexts.h"
#include "tests/ui/FixedZoneStore.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/AboutWindow.h"
#include "ui/CalendarGrid.h"
#include "ui/CategoryPanel.h"
#include "ui/DownloadPages.h"
#include "ui/InstallOffers.h"
#include "ui/MonthNavigation.h"
#include "ui/PhaseStrip.h"

namespace corvane::ui {
namespace {

using testing::ScriptedDesktop;
using Answer = Desktop::Answer;
namespace keys = settings;

// Longer than the deferred redraw and the scroll timer, so that the redraw they start is done.
constexpr int kRedrawWaitMs = 400;

// Shared fixture: one store, one scripted desktop and, after Start, one model and window that
// later Starts replace.
class MainWindowTest : public ::testing::Test {
protected:
    // Turns off the tide reminder so no offer message appears; the offer tests use stores of their
    // own.
    void SetUp() override {
        // Most cases are not about the install offer.
        keys::Write(store, keys::kRemindWxtide, "N");
    }

    // The model is made here rather than in SetUp so that keys a test writes first are read at
    // start; calling Start again builds a new model and window from the same store.
    MainWindow& Start(MainWindowEnvironment environment = {}) {
        settings = std::make_unique<SettingsModel>(store);
        window = std::make_unique<MainWindow>(*settings, desktop, std::move(environment));
        window->show();
        return *window;
    }
    // Waits for the deferred redraw and scroll timer so the month is drawn before the test checks
    // it.
    MainWindow& StartAndDraw(MainWindowEnvironment environment = {}) {
        Start(std::move(environment));
        QTest::qWait(kRedrawWaitMs);
        return *window;
    }

    // Widgets are found by object name and dereferenced, so a wrong name crashes rather than
    // fails.
    CalendarGrid& Calendar() { return *window->findChild<CalendarGrid*>(QStringLiteral("DayofMonth")); }
    PhaseStrip& Strip() { return *window->findChild<PhaseStrip*>(QStringLiteral("MoonPhaseDay")); }
    QScrollBar& MonthScroll() { return *window->findChild<QScrollBar*>(QStringLiteral("MonthScroll")); }
    QScrollBar& YearScroll() { return *window->findChild<QScrollBar*>(QStringLiteral("YearScroll")); }
    QString Text(const char* label) {
        return window->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    // Moves the scroll bar as the user would and waits for the redraw.
    void Scroll(QScrollBar& bar, int value) {
        bar.setValue(value);
        QTest::qWait(kRedrawWaitMs);
    }
    // Day 1 sits at cell FirstWeekday: in March 2006 the 1st is cell 4, so the 15th is 4 + 15 - 1
    // = 18.
    int CellOfDay(int day) const {
        return window->Prediction().FirstWeekday + day - 1;
    }

    // Starts from the settings FixedZoneStore gives; tests checking the zone panel expect
    // gmt+10:00 from it.
    MemorySettingsStore store = FixedZoneStore();
    std::unique_ptr<SettingsModel> settings;  // made at the start, after what a test stores first
    ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, FirstRunShowsTheDefaultsAndDrawsTheCurrentMonth) {
    // A store of its own with nothing in it, so the reminder keys are unset and the tide offer
    // appears.
    MemorySettingsStore empty;
    SettingsModel emptySettings(empty);
    ScriptedDesktop answers;  // declines both offers by Cancel
    MainWindow mainWindow(emptySettings, answers, {});
    mainWindow.show();

    EXPECT_EQ(mainWindow.windowTitle(), "Corvane - Fishing");
    EXPECT_EQ(mainWindow.StatusText(1), "Welcome!");
    EXPECT_EQ(mainWindow.StatusText(2), "Sydney, Australia");
    // "<X>" marks moon phase timing off and "S" the southern hemisphere, as the toggle tests show.
    EXPECT_EQ(mainWindow.StatusText(3), "<X>");
    EXPECT_EQ(mainWindow.StatusText(4), "S");
    // Sydney's clocks in the month on show: standard or summer time.
    EXPECT_TRUE(mainWindow.StatusText(5) == "gmt+10:00" || mainWindow.StatusText(5) == "gmt+11:00")
        << mainWindow.StatusText(5).toStdString();
    // Panel 6, the weather panel, stays hidden with no weather program given.
    EXPECT_FALSE(mainWindow.IsStatusPanelVisible(6));
    // First run stores the compact width, the same value DisplayCompact stores.
    EXPECT_EQ(keys::Read(empty, keys::kVantorWidth), "4590");
    // Right after show nothing has been predicted yet; the month comes with the deferred redraw.
    EXPECT_EQ(mainWindow.Prediction().DaysInMonth, 0) << "drawn before the deferred redraw";

    QTest::qWait(kRedrawWaitMs);
    // Once drawn, panel 2 holds the short name in place of the full place name.
    EXPECT_EQ(mainWindow.StatusText(2), "Sydney");
    EXPECT_EQ(mainWindow.Prediction().Year, 2006);
    EXPECT_EQ(mainWindow.Prediction().Month, 3);
    EXPECT_EQ(mainWindow.MonthDays(), 31);
    EXPECT_EQ(mainWindow.Calendar().Year(), 2006);
    auto* calendar = mainWindow.findChild<CalendarGrid*>(QStringLiteral("DayofMonth"));
    // 1 March 2006 was a Wednesday.
    EXPECT_EQ(calendar->Cell(3).caption, "");
    // Cell 4 is the 1st and cell 34 the 31st, since 4 + 31 - 1 = 34; cells either side stay empty.
    EXPECT_EQ(calendar->Cell(4).caption, "1");
    EXPECT_EQ(calendar->Cell(34).caption, "31");
    EXPECT_EQ(calendar->Cell(35).caption, "");
    // Cell 18 is the 15th, today: emphasised as today and sunken as the selected day number.
    EXPECT_TRUE(calendar->Cell(18).emphasised);
    EXPECT_TRUE(calendar->Cell(18).sunken);
    EXPECT_FALSE(calendar->Cell(17).emphasised);
    // Only the tide program is offered; the weather program never is.
    EXPECT_EQ(answers.messages, QStringList{"WXTIDE32 is not installed, would you like to download?"})
        << "no weather program is ever offered";
    EXPECT_EQ(keys::Read(empty, keys::kRemindWxtide), "N");
}

// The size the window is shown at is the one it keeps: a later change would
// resize it on screen and draw it twice before it settles.
TEST_F(MainWindowTest, TheWindowIsShownAtItsSettledSize) {
    const MainWindow& shown = Start();
    // Taken straight after show, before the deferred redraw, so any resize in the redraw would
    // show as a difference.
    const QSize atShow = shown.size();
    QTest::qWait(kRedrawWaitMs);
    EXPECT_EQ(shown.size(), atShow);
    EXPECT_GT(shown.Prediction().DaysInMonth, 0);
}

// On a dark desktop palette the month's name still stands out from the
// window's background (the theme's), and on a dark background chosen by the user.
TEST_F(MainWindowTest, TheMonthNameReadsOnADarkPalette) {
    // The application palette is global, so it is saved here and restored at the end.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    // Contrast is the difference in lightness, on a 0 to 1 scale, between the month label's text
    // and the central widget's background.
    const auto contrast = [this] {
        const QLabel* month = window->findChild<QLabel*>(QStringLiteral("MonthDesc"));
        const QWidget* background = window->centralWidget();
        return std::abs(month->palette().color(QPalette::WindowText).lightnessF() -
                        background->palette().color(QPalette::Window).lightnessF());
    };
    StartAndDraw();
    EXPECT_GT(contrast(), 0.5);
    // The colour dialog is scripted to return a dark colour for the display background.
    desktop.colorChoices = {QColor(0x10, 0x18, 0x30)};
    window->findChild<QAction*>(QStringLiteral("DisplayColor"))->trigger();
    EXPECT_GT(contrast(), 0.5);
    QApplication::setPalette(before);
}

// A hand-edited value that cannot be used draws as the default would, and the
// status bar says which key once, in place of the welcome.
TEST_F(MainWindowTest, UnusableStoredSettingsFallBackAndTheStatusBarSaysWhich) {
    // Both reminders are turned off so that only the reset hint reaches panel 1.
    const auto startWith = [](MemorySettingsStore& stored, std::unique_ptr<SettingsModel>& model,
                              ScriptedDesktop& answers) {
        keys::Write(stored, keys::kRemindWeather, "N");
        keys::Write(stored, keys::kRemindWxtide, "N");
        model = std::make_unique<SettingsModel>(stored);
        auto mainWindow = std::make_unique<MainWindow>(*model, answers, MainWindowEnvironment{});
        mainWindow->show();
        return mainWindow;
    };
    MemorySettingsStore plain = FixedZoneStore();
    std::unique_ptr<SettingsModel> plainSettings;
    ScriptedDesktop plainAnswers;
    // A window over untouched settings serves as the reference each bad value must match.
    const auto reference = startWith(plain, plainSettings, plainAnswers);
    QTest::qWait(kRedrawWaitMs);

    // Each case stores one unusable value: out of range, not a number, or a category type with a
    // control character in it.
    const struct {
        keys::Key key;
        const char* stored;
    } cases[] = {
        {keys::kTimeZoneHrs, "999"}, {keys::kLatitude, "95"},  {keys::kLongitude, "400"},
        {keys::kLatitude, "abc"},    {keys::kFullSetting, "abc"}, {keys::kCategoryType, "Fish\x1b[2Jing"},
    };
    for (const auto& c : cases) {
        MemorySettingsStore stored = FixedZoneStore();
        std::unique_ptr<SettingsModel> storedSettings;
        ScriptedDesktop answers;
        keys::Write(stored, c.key, c.stored);
        const auto mainWindow = startWith(stored, storedSettings, answers);
        QTest::qWait(kRedrawWaitMs);
        // The expected hint names the key by its own text: "Reset: " followed by the key.
        const QString where = QString::fromLatin1(c.key.key.data(), static_cast<int>(c.key.key.size()));
        EXPECT_EQ(mainWindow->StatusText(1), "Reset: " + where)
            << mainWindow->StatusText(1).toStdString();
        // The zone panel keeps the stored zone's +10:00 even when another key was reset.
        EXPECT_EQ(mainWindow->StatusText(5), "gmt+10:00");
        EXPECT_EQ(mainWindow->windowTitle(), "Corvane - Fishing");
        // The window keeps the reference width even though the hint is longer than the welcome.
        EXPECT_EQ(mainWindow->width(), reference->width()) << "a long hint must not widen the window";
        EXPECT_EQ(storedSettings->Values().Place.Latitude, plainSettings->Values().Place.Latitude) << c.key.key;
        EXPECT_EQ(storedSettings->Values().Place.Longitude, plainSettings->Values().Place.Longitude) << c.key.key;
        EXPECT_EQ(storedSettings->Values().Place.Zone, plainSettings->Values().Place.Zone) << c.key.key;
        // The ratings drawn equal the reference's, so the bad value changed nothing in the
        // prediction.
        EXPECT_EQ(mainWindow->Prediction().Ratings, reference->Prediction().Ratings) << c.key.key;
    }
}

TEST_F(MainWindowTest, BarsTakeTheColourOfEachDaysCategory) {
    StartAndDraw();
    const MonthPrediction& month = window->Prediction();
    const CategoryColors& colors = window->SwatchColors();
    for (int day = 1; day <= month.DaysInMonth; ++day) {
        // Ratings are indexed by day from 1, and categories count from 1, so colours[category - 1]
        // is the swatch.
        const Category category = ShownCategory(month.Ratings[static_cast<std::size_t>(day)]);
        const QColor expected = colors[static_cast<std::size_t>(category) - 1];
        EXPECT_EQ(Calendar().Cell(CellOfDay(day)).bar, expected) << day;
    }
}

TEST_F(MainWindowTest, March2006ShowsTheWorkedExamplesCategories) {
    StartAndDraw();  // Sydney, +10:00, default ratings
    // One digit per day from 1 to 4; subtracting '1' turns it into a swatch index, so day 1's '2'
    // uses colours[1].
    const std::string expected = "2233444433221112233444443322122";
    const CategoryColors& colors = window->SwatchColors();
    for (int day = 1; day <= 31; ++day) {
        const int category = expected[static_cast<std::size_t>(day - 1)] - '1';
        EXPECT_EQ(Calendar().Cell(CellOfDay(day)).bar, colors[static_cast<std::size_t>(category)]) << day;
    }
}

TEST_F(MainWindowTest, StartYearIsClampedToTheDisplayableYears) {
    struct Case { QDate today; int year; };
    // Years before 2001 start at 2001 and years after 2100 at 2100, while the month of today is
    // kept; the year bar's value is the year minus 2000.
    for (const Case c : {Case{QDate(2000, 6, 10), 2001}, Case{QDate(2150, 2, 1), 2100}, Case{QDate(2100, 7, 4), 2100}}) {
        // The scripted desktop's time is what the window takes as now.
        desktop.now = QDateTime(c.today, QTime(9, 0));
        StartAndDraw();
        EXPECT_EQ(window->Prediction().Year, c.year) << c.today.toString().toStdString();
        EXPECT_EQ(window->Prediction().Month, c.today.month());
        EXPECT_EQ(Text("YearDesc"), QString::number(c.year));
        EXPECT_EQ(YearScroll().value(), c.year - 2000);
    }
}

TEST_F(MainWindowTest, NavigationStopsAtBothEndsAndWrapsBetweenYears) {
    desktop.now = QDateTime(QDate(2001, 1, 5), QTime(9, 0));
    StartAndDraw();
    // -1 clamps to 0: January 2001 is the first month shown.
    Scroll(MonthScroll(), -1);
    EXPECT_EQ(MonthScroll().value(), 0);
    EXPECT_EQ(Text("MonthDesc"), "January");
    EXPECT_EQ(window->Prediction().Year, 2001);

    Scroll(MonthScroll(), 11);
    // Moving past December to 12 wraps to January of the next year: the month bar goes back to 0
    // and the year bar up by one.
    Scroll(MonthScroll(), 12);
    EXPECT_EQ(MonthScroll().value(), 0);
    EXPECT_EQ(Text("YearDesc"), "2002");
    EXPECT_EQ(YearScroll().value(), 2);
    EXPECT_EQ(window->Prediction().Month, 1);
    EXPECT_EQ(window->Prediction().Year, 2002);

    // Stepping back from January goes to December of the year before.
    Scroll(MonthScroll(), -1);
    EXPECT_EQ(Text("MonthDesc"), "December");
    EXPECT_EQ(window->Prediction().Year, 2001);

    Scroll(YearScroll(), 100);
    EXPECT_EQ(Text("YearDesc"), "2100");
    // In 2100, the last year, moving past December stays on December.
    Scroll(MonthScroll(), 12);
    EXPECT_EQ(MonthScroll().value(), 11);
    EXPECT_EQ(Text("MonthDesc"), "December");
    EXPECT_EQ(window->Prediction().Year, 2100);
    EXPECT_EQ(window->Prediction().Month, 12);
}

// Sydney's clocks as each month on show begins, summer and winter and on
// either side of the changes.
TEST_F(MainWindowTest, TheZonePanelFollowsTheMonthOnShow) {
    // A fresh store replaces FixedZoneStore's, so the default place's own zone rules apply; the
    // tide reminder is written again because the SetUp write went with the old store.
    store = MemorySettingsStore();
    keys::Write(store, keys::kRemindWxtide, "N");
    desktop.now = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
    StartAndDraw();
    EXPECT_EQ(window->StatusText(5), "gmt+11:00");
    // Month bar values count from 0: 6 is July, 3 April, 9 October, 11 December; each panel shows
    // the offset as that month begins.
    const std::pair<int, const char*> months[] = {
        {6, "gmt+10:00"}, {3, "gmt+11:00"}, {9, "gmt+10:00"}, {11, "gmt+11:00"}};
    for (const auto& [monthIndex, panel] : months) {
        Scroll(MonthScroll(), monthIndex);
        EXPECT_EQ(window->StatusText(5), panel) << monthIndex + 1;
    }
}

TEST_F(MainWindowTest, MonthBarKeysStepLaterAndEarlierAndJumpWithinTheYear) {
    struct Case {
        QDate today;
        Qt::Key key;
        const char* month;
        const char* year;
    };
    // Right, Down and PageDown step a month on, Left, Up and PageUp a month back, Home and End
    // jump within the year; stepping past either end of a year moves the year too, except past
    // December 2100.
    const std::vector<Case> cases{
        {QDate(2006, 3, 15), Qt::Key_Right, "April", "2006"},
        {QDate(2006, 3, 15), Qt::Key_Down, "April", "2006"},
        {QDate(2006, 3, 15), Qt::Key_PageDown, "April", "2006"},
        {QDate(2006, 3, 15), Qt::Key_Left, "February", "2006"},
        {QDate(2006, 3, 15), Qt::Key_Up, "February", "2006"},
        {QDate(2006, 3, 15), Qt::Key_PageUp, "February", "2006"},
        {QDate(2006, 3, 15), Qt::Key_Home, "January", "2006"},
        {QDate(2006, 3, 15), Qt::Key_End, "December", "2006"},
        {QDate(2006, 12, 5), Qt::Key_Right, "January", "2007"},
        {QDate(2006, 1, 5), Qt::Key_Left, "December", "2005"},
        {QDate(2100, 12, 5), Qt::Key_Right, "December", "2100"},
        {QDate(2001, 1, 5), Qt::Key_Home, "January", "2001"},
    };
    for (const Case& c : cases) {
        desktop.now = QDateTime(c.today, QTime(9, 0));
        StartAndDraw();
        QTest::keyClick(&MonthScroll(), c.key);
        // The labels change at the key press; the prediction follows after the redraw wait below.
        EXPECT_EQ(Text("MonthDesc"), c.month) << c.today.toString().toStdString() << " key " << c.key;
        EXPECT_EQ(Text("YearDesc"), c.year) << c.today.toString().toStdString() << " key " << c.key;
        QTest::qWait(kRedrawWaitMs);
        // The C locale's month name links the predicted month number to the expected label.
        EXPECT_EQ(QLocale::c().standaloneMonthName(window->Prediction().Month), c.month);
    }
}

TEST_F(MainWindowTest, ScrollingQuicklyRedrawsOnceAfterTheLastStep) {
    StartAndDraw();
    // Three steps faster than the scroll timer draw nothing until it fires.
    MonthScroll().setValue(4);
    MonthScroll().setValue(5);
    MonthScroll().setValue(6);
    EXPECT_EQ(window->Prediction().Month, 3) << "no redraw before the scroll timer fires";
    QTest::qWait(kRedrawWaitMs);
    // Value 6 is July, month 7, drawn once after the last step.
    EXPECT_EQ(window->Prediction().Month, 7);
}

TEST_F(MainWindowTest, FebruaryHasTwentyNineDaysIn2004AndTwentyEightIn2100) {
    desktop.now = QDateTime(QDate(2004, 2, 10), QTime(9, 0));
    StartAndDraw();
    EXPECT_EQ(window->MonthDays(), 29);
    EXPECT_EQ(Calendar().Cell(CellOfDay(29)).caption, "29");
    EXPECT_EQ(Calendar().Cell(CellOfDay(29) + 1).caption, "");

    // 2100 is divisible by 100 but not by 400, so its February has 28 days.
    Scroll(YearScroll(), 100);
    EXPECT_EQ(window->MonthDays(), 28);
    EXPECT_EQ(window->Prediction().DaysInMonth, 28);
    EXPECT_EQ(Calendar().Cell(CellOfDay(28) + 1).caption, "");
}

TEST_F(MainWindowTest, AThirtyOneDayMonthStartingOnSaturdayUsesCellsSevenToThirtySeven) {
    // With a Saturday start FirstWeekday is 7, so the 31st is 7 + 31 - 1 = 37.
    desktop.now = QDateTime(QDate(2005, 1, 20), QTime(9, 0));  // 1 January 2005 was a Saturday
    StartAndDraw();
    EXPECT_EQ(Calendar().Cell(6).caption, "");
    EXPECT_EQ(Calendar().Cell(7).caption, "1");
    EXPECT_EQ(Calendar().Cell(37).caption, "31");
    EXPECT_EQ(Calendar().Cell(38).caption, "");
}

// Every month sinks the cell with today's day number (the guide's fourth
// step starts from it); only today's own month marks it as today.
TEST_F(MainWindowTest, OnlyTheRealTodayIsEmphasisedAndItsDayNumberIsSunkenInEveryMonth) {
    StartAndDraw();  // 15 March 2006
    const int march15 = CellOfDay(15);
    EXPECT_TRUE(Calendar().Cell(march15).emphasised);
    EXPECT_TRUE(Calendar().Cell(march15).sunken);
    bool fullMoonToday = false;  // 14 March 2006 23:35 UT, the 15th in Sydney
    // Scans every slot for the one marked today.
    for (int j = 1; j <= PhaseStrip::kSlots; ++j) fullMoonToday = fullMoonToday || Strip().Slot(j).today;
    EXPECT_TRUE(fullMoonToday);

    // Month bar value 3 is April.
    Scroll(MonthScroll(), 3);  // April 2006 begins on a Saturday: the 15th is cell 21
    ASSERT_EQ(Calendar().Cell(21).caption, "15");
    EXPECT_TRUE(Calendar().Cell(21).sunken);
    // Cells count from 1 to kCells.
    for (int c = 1; c <= CalendarGrid::kCells; ++c) {
        EXPECT_FALSE(Calendar().Cell(c).emphasised) << c;
        if (c != 21) { EXPECT_FALSE(Calendar().Cell(c).sunken) << c; }
    }
    for (int j = 1; j <= PhaseStrip::kSlots; ++j) EXPECT_FALSE(Strip().Slot(j).today) << j;

    // Year bar value 7 is 2007.
    Scroll(YearScroll(), 7);  // April 2007: another year, same month
    EXPECT_FALSE(Calendar().Cell(CellOfDay(15)).emphasised);
}

TEST_F(MainWindowTest, TheKeysChooseADayOpenItAndChangeMonthAndYear) {
    StartAndDraw();  // 15 March 2006
    window->activateWindow();
    // Key clicks need the window active for the grid to hold the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy opened(window.get(), &MainWindow::daySelected);
    CalendarGrid& days = Calendar();
    days.setFocus();
    // The focus starts on the sunken cell, today's day.
    EXPECT_EQ(days.FocusedCell(), CellOfDay(15)) << "the sunken day first";
    QTest::keyClick(&days, Qt::Key_Right);
    QTest::keyClick(&days, Qt::Key_Down);
    // Right adds one day and Down a week: 15 + 1 + 7 = 23.
    EXPECT_EQ(days.FocusedCell(), CellOfDay(23));
    QTest::keyClick(&days, Qt::Key_Return);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(window->Calendar().SelectedDate(), (LocalDate{2006, 3, 23}));
    QTest::keyClick(&days, Qt::Key_Down);
    // Down again moves a week: 23 + 7 = 30.
    EXPECT_EQ(days.FocusedCell(), CellOfDay(30));

    QTest::keyClick(&days, Qt::Key_PageDown);
    QTest::qWait(kRedrawWaitMs);
    EXPECT_EQ(Text("MonthDesc"), "April");
    // Ctrl+PageDown moves a year and keeps the month.
    QTest::keyClick(&days, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::qWait(kRedrawWaitMs);
    EXPECT_EQ(Text("YearDesc"), "2007");
    EXPECT_EQ(Text("MonthDesc"), "April");
    EXPECT_EQ(window->Prediction().Year, 2007);
    EXPECT_TRUE(days.Cell(days.FocusedCell()).caption.size() > 0) << "the focus stays on a day";
}

TEST_F(MainWindowTest, PhaseStripShowsEachSlotsDayPictureAndTimeOnHover) {
    StartAndDraw();
    // Phase slots are held from 0 while the strip counts them from 1, hence j - 1.
    const MonthPhases& phases = window->Prediction().Phases.Slots;
    for (int j = 1; j <= PhaseStrip::kSlots; ++j) {
        const std::optional<MonthPhase>& phase = phases[static_cast<std::size_t>(j - 1)];
        const PhaseSlotView& view = Strip().Slot(j);
        if (!phase) {
            EXPECT_TRUE(view.phaseName.isEmpty());
            continue;
        }
        EXPECT_EQ(view.phaseName.toStdString(), format::MonthPhaseName(*phase));
        // The day is shown as two digits, zero padded.
        EXPECT_EQ(view.dayText, QStringLiteral("%1").arg(phase->local.Day, 2, 10, QLatin1Char('0')));
        // In the southern hemisphere, the default, the first quarter is lit on the left and the
        // last on the right.
        if (phase->event.phase == Phase::First) { EXPECT_EQ(view.picture, report::MoonPicture::HalfLitLeft) << "southern first quarter"; }
        if (phase->event.phase == Phase::Last) { EXPECT_EQ(view.picture, report::MoonPicture::HalfLitRight) << "southern last quarter"; }
    }
    // Hovering slot 2 shows phases[1]'s name in panel 1 and that slot's time on the strip.
    emit Strip().slotHovered(2);
    EXPECT_EQ(window->StatusText(1).toStdString(), format::MonthPhaseName(*phases[1]));
    EXPECT_EQ(Strip().ShownTime(), 2);
    // Hovering the background clears both; 0 means no time is shown.
    emit Strip().backgroundHovered();
    EXPECT_EQ(window->StatusText(1), "");
    EXPECT_EQ(Strip().ShownTime(), 0);
}

TEST_F(MainWindowTest, PhaseStripIsTallEnoughForTheTimeItShows) {
    StartAndDraw();
    for (int j = 1; j <= PhaseStrip::kSlots; ++j) {
        const QRectF time = Strip().TimeRect(j);
        // Each slot's time must fit inside the strip and be at least one line of its font tall.
        EXPECT_TRUE(QRectF(Strip().rect()).contains(time)) << j;
        EXPECT_GE(time.height(), Strip().fontMetrics().height()) << j;
    }
}

TEST_F(MainWindowTest, ALongHintIsCutShortInsteadOfWideningTheWindow) {
    StartAndDraw();  // compact: the narrowest window
    const int width = window->width();
    QWidget zoneWindow;
    // While an attached time zone window is visible, a day hover shows this hint instead of the
    // day's.
    window->AttachWindow(MainWindow::OtherWindow::TimeZone, &zoneWindow);
    zoneWindow.show();
    emit Calendar().dayHovered(CellOfDay(20));
    QTest::qWait(50);
    EXPECT_EQ(window->StatusText(1), "Set Time Zone / Location");
    EXPECT_EQ(window->width(), width);

    // 300 wide letters, far more than the panel can show at the compact width.
    const QString longHint(300, QLatin1Char('W'));
    window->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->setText(longHint);
    QTest::qWait(50);
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(window->StatusText(1), longHint) << "the panel keeps the whole text";
}

TEST_F(MainWindowTest, ADayClickSelectsTheDayForTheSunAndMoonWindow) {
    StartAndDraw();
    QSignalSpy selected(window.get(), &MainWindow::daySelected);
    const int cell = CellOfDay(20);
    // SelectDay takes a cell index, not a day number.
    window->SelectDay(cell);
    EXPECT_EQ(window->Calendar().SelectedDate(), (LocalDate{2006, 3, 20}));
    // The moon age selected is the prediction's age for the same cell.
    EXPECT_EQ(window->Calendar().SelectedMoonAge(), window->Prediction().Cells.DayMoonAge[static_cast<std::size_t>(cell)]);
    EXPECT_TRUE(Calendar().Cell(cell).sunken);
    // Selecting moves the sunken mark off today, while today keeps its emphasis.
    EXPECT_FALSE(Calendar().Cell(CellOfDay(15)).sunken);
    EXPECT_TRUE(Calendar().Cell(CellOfDay(15)).emphasised);
    EXPECT_EQ(selected.count(), 1);
}

TEST_F(MainWindowTest, ADayClickWhileAPlaceWindowIsOpenChangesNothing) {
    StartAndDraw();
    // An attached, visible time zone window blocks day selection.
    QWidget zoneWindow;
    window->AttachWindow(MainWindow::OtherWindow::TimeZone, &zoneWindow);
    zoneWindow.show();
    QSignalSpy selected(window.get(), &MainWindow::daySelected);
    window->SelectDay(CellOfDay(20));
    EXPECT_EQ(window->Calendar().SelectedDate(), std::nullopt);
    EXPECT_EQ(selected.count(), 0);
    emit Calendar().dayHovered(CellOfDay(20));
    EXPECT_EQ(window->StatusText(1), "Set Time Zone / Location");

    // Once it is hidden, a hover clears panel 1 and a click selects again.
    zoneWindow.hide();
    emit Calendar().dayHovered(CellOfDay(21));
    EXPECT_EQ(window->StatusText(1), "");
    window->SelectDay(CellOfDay(20));
    EXPECT_EQ(window->Calendar().SelectedDate(), (LocalDate{2006, 3, 20}));
}

TEST_F(MainWindowTest, AColourInUseIsRefusedUntilTheUserCancels) {
    StartAndDraw();
    const CategoryColors before = window->SwatchColors();
    // Category 2's own colour counts as in use; answering Cancel to the refusal ends the change.
    desktop.colorChoices = {before[1]};  // category 2's own colour
    desktop.answers = {Answer::Cancel};
    window->Categories().ChangeCategoryColor(1);
    EXPECT_EQ(desktop.messages, QStringList{"This Color is already in use, please select another"});
    EXPECT_EQ(desktop.titles.back(), "Phase Category Color");
    EXPECT_EQ(window->SwatchColors(), before);
    // "none" comes back only because nothing was stored under the key.
    EXPECT_EQ(store.ReadSetting(keys::kPhaseCategory, "Good Color", "none"), "none");
}

TEST_F(MainWindowTest, AfterARefusalOkReopensTheDialogAndAFreeColourIsStoredAndDrawn) {
    StartAndDraw();
    const QColor red(255, 0, 0);
    // The first choice is taken and refused; OK to the refusal reopens the dialog, where red is
    // free.
    desktop.colorChoices = {window->SwatchColors()[0], red};
    desktop.answers = {Answer::Ok};
    window->Categories().ChangeCategoryColor(1);
    EXPECT_EQ(desktop.colorDialogs, 2);
    EXPECT_EQ(window->SwatchColors()[1], red);
    // Red is stored as the number 255, the same number the loading test reads back as red.
    EXPECT_EQ(store.ReadSetting(keys::kPhaseCategory, "Good Color"), "255");
    const DayRatings& ratings = window->Prediction().Ratings;
    for (int day = 1; day <= window->MonthDays(); ++day) {
        if (ShownCategory(ratings[static_cast<std::size_t>(day)]) == Category::Good) { EXPECT_EQ(Calendar().Cell(CellOfDay(day)).bar, red) << day; }
    }
}

// Cancel is no choice: before, the dialog opened at black and a cancel on
// the white bar was tested as a choice and scolded.
TEST_F(MainWindowTest, TheColourDialogOpensAtTheSwatchAndCancelChangesNothingSilently) {
    StartAndDraw();
    const CategoryColors before = window->SwatchColors();
    for (int category = 0; category < 4; ++category) {
        // A dialog result with no colour is a Cancel.
        desktop.colorChoices = {std::nullopt};
        window->Categories().ChangeCategoryColor(category);
        // Each dialog opens at the current swatch of the category asked for.
        EXPECT_EQ(desktop.colorDialogStarts.back(), before[static_cast<std::size_t>(category)]) << category;
    }
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(window->SwatchColors(), before);
    EXPECT_EQ(store.ReadSetting(keys::kPhaseCategory, "Poor Color", "none"), "none");

    // After a refusal the dialog reopens at the colour refused; Cancel there is silent too.
    desktop.colorChoices = {before[0], std::nullopt};
    desktop.answers = {Answer::Ok};
    window->Categories().ChangeCategoryColor(3);
    EXPECT_EQ(desktop.colorDialogStarts.back(), before[0]);
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(window->SwatchColors(), before);
}

TEST_F(MainWindowTest, APredictionBarClickChangesThatCategorysColour) {
    StartAndDraw();
    const int cell = CellOfDay(10);
    // Day 10's rating is index 10; its category minus 1 indexes the swatches and names the CatName
    // label.
    const auto category = static_cast<int>(ShownCategory(window->Prediction().Ratings[10])) - 1;
    ASSERT_EQ(Calendar().Cell(cell).bar, window->SwatchColors()[static_cast<std::size_t>(category)]);
    emit Calendar().barHovered(cell);
    EXPECT_EQ(window->StatusText(1), window->findChild<QLabel*>(QStringLiteral("CatName%1").arg(category))->text());

    const QColor teal(0, 128, 128);
    desktop.colorChoices = {teal};
    QSignalSpy changed(window.get(), &MainWindow::categoryColorsChanged);
    // Takes a cell and changes the colour of the category drawn in that cell.
    window->ChangeCategoryColorOfDay(cell);
    EXPECT_EQ(window->SwatchColors()[static_cast<std::size_t>(category)], teal);
    EXPECT_EQ(Calendar().Cell(cell).bar, teal);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(MainWindowTest, AFixedTypeColoursGreysAndRefusesColourChanges) {
    // The spaces are kept in the title, yet the type is still seen as fixed.
    keys::Write(store, keys::kCategoryType, " astronomy ");
    StartAndDraw();
    EXPECT_TRUE(IsFixedCategoryType(settings->Values().CategoryType));
    EXPECT_EQ(window->windowTitle(), "Corvane -  astronomy ");
    const MonthPrediction& month = window->Prediction();
    for (int day = 1; day <= month.DaysInMonth; ++day) {
        // A fixed type gives each day's cell a grey byte, drawn as that grey.
        const std::optional<int>& grey = month.Cells.GreyByte[static_cast<std::size_t>(CellOfDay(day))];
        ASSERT_TRUE(grey.has_value()) << day;
        EXPECT_EQ(Calendar().Cell(CellOfDay(day)).bar, QColor(*grey, *grey, *grey)) << day;
    }
    // Both colour changes are refused with a status hint and no dialog; printing is disabled too.
    window->Categories().ChangeCategoryColor(2);
    window->ChangeCategoryColorOfDay(CellOfDay(3));
    EXPECT_EQ(window->StatusText(1), "Illumination Color is fixed");
    EXPECT_EQ(desktop.colorDialogs, 0);
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("PrintCmd"))->isEnabled());
}

TEST_F(MainWindowTest, HemispherePanelTogglesStoresAndRedraws) {
    keys::Write(store, keys::kHemisphere, "N");
    StartAndDraw();
    // "H" switches the hemisphere, shows it in panel 4 and stores it as "N" or "S".
    window->RunStatusCommand(QStringLiteral("H"));
    EXPECT_EQ(window->StatusText(4), "S");
    EXPECT_EQ(keys::Read(store, keys::kHemisphere), "S");
    window->RunStatusCommand(QStringLiteral("H"));
    EXPECT_EQ(window->StatusText(4), "N");
    EXPECT_EQ(keys::Read(store, keys::kHemisphere), "N");
    EXPECT_EQ(HemisphereName(settings->Values().Hemisphere), "Northern");
    QTest::qWait(kRedrawWaitMs);
    for (int j = 1; j <= PhaseStrip::kSlots; ++j) {
        const std::optional<MonthPhase>& phase = window->Prediction().Phases.Slots[static_cast<std::size_t>(j - 1)];
        // Northern pictures are the mirror of the southern ones.
        if (phase && phase->event.phase == Phase::First) { EXPECT_EQ(Strip().Slot(j).picture, report::MoonPicture::HalfLitRight); }
        if (phase && phase->event.phase == Phase::Last) { EXPECT_EQ(Strip().Slot(j).picture, report::MoonPicture::HalfLitLeft); }
    }
}

TEST_F(MainWindowTest, PhaseTimingPanelTogglesStoresAndRedrawsWithMarks) {
    keys::Write(store, keys::kPhaseTiming, "y");
    StartAndDraw();
    // Stored text other than "N", lowercase "y" here, counts as on and shows "< >"; off shows
    // "<X>".
    EXPECT_EQ(window->StatusText(3), "< >") << "any stored text but N counts as on";
    window->RunStatusCommand(QStringLiteral("A"));
    EXPECT_EQ(window->StatusText(3), "<X>");
    // The toggle writes uppercase "N" or "Y".
    EXPECT_EQ(keys::Read(store, keys::kPhaseTiming), "N");
    QTest::qWait(kRedrawWaitMs);
    for (const std::optional<MonthPhase>& phase : window->Prediction().Phases.Slots) {
        if (phase) {
            // With timing off, no phase carries a shift mark.
            EXPECT_EQ(phase->shift, WindowShift::None);
        }
    }

    window->RunStatusCommand(QStringLiteral("A"));
    EXPECT_EQ(window->StatusText(3), "< >");
    EXPECT_EQ(keys::Read(store, keys::kPhaseTiming), "Y");
    QTest::qWait(kRedrawWaitMs);
    bool anyMark = false;
    for (const std::optional<MonthPhase>& phase : window->Prediction().Phases.Slots) {
        anyMark = anyMark || (phase && phase->shift != WindowShift::None);
    }
    EXPECT_TRUE(anyMark);
}

TEST_F(MainWindowTest, PlacePanelsAskForTheirWindowsAndHideTheSunAndMoonWindows) {
    StartAndDraw();
    QWidget sunMoon;
    window->AttachWindow(MainWindow::OtherWindow::SunMoon, &sunMoon);
    sunMoon.show();
    QSignalSpy zone(window.get(), &MainWindow::timeZoneRequested);
    QSignalSpy location(window.get(), &MainWindow::locationRequested);
    // The time zone and location commands emit their requests and hide an attached sun and moon
    // window.
    window->RunStatusCommand(QStringLiteral("T"));
    EXPECT_EQ(zone.count(), 1);
    EXPECT_FALSE(sunMoon.isVisible());
    sunMoon.show();
    window->RunStatusCommand(QStringLiteral("L"));
    EXPECT_EQ(location.count(), 1);
    EXPECT_FALSE(sunMoon.isVisible());
}

TEST_F(MainWindowTest, TheWeatherPanelShowsOnlyWhenTheProgramIsInstalledAndStartsIt) {
    // The environment holds a data folder, a weather program and a tide program, in that order.
    StartAndDraw({{}, "/opt/nimbra/nimbra", {}});
    EXPECT_TRUE(window->IsStatusPanelVisible(6));
    window->RunStatusCommand(QStringLiteral("W"));
    EXPECT_EQ(desktop.startedPrograms, QStringList{"/opt/nimbra/nimbra"});
}

TEST_F(MainWindowTest, TheTideOfferFollowsTheAnswerAndTheWeatherProgramIsNeverOffered) {
    struct Case {
        Answer answer;
        const char* wxtideReminder;
        bool pageOpened;
    };
    // Yes opens the download page and keeps reminding, No keeps reminding without the page, Cancel
    // stops the reminder.
    for (const Case& c : {Case{Answer::Yes, "Y", true}, Case{Answer::No, "Y", false}, Case{Answer::Cancel, "N", false}}) {
        MemorySettingsStore fresh;
        SettingsModel freshSettings(fresh);
        ScriptedDesktop user;
        user.answers = {c.answer};
        MainWindow mainWindow(freshSettings, user, {});
        mainWindow.show();
        // Waits past the download timer so the offer has been made.
        QTest::qWait(InstallOffers::kDownloadTimerMs + 300);
        EXPECT_EQ(user.messages, QStringList{"WXTIDE32 is not installed, would you like to download?"});
        EXPECT_EQ(user.titles, QStringList{"Corvane - Installation"});
        EXPECT_EQ(keys::Read(fresh, keys::kRemindWxtide), c.wxtideReminder);
        // The weather reminder stays "Y" because the weather program is never offered.
        EXPECT_EQ(keys::Read(fresh, keys::kRemindWeather), "Y");
        EXPECT_EQ(user.openedUrls.size(), c.pageOpened ? 1 : 0);
        if (c.pageOpened) { EXPECT_EQ(user.openedUrls[0], QUrl(QString::fromLatin1(kWxtideDownloadPage))); }
        EXPECT_FALSE(mainWindow.IsStatusPanelVisible(6));
        EXPECT_GT(mainWindow.Prediction().DaysInMonth, 0);
    }
}

TEST_F(MainWindowTest, NoOfferForAnInstalledTideProgram) {
    keys::Write(store, keys::kRemindWeather, "Y");
    keys::Write(store, keys::kRemindWxtide, "Y");
    // The tide program is given quoted, and the window keeps the quotes.
    StartAndDraw({{}, {}, "\"/opt/wxtide/wxtide32\""});
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(window->TideProgram(), "\"/opt/wxtide/wxtide32\"");
}

TEST_F(MainWindowTest, SetupGuideIsAskedForOneSecondAfterStartWhenTipsAreOn) {
    for (const char* tips : {"Y", "N"}) {
        keys::Write(store, keys::kTips, tips);
        Start();
        QSignalSpy guide(window.get(), &MainWindow::setupGuideRequested);
        // Nothing is requested at half the delay; after one and a half delays in all, once when
        // tips are on.
        QTest::qWait(MainWindow::kSetupGuideDelayMs / 2);
        EXPECT_EQ(guide.count(), 0);
        QTest::qWait(MainWindow::kSetupGuideDelayMs);
        EXPECT_EQ(guide.count(), tips == std::string("Y") ? 1 : 0) << tips;
    }
}

// Loading stops at the first value that is not a number: "green" stops it, so Good and Fair keep
// their defaults though Fair's value is numeric.
TEST_F(MainWindowTest, StoredColoursAreLoadedUntilOneIsNotANumber) {
    store.WriteSetting(keys::kPhaseCategory, "Best Color", "255");
    store.WriteSetting(keys::kPhaseCategory, "Good Color", "green");
    store.WriteSetting(keys::kPhaseCategory, "Fair Color", "65280");
    StartAndDraw();
    EXPECT_EQ(window->SwatchColors()[0], QColor(255, 0, 0));
    EXPECT_EQ(window->SwatchColors()[1], QColor(0x5F, 0x5F, 0x5F));
    EXPECT_EQ(window->SwatchColors()[2], QColor(0xCF, 0xCF, 0xCF));
}

TEST_F(MainWindowTest, ExitStoresThePositionInTwipsAndTheNextStartRestoresIt) {
    StartAndDraw();
    window->move(100, 200);
    const QPoint where = window->pos();
    QSignalSpy exiting(window.get(), &MainWindow::exiting);
    window->ExitProgram();
    EXPECT_EQ(exiting.count(), 1);
    // Positions are stored in twips, 15 per pixel: x 100 is stored as 1500.
    EXPECT_EQ(SettingToReal(store.ReadSetting(keys::kWindowPositions, "Vantor Left")), where.x() * 15.0);
    EXPECT_EQ(SettingToReal(store.ReadSetting(keys::kWindowPositions, "Vantor Top")), where.y() * 15.0);

    // A new window over the same store reads the position written at exit.
    Start();
    EXPECT_EQ(window->pos(), where);
}

TEST_F(MainWindowTest, AStoredPositionOffEveryScreenIsBroughtBack) {
    // Values far beyond any screen, one each side.
    store.WriteSetting(keys::kWindowPositions, "Vantor Left", "9000000");
    store.WriteSetting(keys::kWindowPositions, "Vantor Top", "-9000000");
    Start();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->pos())) << window->pos().x() << "," << window->pos().y();
}

TEST_F(MainWindowTest, DisplayModesShowTheRightColumnAndStoreTheWidth) {
    StartAndDraw();
    QWidget* column = window->findChild<QWidget*>(QStringLiteral("RightColumn"));
    EXPECT_FALSE(column->isVisible());
    window->findChild<QAction*>(QStringLiteral("DisplayNormal"))->trigger();
    EXPECT_TRUE(column->isVisible());
    // The normal display stores 5835 and compact 4590.
    EXPECT_EQ(keys::Read(store, keys::kVantorWidth), "5835");
    window->findChild<QAction*>(QStringLiteral("DisplayCompact"))->trigger();
    EXPECT_FALSE(column->isVisible());
    EXPECT_EQ(keys::Read(store, keys::kVantorWidth), "4590");
}

TEST_F(MainWindowTest, HintsAndTooltipsExplainWhatAClickDoes) {
    StartAndDraw();
    window->findChild<QAction*>(QStringLiteral("DisplayNormal"))->trigger();
    const auto hintOver = [this](const char* name) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        // An Enter event sent directly shows a widget's hint without moving the mouse.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(widget, &enter);
        return window->StatusText(1);
    };
    EXPECT_EQ(hintOver("Exit"), "Exit Corvane");
    EXPECT_EQ(hintOver("OpenFile"), "Open a saved Prediction/Log File");
    EXPECT_EQ(hintOver("MediumColor"), "Click to Change Color");
    EXPECT_EQ(hintOver("CatName2"), "Click to Change Category");

    const std::vector<std::pair<const char*, const char*>> tooltips{
        {"StatusPanel1", "Status Bar"},
        {"StatusPanelL", "Click to change Location"},
        {"StatusPanelA", "Click to change Moon Phase Timing"},
        {"StatusPanelH", "Click to change Hemisphere"},
        {"StatusPanelT", "Click to change Time Zone"},
        {"StatusPanelW", "Get Weather Forecast"}};
    for (const auto& [name, tooltip] : tooltips) {
        EXPECT_EQ(window->findChild<QLabel*>(QString::fromLatin1(name))->toolTip(), tooltip) << name;
    }
}

TEST_F(MainWindowTest, AClickOnAStatusPanelRunsItsCommand) {
    StartAndDraw();
    QLabel* hemisphere = window->findChild<QLabel*>(QStringLiteral("StatusPanelH"));
    // A click on the hemisphere panel runs its command, switching the default "S" to "N".
    QTest::mouseClick(hemisphere, Qt::LeftButton);
    EXPECT_EQ(window->StatusText(4), "N");
}

TEST_F(MainWindowTest, HelpContentsOpensTheInstalledIndexPage) {
    // The data folder is where Help Contents finds index.html.
    StartAndDraw({"/opt/corvane/data", {}, {}});
    for (QAction* action : window->findChildren<QAction*>()) {
        // The action is matched by its menu text.
        if (action->text() == "&Contents") action->trigger();
    }
    EXPECT_EQ(desktop.openedUrls, QList<QUrl>{QUrl::fromLocalFile("/opt/corvane/data/index.html")});
}

TEST_F(MainWindowTest, AboutShowsTheVersionAndAnyKeyClosesIt) {
    StartAndDraw();
    window->findChild<QAction*>(QStringLiteral("HelpAbout"))->trigger();
    auto* about = window->findChild<AboutWindow*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("Version"))->text(), "Version 3.1.0");
    // Any key closes the About window.
    QTest::keyClick(about, Qt::Key_Q);
    EXPECT_FALSE(about->isVisible());

    window->findChild<QAction*>(QStringLiteral("HelpAbout"))->trigger();
    // Held by QPointer because the click may delete the window; the check passes if it is gone or
    // hidden.
    QPointer<AboutWindow> second = window->findChildren<AboutWindow*>().last();
    QTest::mouseClick(second->findChild<QLabel*>(QStringLiteral("Version")), Qt::LeftButton);
    EXPECT_TRUE(!second || !second->isVisible());
}

TEST_F(MainWindowTest, AboutShowsTheInstalledCreditsAndLicenceWhichScrollWithoutClosingIt) {
    // A temporary data folder with a CREDITS file and no LICENSE file.
    QTemporaryDir data;
    QFile credits(data.filePath(QStringLiteral("CREDITS")));
    ASSERT_TRUE(credits.open(QIODevice::WriteOnly));
    credits.write("Tide data: NOAA\nNOT FOR NAVIGATION\n");
    credits.close();
    StartAndDraw({data.path().toStdString(), {}, {}});
    window->findChild<QAction*>(QStringLiteral("HelpAbout"))->trigger();
    auto* about = window->findChild<AboutWindow*>();
    ASSERT_NE(about, nullptr);

    auto* shown = about->findChild<QPlainTextEdit*>(QStringLiteral("Credits"));
    EXPECT_EQ(shown->toPlainText(), "Tide data: NOAA\nNOT FOR NAVIGATION\n");
    // A missing file is named, never an empty page.
    EXPECT_TRUE(about->findChild<QPlainTextEdit*>(QStringLiteral("Licence"))->toPlainText().contains("LICENSE is missing"));

    // Clicks and PageDown inside the credits scroll them without closing; Escape closes.
    QTest::mouseClick(shown->viewport(), Qt::LeftButton);
    QTest::keyClick(shown, Qt::Key_PageDown);
    EXPECT_TRUE(about->isVisible());
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
}

}  // namespace
}  // namespace corvane::ui
