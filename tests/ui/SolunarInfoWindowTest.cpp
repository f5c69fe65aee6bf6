/*
 * Checks the solunar information window against a fixed-zone settings store and a scripted desktop
 * whose clock each test sets. The first fixture builds settings lazily in Open, so a test can
 * write to the store or build its own SettingsModel first. Open then makes a calendar, selects a
 * day and shows the window, and helpers find labels and buttons by object name. The second fixture
 * drives the window through the main window and its coordinator. It checks that day clicks reuse
 * one window and that a zone change leaves a hidden window unrefreshed until it is shown and
 * recomputed.
 */
#include "tests/ui/FixedZoneStore.h"
#include "ui/SolunarInfoWindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/KeyedStatusBar.h"
#include "ui/SolunarTimeWindow.h"
#include "ui/MainWindow.h"
#include "ui/WindowCoordinator.h"
#include "ui/PlaceWindows.h"
#include "ui/TimeZoneWindow.h"

namespace corvane::ui {
namespace {

using testing::ScriptedDesktop;
namespace keys = settings;

// Longer than one tick of the one-second refresh.
constexpr int kTickWaitMs = 2500;

// Sydney with the store's defaults: zone +10:00, southern hemisphere.
class SolunarInfoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default clock is noon on 15 March 2006 on the place's clock. Tests that need another
        // moment overwrite desktop.now, either before Open or while the window runs.
        desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), QTime(12, 0, 0));
    }

    // The window on `selectedDate` as picked in the calendar, or on today without a pick.
    SolunarInfoWindow& Open(std::optional<LocalDate> selectedDate = LocalDate{2006, 3, 15}) {
        // Settings are created only when absent, so a SettingsModel a test built and changed
        // before Open survives.
        if (!settings) settings = std::make_unique<SettingsModel>(store);
        // The calendar is rebuilt on each Open from the current settings and the desktop clock.
        calendar = std::make_unique<CalendarModel>(*settings, desktop);
        // With std::nullopt nothing is selected, and the window falls back to today on the desktop
        // clock.
        if (selectedDate) {
            calendar->ShowMonth(selectedDate->Year, selectedDate->Month);
            calendar->SelectDay(selectedDate->Day);
        }
        // The window is held by a QPointer, which turns null when the widget is destroyed.
        // TearDown's delete then does nothing after a test has closed the window.
        window = new SolunarInfoWindow(*settings, *calendar, desktop);
        window->show();
        return *window;
    }
    void TearDown() override { delete window.data(); }

    // The findChild result is dereferenced unchecked, so a misspelt object name crashes the test
    // instead of failing an expectation.
    QString Text(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QLabel& Label(const char* name) const { return *window->findChild<QLabel*>(QString::fromLatin1(name)); }
    QToolButton& Button(const char* name) const {
        return *window->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // Panel 1 of the status bar carries the hover hint; panel 2, read directly by some tests,
    // shows "LG ON" or "LG OFF".
    QString Hint() const { return window->findChild<KeyedStatusBar*>()->PanelText(1); }
    static void Hover(QWidget& widget) {
        // A synthetic Enter event runs the widget's hover handling without moving the real mouse.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&widget, &enter);
    }

    // Members are built in declaration order and destroyed in reverse. Settings are therefore made
    // after the store they read, and the calendar is made after the settings and desktop it
    // references.
    MemorySettingsStore store = FixedZoneStore();
    std::unique_ptr<SettingsModel> settings;  // made on opening, after what a test stores first
    ScriptedDesktop desktop;
    std::unique_ptr<CalendarModel> calendar;
    QPointer<SolunarInfoWindow> window;
};

// These are the values for Sydney at noon on 15 March 2006 with the store's zone. The legend
// starts hidden and panel 2 reads "LG OFF".
TEST_F(SolunarInfoWindowTest, ShowsEveryFieldOfTheSelectedDay) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Solunar Information");
    EXPECT_EQ(Text("SelectTxt"), "15 Mar 2006");
    EXPECT_EQ(Text("TimeTxt"), "12:00:00");
    EXPECT_EQ(Text("SunRiseTxt"), "05:54");
    EXPECT_EQ(Text("SunSetTxt"), "18:14");
    EXPECT_EQ(Text("SunTransitTxt"), "12:04");
    EXPECT_EQ(Text("SunRiseCivilTxt"), "05:29");
    EXPECT_EQ(Text("SunSetAstroTxt"), "19:38");
    EXPECT_EQ(Text("AltitudTxt"), "58.37");
    EXPECT_EQ(Text("AzimthTxt"), "2.00");
    EXPECT_EQ(Text("SunAziDirTxt"), "N");
    EXPECT_EQ(Text("MoonRiseTxt"), "18:23");
    EXPECT_EQ(Text("MoonSetTxt"), "05:48");
    EXPECT_EQ(Text("MoonTransitTxt"), "- - - -");
    EXPECT_EQ(Text("MoonAgeTxt"), "Age 15 days");
    EXPECT_EQ(Text("MoonDescTxt"), "Full");  // the calendar's full moon day
    EXPECT_EQ(Text("MoonDistTxt"), "404,692 kms");
    EXPECT_EQ(calendar->ComputedDay().MoonPicture, 14);
    EXPECT_FALSE(Label("LabelLegend").isVisible());
    EXPECT_EQ(window->findChild<KeyedStatusBar*>()->PanelText(2), "LG OFF");
}

TEST_F(SolunarInfoWindowTest, ShowsTodayBeforeAnyDayWasSelected) {
    // The clock is moved before Open so that the calendar's today is 20 March.
    desktop.now = testing::OnPlaceClock(QDate(2006, 3, 20), QTime(9, 30, 15));
    Open(std::nullopt);
    EXPECT_EQ(Text("SelectTxt"), "20 Mar 2006");
    EXPECT_EQ(Text("MoonTransitTxt"), "03:20");  // 03:20:08 by PyEphem
    EXPECT_EQ(Text("TimeTxt"), "09:30:15");
    // The age the calendar gives today's cell, not the empty selection's 0.
    EXPECT_EQ(Text("MoonAgeTxt"), "Age 20 days");
}

TEST_F(SolunarInfoWindowTest, PictureFollowsTheHemisphere) {
    // Age 10, away from the principal phases: picture 10 in the north (lit on
    // the right), 29 - 10 = 19 in the south (lit on the left).
    const auto litAt = [this](double fraction) {
        // Grabs the phase widget and samples the middle row at a fraction of its width, counting a
        // gray level above 160 as lit. A fraction of 0.15 samples the left side and 0.85 the right
        // side.
        const QImage image = window->findChild<QWidget*>("CurrentPhase")->grab().toImage();
        return qGray(image.pixel(static_cast<int>(image.width() * fraction), image.height() / 2)) > 160;
    };
    // The hemisphere is written to the store before Open, so the settings made on opening start in
    // the north.
    keys::Write(store, keys::kHemisphere, "N");
    Open(LocalDate{2006, 3, 10});
    EXPECT_EQ(calendar->ComputedDay().MoonPicture, 10);
    EXPECT_FALSE(litAt(0.15));
    EXPECT_TRUE(litAt(0.85));

    settings->Change([](UserSettings& values) { values.Hemisphere = Hemisphere::South; });
    // The recompute is asked for explicitly, and the calendar's picture moves from 10 to 19.
    window->ShowSunMoonInformation();
    EXPECT_EQ(calendar->ComputedDay().MoonPicture, 19);
    EXPECT_TRUE(litAt(0.15));
    EXPECT_FALSE(litAt(0.85));
}

TEST_F(SolunarInfoWindowTest, DaylightSavingChangedElsewhereShowsAtTheNextComputation) {
    Open();
    // Turning daylight saving on moves both rises one hour later: sunrise goes from 05:54 to 06:54
    // and moonrise from 18:23 to 19:23.
    settings->Change([](UserSettings& values) { values.Place.Zone.Fixed.DaylightSaving = true; });
    window->ShowSunMoonInformation();
    EXPECT_EQ(Text("SunRiseTxt"), "06:54");
    EXPECT_EQ(Text("MoonRiseTxt"), "19:23");
}

TEST_F(SolunarInfoWindowTest, PositionsAndClockFollowTheClockEverySecond) {
    Open();
    const QString sunrise = Text("SunRiseTxt");
    // The clock moves ten hours on the same date. The wait covers one refresh, after which moon
    // position and clock change but sunrise, a property of the date, stays put.
    desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), QTime(22, 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(Text("TimeTxt"), QStringLiteral("22:00:00"), kTickWaitMs);
    EXPECT_EQ(Text("MoonAltTxt"), "41.85");
    EXPECT_EQ(Text("MoonAziDirTxt"), "NE");
    EXPECT_EQ(Text("SunRiseTxt"), sunrise);
}

TEST_F(SolunarInfoWindowTest, SolunarTimeWindowSetsTheTimeUntilItCloses) {
    Open();
    desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), QTime(23, 41, 7));
    // The time button opens the Solunar Time window, holds the button down and sets the shown time
    // from the clock.
    Button("TimeButton").click();
    SolunarTimeWindow* time = window->TimeWindow();
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->isVisible());
    EXPECT_TRUE(Button("TimeButton").isDown());
    EXPECT_EQ(Text("TimeTxt"), "23:41:00");  // the clock's hour and minute, second 0

    // Stepping up the hour from 23:41 shows 24:00:00, and a following minute step leaves it there.
    time->StepHour(solunar::Step::Up);
    EXPECT_EQ(Text("TimeTxt"), "24:00:00");
    time->StepMinute(solunar::Step::Up);
    EXPECT_EQ(Text("TimeTxt"), "24:00:00");
    // After 1.2 seconds the shown time still ignores the live clock, which proves the one-second
    // refresh is suspended while the time window is open.
    QTest::qWait(1200);
    EXPECT_EQ(Text("TimeTxt"), "24:00:00");
    EXPECT_FALSE(Button("TimeButton").isDown());  // the arrow timer restored it

    // OK closes the time window, the live clock returns within one refresh, and the time window's
    // position is saved under "Window Positions".
    time->findChild<QPushButton*>("OkCmd")->click();
    QTRY_COMPARE_WITH_TIMEOUT(Text("TimeTxt"), QStringLiteral("23:41:07"), kTickWaitMs);
    EXPECT_NE(store.ReadSetting("Window Positions", "SolunarTime Top", "none"), "none");
}

// The computer keeps UT; the place keeps Seattle's clocks. 18:39 UT is 10:39
// there, the sun 16.8 degrees up, and the Solunar Time window opens on it too.
TEST_F(SolunarInfoWindowTest, NowIsReadOnThePlacesClocks) {
    // The settings are built before Open, so Open's lazy creation keeps this place and zone.
    settings = std::make_unique<SettingsModel>(store);
    settings->Change([](UserSettings& values) {
        values.Place.Latitude = 47.6062;
        values.Place.Longitude = -122.3321;
        values.Hemisphere = Hemisphere::North;
        values.Place.Zone = {"America/Los_Angeles", {}};
    });
    // The desktop clock is in UTC; the window converts it to the place's zone.
    desktop.now = QDateTime(QDate(2026, 12, 13), QTime(18, 39, 0), QTimeZone::utc());
    Open(std::nullopt);
    EXPECT_EQ(Text("SelectTxt"), "13 Dec 2026");
    EXPECT_EQ(Text("TimeTxt"), "10:39:00");
    EXPECT_NEAR(Text("AltitudTxt").toDouble(), 16.8, 0.1);
    // Late in the evening there it is already the next day in UT.
    desktop.now = QDateTime(QDate(2026, 12, 14), QTime(7, 30, 0), QTimeZone::utc());
    // At 07:30 UT on the 14th, the time window takes 23:30 on the place's clock.
    Button("TimeButton").click();
    EXPECT_EQ(Text("TimeTxt"), "23:30:00");
    window->TimeWindow()->findChild<QPushButton*>("OkCmd")->click();
    // The clock has not moved, so the live reading after OK is the same 23:30:00.
    QTRY_COMPARE_WITH_TIMEOUT(Text("TimeTxt"), QStringLiteral("23:30:00"), kTickWaitMs);
}

TEST_F(SolunarInfoWindowTest, HintsAndDescriptions) {
    Open();
    // Label17 shows a hint and also makes the TwlightInfo description visible.
    Hover(Label("Label17"));
    EXPECT_EQ(Hint(), QStringLiteral("Civil Twilight  (Sun is 6° below horizon)"));
    EXPECT_TRUE(Label("TwlightInfo").isVisible());
    EXPECT_TRUE(Text("TwlightInfo").startsWith("The time after which city streetlights are lit"));
    // Before, the description lay over the picture buttons and the Report button gave way.
    for (const char* button : {"TimeButton", "EffectButton", "GenerateReport"}) {
        EXPECT_TRUE(Button(button).isVisible()) << button;
        EXPECT_FALSE(Label("TwlightInfo").geometry().intersects(Button(button).geometry())) << button;
    }

    // Hovering the window itself clears both the hint and the description, and the Report button
    // comes back.
    Hover(*window);
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Label("TwlightInfo").isVisible());
    EXPECT_TRUE(Button("GenerateReport").isVisible());

    Hover(Label("Label15"));
    EXPECT_EQ(Hint(), "Date selected from Main display");
    Hover(Label("Label21"));
    EXPECT_EQ(Hint(), "Current computer Time");
    // Hovering Label21 hides the Report button.
    EXPECT_FALSE(Button("GenerateReport").isVisible());
    Hover(Button("EffectButton"));
    EXPECT_EQ(Hint(), "Display Solunar Effect");
    Hover(*window->findChild<QPushButton*>("CommandClose"));
    EXPECT_EQ(Hint(), "Close Solunar Information");

    // While a report is being made its button stays and the description goes.
    Hover(*window);
    // Holding the Report button down stands for a report in progress. The description text then
    // stays empty and the button stays visible.
    Button("GenerateReport").setDown(true);
    Hover(Label("MoonAgeTxt"));
    EXPECT_EQ(Hint(), "Moon Age");
    EXPECT_EQ(Text("TwlightInfo"), "");
    EXPECT_TRUE(Button("GenerateReport").isVisible());
}

TEST_F(SolunarInfoWindowTest, CodesExplainedByTheLegend) {
    Open();
    // Activation refreshes the window and hides the legend: let it pass first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Hover(Label("MoonRiseTxt"));  // a time: nothing to explain
    EXPECT_FALSE(Label("LabelLegend").isVisible());
    Hover(Label("MoonTransitTxt"));  // "- - - -"
    EXPECT_TRUE(Label("LabelLegend").isVisible());
    EXPECT_EQ(Hint(), "");
    EXPECT_TRUE(Button("GenerateReport").isVisible());
    EXPECT_FALSE(Label("LabelLegend").geometry().intersects(Button("GenerateReport").geometry()));
    // The legend shown by a hover hides itself within two seconds, while the Report button
    // remains.
    QTRY_VERIFY_WITH_TIMEOUT(!Label("LabelLegend").isVisible(), 2000);
    EXPECT_TRUE(Button("GenerateReport").isVisible());

    // ToggleLegend with "L" flips the legend and panel 2 together, so two calls return to "LG
    // OFF".
    window->ToggleLegend("L");
    EXPECT_TRUE(Label("LabelLegend").isVisible());
    EXPECT_EQ(window->findChild<KeyedStatusBar*>()->PanelText(2), "LG ON");
    window->ToggleLegend("L");
    EXPECT_FALSE(Label("LabelLegend").isVisible());
    EXPECT_EQ(window->findChild<KeyedStatusBar*>()->PanelText(2), "LG OFF");
}

TEST_F(SolunarInfoWindowTest, EffectAndReportButtonsServeWhoeverListens) {
    Open();
    // Both buttons start disabled; the computation below enables them.
    EXPECT_FALSE(Button("EffectButton").isEnabled());
    EXPECT_FALSE(Button("GenerateReport").isEnabled());

    int effects = 0;
    // Only the signal is counted; what a listener does with the request is outside this window.
    QObject::connect(window, &SolunarInfoWindow::effectRequested, [&] { ++effects; });
    window->ShowSunMoonInformation();
    ASSERT_TRUE(Button("EffectButton").isEnabled());
    Button("EffectButton").click();
    EXPECT_EQ(effects, 1);
    // The button is held down after the click and released by a timer within two seconds.
    EXPECT_TRUE(Button("EffectButton").isDown());
    QTRY_VERIFY_WITH_TIMEOUT(!Button("EffectButton").isDown(), 2000);
}

TEST_F(SolunarInfoWindowTest, CloseStoresItsPlaceAndClearsTheSetupFlag) {
    // The setup flag is stored as "1" before Open so that closing can be seen clearing it to "0".
    keys::Write(store, keys::kSetupDayLightSaving, "1");
    Open();
    Button("TimeButton").click();
    QPointer<SolunarTimeWindow> time = window->TimeWindow();
    window->move(200, 150);
    // The window goes away after CloseWindow, so the test polls the QPointer until it is null. The
    // time window it opened goes with it.
    window->CloseWindow();
    QTRY_VERIFY(window.isNull());
    EXPECT_TRUE(time.isNull());
    EXPECT_EQ(keys::Read(store, keys::kSetupDayLightSaving), "0");
    EXPECT_NE(store.ReadSetting("Window Positions", "SunMoonInfo Left", "none"), "none");
}

// Settings that keep the offers and the setup guide out of the way.
MemorySettingsStore QuietStore() {
    // Offers and tips are switched off so that no prompt opens over the main window during a test.
    MemorySettingsStore store = FixedZoneStore();
    keys::Write(store, keys::kRemindWeather, "N");
    keys::Write(store, keys::kRemindWxtide, "N");
    keys::Write(store, keys::kTips, "N");
    return store;
}

// The main window with its coordinator, on 15 March 2006 in Sydney.
class SunMoonInfoFromCalendar : public ::testing::Test {
protected:
    void SetUp() override {
        // The coordinator is attached to the main window before it is shown. The 400 ms wait runs
        // the event loop before any test selects a day.
        windows = new WindowCoordinator(mainWindow, settings, desktop, {});
        mainWindow.show();
        QTest::qWait(400);
    }

    // Declaration order gives the store, then the settings reading it, then the desktop, then the
    // main window using both.
    MemorySettingsStore store = QuietStore();
    SettingsModel settings{store};
    ScriptedDesktop desktop;  // 15 March 2006, noon
    MainWindow mainWindow{settings, desktop, {}};
    WindowCoordinator* windows = nullptr;
};

TEST_F(SunMoonInfoFromCalendar, ADayClickOpensTheWindowOnThatDay) {

    // March 2006 starts on a Wednesday (cell 4): the 20th is cell 23.
    mainWindow.SelectDay(23);
    // SelectDay takes a cell index. The first test opens the information window as a child of the
    // main window, so findChild reaches it.
    auto* info = mainWindow.findChild<SolunarInfoWindow*>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(mainWindow.Calendar().SelectedDate(), (LocalDate{2006, 3, 20}));
    EXPECT_EQ(info->findChild<QLabel*>("SelectTxt")->text(), "20 Mar 2006");
    EXPECT_EQ(info->findChild<QLabel*>("MoonTransitTxt")->text(), "03:20");

    // Another day updates the same window.
    mainWindow.SelectDay(18);
    EXPECT_EQ(mainWindow.findChildren<SolunarInfoWindow*>().size(), 1);
    EXPECT_EQ(info->findChild<QLabel*>("SelectTxt")->text(), "15 Mar 2006");
    EXPECT_EQ(info->findChild<QLabel*>("MoonDescTxt")->text(), "Full");
}

TEST_F(SunMoonInfoFromCalendar, AChangeOfZoneLeavesAHiddenWindowHiddenAndRefreshesEveryField) {

    // A day of March 2006 whose moon age is not the same at 10 hours west.
    const auto ages = [&](int zoneHours) {
        // Predicts March 2006 for a fixed zone of zoneHours × 60 minutes without daylight saving,
        // apart from the window, so both zones can be compared.
        UserSettings values = settings.Values();
        values.Place.Zone = FixedZone({zoneHours * 60, false});
        return PredictMonth(mainWindow.Calendar().Table(), InitializePhaseGradientArray(),
                            CalendarMonthRequest(values, 2006, 3));
    };
    const MonthPrediction east = ages(10);
    const MonthPrediction west = ages(-10);
    int day = 1;
    while (day <= 31 && MoonAgeOfDay(east, day) == MoonAgeOfDay(west, day)) ++day;
    ASSERT_LE(day, 31);

    // Maps the day to its cell: with FirstWeekday 4, day 1 becomes cell 4.
    mainWindow.SelectDay(east.FirstWeekday + day - 1);
    SolunarInfoWindow* info = windows->SunMoon();
    ASSERT_NE(info, nullptr);
    // The singular is used below 2, so age 1 gives "Age 1 day" and age 15 gives "Age 15 days".
    const auto ageText = [](int age) {
        return QStringLiteral("Age %1 %2").arg(age).arg(age < 2 ? QStringLiteral("day") : QStringLiteral("days"));
    };
    EXPECT_EQ(info->findChild<QLabel*>("MoonAgeTxt")->text(), ageText(MoonAgeOfDay(east, day)));

    // The "T" status command opens the time zone window, and the information window is then
    // hidden.
    mainWindow.RunStatusCommand(QStringLiteral("T"));
    EXPECT_FALSE(info->isVisible());
    TimeZoneWindow* zone = windows->Places().TimeZone();
    ASSERT_NE(zone, nullptr);
    // The final check expects the west ages, so this bias step and apply must leave the place at
    // ten hours west.
    zone->findChild<QPushButton*>("BiasMinus")->click();
    zone->findChild<QPushButton*>("ApplyCommand")->click();
    EXPECT_FALSE(info->isVisible()) << "Apply refreshes only a window on show";
    zone->findChild<QPushButton*>("CommandOK")->click();
    EXPECT_FALSE(info->isVisible()) << "and so does OK";

    // Only after showing and recomputing does the age follow the new zone.
    info->show();
    info->ShowSunMoonInformation();
    EXPECT_EQ(info->findChild<QLabel*>("MoonAgeTxt")->text(), ageText(MoonAgeOfDay(west, day)));
}

}  // namespace
}  // namespace corvane::ui
