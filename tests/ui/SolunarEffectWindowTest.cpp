#include "tests/ui/FixedZoneStore.h"
#include "ui/SolunarEffectWindow.h"

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "format/DayTexts.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/KeyedStatusBar.h"
#include "ui/QtText.h"
#include "ui/RangeGauge.h"
#include "ui/SolunarWindows.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/TideCurveView.h"
#include "ui/MainWindow.h"
#include "ui/WindowCoordinator.h"
#include "tests/support/ProcessEnded.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/ZonedPlaceLists.h"

namespace corvane::ui {
namespace {

namespace fs = std::filesystem;
namespace keys = settings;
using testing::ScriptedDesktop;

constexpr int kAnswerWaitMs = 10000;
constexpr const char* kHeading = "Year,Month,Day,Hour,Minute,Height (m),Type\r\n";

// The Sun and Moon window on 15 March 2006 (a full moon) at Sydney, and the
// Solunar Effect window beside it, with tide programs scripted in a private
// folder that count their runs.
class SolunarEffectWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshTestFolder("corvane-lunar-info");
        desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), QTime(12, 0, 0));
    }
    void TearDown() override {
        delete effect.data();
        delete sunMoon.data();
        fs::remove_all(folder);
    }

    // A tide program whose body runs after it has counted the run; $out is
    // the file it must answer in.
    std::string Program(const std::string& body) {
        const fs::path script = folder / "tide.sh";
        std::ofstream(script) << "#!/bin/sh\nfor out; do :; done\necho run >> '" << (folder / "runs").string()
                              << "'\n" << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return "\"" + script.string() + "\"";
    }
    // A program that answers with `text`.
    std::string Answering(const std::string& text) {
        std::ofstream(folder / "answer") << text;
        return Program("cat '" + (folder / "answer").string() + "' > \"$out\"");
    }
    int Runs() const {
        std::ifstream in(folder / "runs");
        int runs = 0;
        for (std::string line; std::getline(in, line);) ++runs;
        return runs;
    }

    SolunarEffectWindow& Open(const std::string& program = {}, int timeoutMs = solunar::kTideTimeoutMs) {
        settings = std::make_unique<SettingsModel>(store);
        calendar = std::make_unique<CalendarModel>(*settings, desktop);
        calendar->ShowMonth(selected.Year, selected.Month);
        calendar->SelectDay(selected.Day);
        sunMoon = new SolunarInfoWindow(*settings, *calendar, desktop);
        sunMoon->show();
        effect = new SolunarEffectWindow(*settings, *calendar, program, desktop, nullptr, timeoutMs);
        effect->show();
        effect->Activate();
        return *effect;
    }
    // Activates and waits for the run it starts to answer.
    void ActivateAndWait() {
        QSignalSpy shown(effect.data(), &SolunarEffectWindow::tidesShown);
        effect->Activate();
        if (effect->IsTideRunning()) {
            ASSERT_TRUE(shown.wait(kAnswerWaitMs));
        }
    }
    void WaitForAnswer() {
        QSignalSpy shown(effect.data(), &SolunarEffectWindow::tidesShown);
        if (effect->IsTideRunning()) {
            ASSERT_TRUE(shown.wait(kAnswerWaitMs));
        }
    }

    template <typename T = QLabel>
    T& Find(const QString& name) const {
        T* widget = effect->findChild<T*>(name);
        if (widget == nullptr) throw std::runtime_error("no widget " + name.toStdString());
        return *widget;
    }
    QString Text(const QString& name) const { return Find(name).text(); }
    QString Row(int n) const {
        const QString number = QString::number(n);
        return Text("TimeLabel(" + number + ")") + "|" + Text("HeightLabel(" + number + ")") + "|" +
               Text("TypeLabel(" + number + ")");
    }
    bool RowVisible(int n) const { return Find("TimeLabel(" + QString::number(n) + ")").isVisibleTo(effect); }
    QString Hint() const { return effect->findChild<KeyedStatusBar*>()->PanelText(1); }
    static void Hover(QWidget& widget) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&widget, &enter);
    }

    fs::path folder;
    MemorySettingsStore store = FixedZoneStore();
    std::unique_ptr<SettingsModel> settings;  // made on opening, after what a test stores first
    LocalDate selected{2006, 3, 15};  // the day picked in the calendar when the windows open
    ScriptedDesktop desktop;
    std::unique_ptr<CalendarModel> calendar;
    QPointer<SolunarInfoWindow> sunMoon;
    QPointer<SolunarEffectWindow> effect;
};

TEST_F(SolunarEffectWindowTest, FirstOpeningShowsTheDefaultsAndTheDaysPeriods) {
    Open();
    EXPECT_EQ(Find<QScrollBar>("MajorScroll").value(), 8);
    EXPECT_EQ(Find<QScrollBar>("MinorScroll").value(), 4);
    EXPECT_EQ(Text("MajorPeriod"), "2");
    EXPECT_EQ(Text("MinorPeriod"), "1");
    EXPECT_EQ(Text("ActivitySliderDisplay"), "0");
    EXPECT_EQ(Text("MajorTime1"), Q(format::TextsOf(effect->Periods()).Major1));
    EXPECT_FALSE(Text("MajorTime1").isEmpty());
    // Full moon: the greatest range.
    EXPECT_EQ(effect->TideRangeText(), "Maximum Tidal Range");
    EXPECT_EQ(Find<RangeGauge>("RangeGauge").Value(), 7);
    EXPECT_EQ(Hint(), "Maximum Tidal Range");
    EXPECT_EQ(Text("WxtideDesc"), "WXTIDE32 Not Installed");
}

TEST_F(SolunarEffectWindowTest, StoredSettingsShownAndClampedIntoTheControlsRanges) {
    struct Case {
        const char *major, *minor, *adjustment;
        int majorValue, minorValue, adjustmentValue;
        const char *majorText, *minorText, *adjustmentText;
    };
    const Case cases[] = {
        {"9", "5", "-3", 9, 5, -3, "2.25", "1.25", "-1.5"},
        {"24", "24", "3", 24, 24, 3, "6", "6", "+1.5"},
        {"30", "2", "-15", 24, 4, -10, "6", "1", "-5"},
        {"x", "", "40", 8, 4, 10, "2", "1", "+5"},
    };
    for (const Case& c : cases) {
        keys::Write(store, keys::kActivityMajorPeriod, c.major);
        keys::Write(store, keys::kActivityMinorPeriod, c.minor);
        keys::Write(store, keys::kActivityTimeAdjustment, c.adjustment);
        Open();
        EXPECT_EQ(Find<QScrollBar>("MajorScroll").value(), c.majorValue) << c.major;
        EXPECT_EQ(Find<QScrollBar>("MinorScroll").value(), c.minorValue) << c.minor;
        EXPECT_EQ(Find<QSlider>("ActivitySlider").value(), c.adjustmentValue) << c.adjustment;
        EXPECT_EQ(Text("MajorPeriod"), c.majorText);
        EXPECT_EQ(Text("MinorPeriod"), c.minorText);
        EXPECT_EQ(Text("ActivitySliderDisplay"), c.adjustmentText);
        delete effect.data();
        delete sunMoon.data();
    }
}

TEST_F(SolunarEffectWindowTest, ControlsRecomputeAndOkStoresThemWithThePosition) {
    Open();
    const QString before = Text("MajorTime1");
    Find<QScrollBar>("MajorScroll").setValue(12);
    EXPECT_EQ(Text("MajorPeriod"), "3");
    EXPECT_NE(Text("MajorTime1"), before);
    Find<QScrollBar>("MinorScroll").setValue(5);
    EXPECT_EQ(Text("MinorPeriod"), "1.25");
    Find<QSlider>("ActivitySlider").setValue(-1);
    EXPECT_EQ(Text("ActivitySliderDisplay"), "-0.5");
    EXPECT_EQ(Hint(), "Activity Time Adjustment");
    // An empty description takes nothing's place: the report button stays drawn.
    EXPECT_TRUE(Find<QToolButton>("GenerateReport").isVisibleTo(effect));

    Find<QPushButton>("OkCmd").click();
    EXPECT_EQ(keys::Read(store, keys::kActivityMajorPeriod), "12");
    EXPECT_EQ(keys::Read(store, keys::kActivityMinorPeriod), "5");
    EXPECT_EQ(keys::Read(store, keys::kActivityTimeAdjustment), "-1");
    EXPECT_NE(store.ReadSetting("Window Positions", "LunarInfo Top", "none"), "none");
    EXPECT_NE(store.ReadSetting("Window Positions", "LunarInfo Left", "none"), "none");
    QTest::qWait(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(effect.isNull());
}

TEST_F(SolunarEffectWindowTest, TideTableFromTheProgramsAnswer) {
    Open(Answering(std::string("Sydney, NSW, Australia,-33.85,151.23\r\n") + kHeading +
                   "2006,03,15,06,12,1.50,H\r\n2006,03,15,12,30,0.4,L\r\n"));
    EXPECT_EQ(Text("WxtideDesc"), "Getting information...");
    WaitForAnswer();
    EXPECT_EQ(Text("WxtideDesc"), "Sydney");
    EXPECT_EQ(Text("HeightORCurrent"), "Height");
    EXPECT_EQ(Row(1), "06:12|1.5m / 4.92ft|H");
    EXPECT_EQ(Row(2), "12:30|0.4m / 1.31ft|L");
    EXPECT_EQ(Row(3), " | | ");
    EXPECT_FALSE(Find<QToolButton>("CurrentNext").isVisibleTo(effect));
    // This program writes no levels: the table stands alone.
    EXPECT_FALSE(Find<TideCurveView>("TideCurve").isVisibleTo(effect));
}

TEST_F(SolunarEffectWindowTest, SixCurrentsShowFourAndTheNextGroupOnAClick) {
    std::string answer = "The Race,41.2,-72.0\r\nheading\r\n";
    for (const char* row : {"1,5,0,S", "4,10,3.1,F", "7,20,0,S", "10,40,-2.9,E", "13,30,0,S", "16,45,3.3,F"}) {
        answer += std::string("2006,3,15,") + row + "\r\n";
    }
    Open(Answering(answer));
    WaitForAnswer();
    EXPECT_EQ(Text("HeightORCurrent"), "Current");
    EXPECT_TRUE(RowVisible(4));
    EXPECT_FALSE(RowVisible(5));
    EXPECT_EQ(Row(6), "16:45|3.3 knots|F");
    ASSERT_TRUE(Find<QToolButton>("CurrentNext").isVisibleTo(effect));
    effect->ShowOtherTideRows();
    EXPECT_FALSE(RowVisible(1));
    EXPECT_TRUE(RowVisible(5));
    EXPECT_TRUE(RowVisible(8));
    EXPECT_EQ(Row(7), " | | ");
    effect->ShowOtherTideRows();  // two groups: back to the first
    EXPECT_TRUE(RowVisible(1));
    EXPECT_FALSE(RowVisible(5));
}

// A day of currents may hold more events than two groups of four: every one
// of them is shown, a group at a time.
TEST_F(SolunarEffectWindowTest, EveryCurrentEventOfTheDayIsShownAGroupAtATime) {
    std::string answer = "Smith Island,48.3,-122.9\r\nheading\r\n";
    for (int event = 0; event < 10; ++event) {
        answer += "2003,9,22," + std::to_string(event * 2) + ",30," + (event % 2 ? "0.7,F" : "0,S") + "\r\n";
    }
    Open(Answering(answer));
    WaitForAnswer();
    effect->ShowOtherTideRows();
    effect->ShowOtherTideRows();
    EXPECT_FALSE(RowVisible(1));
    EXPECT_TRUE(RowVisible(9));
    EXPECT_EQ(Row(10), "18:30|0.7 knots|F");
    effect->ShowOtherTideRows();
    EXPECT_TRUE(RowVisible(1));
}

TEST_F(SolunarEffectWindowTest, TheSameDayAndPlaceDoNotRunTheProgramAgain) {
    Open(Answering("Eden,1,2\r\nh\r\n"));
    WaitForAnswer();
    ActivateAndWait();
    EXPECT_EQ(Runs(), 1);

    const auto runsAfter = [&](auto change) {
        change();
        ActivateAndWait();
        return Runs();
    };
    EXPECT_EQ(runsAfter([&] { settings->Change([](UserSettings& s) { s.Place.Zone.Fixed.DaylightSaving = true; }); }), 2);
    EXPECT_EQ(runsAfter([&] { settings->Apply([](UserSettings& s) { s.Place.Zone = FixedZone({9 * 60, false}); }); }), 3);
    EXPECT_EQ(runsAfter([&] { settings->Change([](UserSettings& s) { s.Place.Name = "Eden, Australia"; }); }), 4);
    EXPECT_EQ(runsAfter([&] { calendar->SelectDay(16); }), 5);
    EXPECT_EQ(runsAfter([] {}), 5);
}

TEST_F(SolunarEffectWindowTest, WithoutAProgramOrAfter2037NothingRuns) {
    Open();
    EXPECT_EQ(Text("WxtideDesc"), "WXTIDE32 Not Installed");
    delete effect.data();
    delete sunMoon.data();

    selected = LocalDate{2038, 3, 15};
    Open(Answering("Eden,1,2\r\n"));
    EXPECT_EQ(Text("WxtideDesc"), "Information until 2037");
    EXPECT_FALSE(effect->IsTideRunning());
    EXPECT_EQ(Runs(), 0);
}

// The answer of an earlier run is never read as this run's, whatever the
// program does.
TEST_F(SolunarEffectWindowTest, FailingSlowOrHangingProgramsGiveNoStaleAnswer) {
    Open(Answering("Old Station,1,2\r\nh\r\n"));
    WaitForAnswer();
    ASSERT_EQ(Text("WxtideDesc"), "Old Station");
    Program("exit 3");
    calendar->SelectDay(16);
    ActivateAndWait();
    EXPECT_EQ(Text("WxtideDesc"), "No information available");
    delete effect.data();
    delete sunMoon.data();

    // A slow program: the window keeps working while it runs.
    selected = LocalDate{2006, 3, 15};
    Open(Program("sleep 1; printf 'Slow Station,1,2\\r\\nh\\r\\n' > \"$out\""));
    EXPECT_TRUE(effect->IsTideRunning());
    Find<QScrollBar>("MajorScroll").setValue(10);
    EXPECT_EQ(Text("MajorPeriod"), "2.5");
    WaitForAnswer();
    EXPECT_EQ(Text("WxtideDesc"), "Slow Station");
    delete effect.data();
    delete sunMoon.data();

    // A program that never finishes is ended after the timeout.
    Open(Program("exec sleep 60"), 300);
    WaitForAnswer();
    EXPECT_EQ(Text("WxtideDesc"), "No information available");
    EXPECT_FALSE(effect->IsTideRunning());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A newer day while a run is still going: the older run is ended and its
// answer never shown.
TEST_F(SolunarEffectWindowTest, ANewerDayDropsTheAnswerOfARunStillGoing) {
    Open(Program("case \"$*\" in\n*2006:03:15:*) sleep 1; printf 'Slow Station,1,2\\r\\nh\\r\\n' > \"$out\";;\n"
                 "*) printf 'New Station,1,2\\r\\nh\\r\\n' > \"$out\";;\nesac"));
    ASSERT_TRUE(effect->IsTideRunning());
    for (int wait = 0; wait < 200 && Runs() == 0; ++wait) QTest::qWait(10);  // the slow run is under way
    ASSERT_EQ(Runs(), 1);
    calendar->SelectDay(16);
    QSignalSpy shown(effect.data(), &SolunarEffectWindow::tidesShown);
    effect->Activate();
    ASSERT_TRUE(shown.wait(kAnswerWaitMs));
    EXPECT_EQ(Text("WxtideDesc"), "New Station");
    EXPECT_FALSE(shown.wait(1500)) << "the older run answered too";
    EXPECT_EQ(Text("WxtideDesc"), "New Station");
    EXPECT_EQ(Runs(), 2);
}

// Closing the window while the program hangs ends the program at once
// instead of waiting for its time limit (here far beyond the test's).
TEST_F(SolunarEffectWindowTest, ClosingEndsAHangingProgram) {
    const fs::path pidFile = folder / "pid";
    Open(Program("echo $$ > '" + pidFile.string() + "'\nexec sleep 600"), 600000);
    pid_t program = 0;
    for (int wait = 0; wait < 200 && !(std::ifstream(pidFile) >> program); ++wait) QTest::qWait(50);
    ASSERT_GT(program, 0);
    effect->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(effect.isNull());
    EXPECT_TRUE(ProcessEnded(program));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SolunarEffectWindowTest, ErrorLineIsShownAndRepeatedInAMessage) {
    Open(Answering("ERROR: no tide station is named \"Nowhere\"\r\n"));
    WaitForAnswer();
    EXPECT_EQ(Text("WxtideDesc"), "ERROR: no tide station is named \"Nowhere\"");
    effect->ShowTideError();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0], Text("WxtideDesc"));
}

TEST_F(SolunarEffectWindowTest, BuiltInTideProgramGivesTheTableAndTheCurve) {
    keys::Write(store, keys::kLocationDesc, "Seattle, Puget Sound, Washington");
    SaveZone(FixedZone({-8 * 60, false}), store);
    Open("\"" CORVANE_TIDE_PROGRAM "\"");
    WaitForAnswer();
    EXPECT_EQ(Text("WxtideDesc"), "Seattle");
    EXPECT_EQ(Text("HeightORCurrent"), "Height");
    EXPECT_EQ(Row(1), "05:19|3.43m / 11.25ft|H");
    EXPECT_EQ(Row(4), "23:19|0.75m / 2.46ft|L");
    EXPECT_TRUE(Find<TideCurveView>("TideCurve").isVisibleTo(effect));
    EXPECT_EQ(Find<TideCurveView>("TideCurve").Curve().levels.size(), 145u);
}

// Brest's clocks go back at 03:00: the day's curve runs its 25 real hours
// with the change marked, and its first high water is shown on the new time.
TEST_F(SolunarEffectWindowTest, BuiltInTideProgramsCurveRunsAClockChangeDaysRealHours) {
    keys::Write(store, keys::kLocationDesc, "Brest, France");
    SaveZone({"Europe/Paris", {60, false}}, store);
    selected = {2026, 10, 25};
    Open("\"" CORVANE_TIDE_PROGRAM "\"");
    WaitForAnswer();
    EXPECT_EQ(Row(1), "04:01|6.49m / 21.29ft|H");
    const solunar::TideCurve& curve = Find<TideCurveView>("TideCurve").Curve();
    EXPECT_EQ(curve.DayMinutes, 1500);
    ASSERT_EQ(curve.levels.size(), 151u);
    EXPECT_EQ(curve.levels.back().Minutes, 1500);
    ASSERT_EQ(curve.Shifts.size(), 1u);
    EXPECT_EQ(curve.Shifts[0].RealMinute, 180);
    EXPECT_EQ(curve.Shifts[0].ShiftMinutes, -60);
}

// Sydney's clocks change in the small hours: the tide program runs from the
// day's midnight in the offset then in force, for the two days a 25-hour day
// needs, and each row is shown in the offset in force at its instant, as the
// Sun and Moon window shows the day's events; nothing past the day's end.
TEST_F(SolunarEffectWindowTest, OnAChangeDayRowsAndPeriodsFollowTheClocks) {
    struct Case {
        LocalDate date;
        std::string rows;  // as the program answers them, on the offset of the day's midnight
        std::vector<QString> shown;
    };
    const Case cases[] = {
        // Back from +11 to +10 at 03:00: 08:45 on +11 is 07:45 on the clocks.
        {{2026, 4, 5}, "2026,04,05,02,30,1.50,H\r\n2026,04,05,08,45,0.40,L\r\n",
         {"02:30|1.5m / 4.92ft|H", "07:45|0.4m / 1.31ft|L"}},
        // Forward from +10 to +11 at 02:00: 02:40 on +10 is 03:40; 23:00 on +10
        // is the next day's midnight.
        {{2026, 10, 4},
         "2026,10,04,00,40,1.50,H\r\n2026,10,04,02,40,0.40,L\r\n2026,10,04,22,59,1.60,H\r\n"
         "2026,10,04,23,00,0.50,L\r\n",
         {"00:40|1.5m / 4.92ft|H", "03:40|0.4m / 1.31ft|L", "23:59|1.6m / 5.25ft|H", " | | "}},
    };
    for (const Case& c : cases) {
        SaveZone({"Australia/Sydney", {600, false}}, store);
        selected = c.date;
        Open(Answering("Sydney, NSW, Australia,-33.85,151.23\r\n" + std::string(kHeading) + c.rows));
        WaitForAnswer();
        for (std::size_t n = 0; n < c.shown.size(); ++n) EXPECT_EQ(Row(static_cast<int>(n) + 1), c.shown[n]) << n;
        // The periods the window works out again are the Sun and Moon window's day's.
        const solunar::SolunarPeriods& shownDay = calendar->ComputedDay().Periods;
        for (auto period : {&solunar::SolunarPeriods::Major1, &solunar::SolunarPeriods::Major2,
                            &solunar::SolunarPeriods::Minor1, &solunar::SolunarPeriods::Minor2}) {
            EXPECT_EQ(effect->Periods().*period, shownDay.*period) << c.date.Month;
        }
        delete effect.data();
        delete sunMoon.data();
    }
}

// A listed town is asked for by the station giving its tides, named in the
// Tide frame; beyond 30 km there is nothing to ask.
TEST_F(SolunarEffectWindowTest, AListedTownGetsTheTidesOfItsNearbyStation) {
    const fs::path lists = folder / "lists";
    fs::create_directories(lists);
    WriteZonedPlaceLists(lists);
    keys::Write(store, keys::kLocationDesc, "Manly, NSW, Australia");
    Open(Answering("Sydney, NSW, Australia,-33.85,151.23\r\nh\r\n"));
    effect->SetPlaceListFolder(lists);
    ActivateAndWait();
    EXPECT_EQ(effect->TideQueryKey().Location, kSydneyFortDenison);
    EXPECT_EQ(Text("TideStation"), "Sydney Fort Denison, New South Wales, 8 km");
    EXPECT_TRUE(Find("TideStation").isVisibleTo(effect));

    settings->Change([](UserSettings& s) { s.Place.Name = "Canberra, Australia"; });
    const int runs = Runs();
    effect->Activate();
    EXPECT_FALSE(effect->IsTideRunning());
    EXPECT_EQ(Runs(), runs);
    EXPECT_EQ(Text("WxtideDesc"), "No tide station within 30 km");
    EXPECT_FALSE(Find("TideStation").isVisibleTo(effect));
}

TEST_F(SolunarEffectWindowTest, HintsAndDescriptions) {
    Open();
    Hover(Find("MajorLabel"));
    EXPECT_EQ(Hint(), "Usually longer but generally less intense than Minor Periods");
    EXPECT_TRUE(Find("LunarInfoDesc").isVisibleTo(effect));
    EXPECT_TRUE(Text("LunarInfoDesc").startsWith("The major activity period occurs"));
    EXPECT_FALSE(Find<QToolButton>("GenerateReport").isVisibleTo(effect));

    Hover(Find("MajorTime2"));
    EXPECT_EQ(Hint(), "Major Period 2");
    EXPECT_EQ(Text("LunarInfoDesc"), "");
    EXPECT_TRUE(Find<QToolButton>("GenerateReport").isVisibleTo(effect));
    Hover(Find<RangeGauge>("RangeGauge"));
    EXPECT_EQ(Hint(), "Maximum Tidal Range");
    EXPECT_TRUE(Text("LunarInfoDesc").startsWith("Spring tides are strongest"));
    Hover(Find("WxtideDesc"));
    EXPECT_EQ(Hint(), "Tidal Information");
    Hover(Find<QPushButton>("OkCmd"));
    EXPECT_EQ(Hint(), "Close Solunar Effect");

    Hover(*effect);
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(Find("LunarInfoDesc").isVisibleTo(effect));
    EXPECT_TRUE(Find<QToolButton>("GenerateReport").isVisibleTo(effect));
}

TEST(SolunarEffectFromSunMoon, OpensFromTheEffectButtonFollowsDayClicksAndClosesWithIt) {
    MemorySettingsStore store = FixedZoneStore();
    keys::Write(store, keys::kRemindWeather, "N");
    keys::Write(store, keys::kRemindWxtide, "N");
    keys::Write(store, keys::kTips, "N");
    ScriptedDesktop desktop;
    desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), QTime(12, 0, 0));
    SettingsModel appSettings(store);
    MainWindow mainWindow(appSettings, desktop, {});
    auto* coordinator =
        new WindowCoordinator(mainWindow, appSettings, desktop, {{}, fs::temp_directory_path() / "corvane-no-tides"});
    SolunarWindows* windows = &coordinator->Solunar();
    mainWindow.show();
    QTest::qWait(400);

    // March 2006 starts on a Wednesday (cell 4): the 20th is cell 23.
    mainWindow.SelectDay(23);
    SolunarInfoWindow* sunMoon = coordinator->SunMoon();
    ASSERT_NE(sunMoon, nullptr);
    auto* effectButton = sunMoon->findChild<QToolButton*>("EffectButton");
    EXPECT_TRUE(effectButton->isEnabled());
    effectButton->click();
    QPointer<SolunarEffectWindow> effect = windows->SolunarEffect();
    ASSERT_FALSE(effect.isNull());
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->TideQueryKey().Day, "20");

    // A day clicked while it is open is shown in it at once.
    mainWindow.SelectDay(18);
    EXPECT_EQ(effect->TideQueryKey().Day, "15");
    EXPECT_EQ(effect->TideRangeText(), "Maximum Tidal Range");

    sunMoon->CloseWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(effect.isNull());
}

}  // namespace
}  // namespace corvane::ui
