/*
 * Checks the setup guide dialog against a running main window and its coordinated windows: each
 * test starts the application, reaches the guide, takes steps on it, and checks the windows shown,
 * the settings written to the store and the main window's display. Guide() shows the guide before
 * returning it, so every helper call leaves a guide open, made afresh if it was closed. Step waits
 * a redraw after each step, so later checks see its effects. Covered are showing at start, storing
 * on OK, the windows each step opens and closes, focus coming back, toggling steps, steps a fixed
 * category type disables, and hints and help links.
 */
#include "ui/SetupGuide.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QAction>

#include "tests/ui/CoordinatedWindows.h"
#include "ui/AboutWindow.h"
#include "ui/PhaseCategoriesWindow.h"
#include "ui/LocationWindow.h"
#include "ui/SolunarEffectWindow.h"
#include "ui/PhaseStrip.h"
#include "ui/PhaseSettingsWindow.h"
#include "ui/ReportHeadingsWindow.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/SetupGuideWindow.h"
#include "ui/TimeZoneWindow.h"

namespace corvane::ui {
namespace {

namespace keys = settings;

class SetupGuideTest : public testing::CoordinatedWindows {
protected:
    SetupGuideWindow& Guide() {
        // Show() comes first, so the Window() read next is never that of a closed guide, unless
        // showing fails.
        windows->Guide().Show();
        return *windows->Guide().Window();
    }
    void Step(SetupStep step) {
        // The wait lets queued repaints and status changes land before a test reads them.
        Guide().TakeStep(step);
        QTest::qWait(kRedrawWaitMs);
    }
    // QtTest's QTRY macros would not tell gtest of a failure.
    static bool ActiveSoon(const QWidget* window) {
        // qWaitFor keeps processing events until the window is active or its default timeout runs
        // out, then returns false, so ASSERT_TRUE reports the failure through gtest.
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }
    // Each step's number label turns bold when that step is the marked one.
    bool NumberIsBold(const char* name) { return Guide().findChild<QLabel*>(name)->font().bold(); }
    report::MoonPicture FirstQuarterPicture() {
        auto* strip = main->findChild<PhaseStrip*>("MoonPhaseDay");
        // Strip slots count from 1 and prediction slots from 0, hence j - 1; the first slot
        // holding a first quarter gives the picture.
        for (int j = 1; j <= PhaseStrip::kSlots; ++j) {
            const std::optional<MonthPhase>& phase = main->Prediction().Phases.Slots[static_cast<std::size_t>(j - 1)];
            if (phase && phase->event.phase == Phase::First) return strip->Slot(j).picture;
        }
        // With no first quarter on show the test fails but goes on, comparing a New picture.
        ADD_FAILURE() << "no first quarter on show";
        return report::MoonPicture::New;
    }
};

TEST_F(SetupGuideTest, ShownOneSecondAfterStartOnlyWhileWantedAndCentredWithoutAPosition) {
    // Run once with tips stored "Y" and once with "N"; only "Y" must bring the guide up.
    for (const char* tips : {"Y", "N"}) {
        keys::Write(store, keys::kTips, tips);
        Start();
        EXPECT_EQ(windows->Guide().Window(), nullptr);
        // 300 ms past the guide's delay gives the delayed show time to happen.
        QTest::qWait(MainWindow::kSetupGuideDelayMs + 300);
        SetupGuideWindow* guide = windows->Guide().Window();
        // tips is a const char*, so it is compared through std::string rather than by pointer.
        if (tips == std::string("N")) {
            EXPECT_EQ(guide, nullptr);
            continue;
        }
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isVisible());
        EXPECT_EQ(guide->windowTitle(), "Setup");
        EXPECT_EQ(guide->Hint(), "Click on a Step Heading to Setup");
        // Owned by the main window, for the window manager too: only a
        // dialog's owner is named to it.
        ASSERT_NE(guide->windowHandle(), nullptr);
        EXPECT_EQ(guide->windowHandle()->transientParent(), main->windowHandle());
        EXPECT_EQ(guide->windowType(), Qt::Dialog);
        // With no stored position the frame is centred on the primary screen's available area,
        // within 2 pixels.
        const QPoint centre = QApplication::primaryScreen()->availableGeometry().center();
        EXPECT_NEAR(guide->frameGeometry().center().x(), centre.x(), 2);
        EXPECT_NEAR(guide->frameGeometry().center().y(), centre.y(), 2);
    }
}

TEST_F(SetupGuideTest, OkStoresWhetherToShowAtStartAndWhere) {
    Start();
    for (bool checked : {false, true}) {
        SetupGuideWindow& guide = Guide();
        EXPECT_TRUE(guide.findChild<QCheckBox*>("SetUpTips")->isChecked()) << "not read from the store";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&guide));
        // The position is read back after the move, since the window manager may place the frame
        // differently.
        guide.move(300, 200);
        const QPoint where = guide.pos();
        guide.findChild<QCheckBox*>("SetUpTips")->setChecked(checked);
        guide.findChild<QPushButton*>("Command1")->click();
        // Deleting the closed guide lets the next Guide() call build a new one that reads the
        // store again.
        DeleteClosedWindows();
        EXPECT_EQ(windows->Guide().Window(), nullptr);
        EXPECT_EQ(keys::Read(store, keys::kTips), checked ? "Y" : "N");
        EXPECT_EQ(Guide().pos(), where) << "a stored position is used";
        // Closing without OK ends the round, so the next one starts from a freshly made guide.
        Guide().close();
        DeleteClosedWindows();
    }
}

TEST_F(SetupGuideTest, WindowStepsCloseTheOtherWindowsOpenTheirOwnAndMarkTheStep) {
    Start();
    struct Case {
        SetupStep step;
        const char* number;
        std::function<QWidget*()> shown;
    };
    const std::vector<Case> cases{
        {SetupStep::TimeZone, "TimeZoneNo", [this] { return Shown<TimeZoneWindow>(); }},
        {SetupStep::Location, "LocationNo", [this] { return Shown<LocationWindow>(); }},
        {SetupStep::Categories, "CategoriesNo", [this] { return Shown<PhaseCategoriesWindow>(); }},
        {SetupStep::Settings, "SettingsNo", [this] { return Shown<PhaseSettingsWindow>(); }},
        {SetupStep::Reports, "ReportingNo", [this] { return Shown<ReportHeadingsWindow>(); }},
    };
    for (const Case& c : cases) {
        // The About window is opened first so each step can be seen closing the other windows.
        main->findChild<QAction*>("HelpAbout")->trigger();
        ASSERT_NE(Shown<AboutWindow>(), nullptr);
        Step(c.step);
        EXPECT_EQ(Shown<AboutWindow>(), nullptr) << c.number;
        EXPECT_NE(c.shown(), nullptr) << c.number;
        EXPECT_EQ(Guide().MarkedStep(), c.step);
        EXPECT_TRUE(NumberIsBold(c.number));
        // A step other than its own must not be bold: TimeZoneNo, or LocationNo when the step is
        // TimeZone itself.
        EXPECT_FALSE(NumberIsBold(c.step == SetupStep::TimeZone ? "LocationNo" : "TimeZoneNo"));
        EXPECT_TRUE(Guide().isVisible()) << "the guide stays";
    }
}

// Before, a step's window closing left the main window in front and the
// next click landed on the calendar.
TEST_F(SetupGuideTest, TheGuideComesBackToTheFrontWhenAStepsWindowCloses) {
    Start();
    SetupGuideWindow& guide = Guide();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&guide));
    struct Case {
        SetupStep step;
        std::function<QWidget*()> inFront;  // the step's window, which the guide leaves in front
        std::function<QWidget*()> closing;
        const char* closeButton;
    };
    // For these steps the window left in front is also the one closed; for Solunar Effect the Sun
    // and Moon window is closed instead.
    const auto categories = [this] { return Shown<PhaseCategoriesWindow>(); };
    const auto headings = [this] { return Shown<ReportHeadingsWindow>(); };
    const std::vector<Case> cases{
        {SetupStep::Categories, categories, categories, "CommandOK"},
        {SetupStep::Reports, headings, headings, "CommandOK"},
        {SetupStep::SolunarEffect, [this] { return Shown<SolunarEffectWindow>(); },
         [this] { return Shown<SolunarInfoWindow>(); }, "CommandClose"},
    };
    for (const Case& c : cases) {
        Step(c.step);
        ASSERT_NE(c.inFront(), nullptr);
        ASSERT_TRUE(ActiveSoon(c.inFront())) << static_cast<int>(c.step);
        // Putting the main window in front stands for the window manager's pick, so the guide must
        // take focus back itself.
        main->activateWindow();  // the window manager's choice once a window goes
        ASSERT_TRUE(ActiveSoon(main.get()));
        c.closing()->findChild<QPushButton*>(c.closeButton)->click();
        ASSERT_TRUE(ActiveSoon(&guide)) << static_cast<int>(c.step);
    }
    // The save dialog has closed when the step returns.
    main->activateWindow();
    ASSERT_TRUE(ActiveSoon(main.get()));
    // The file dialog answers before Step returns, so the guide must already be active again once
    // the step is over.
    Step(SetupStep::SaveSettings);
    ASSERT_TRUE(ActiveSoon(&guide));
}

TEST_F(SetupGuideTest, HemisphereStepTwiceReturnsToTheFirstValueAndRedrawsBothTimes) {
    keys::Write(store, keys::kHemisphere, "N");
    Start();
    // The first quarter's picture differs by hemisphere, so it shows that the moon strip was
    // redrawn.
    const report::MoonPicture northern = FirstQuarterPicture();
    Step(SetupStep::Hemisphere);
    // Status panel 4 shows the hemisphere letter, and each step flips it and the stored value, N
    // to S and back.
    EXPECT_EQ(main->StatusText(4), "S");
    EXPECT_EQ(keys::Read(store, keys::kHemisphere), "S");
    EXPECT_NE(FirstQuarterPicture(), northern);
    Step(SetupStep::Hemisphere);
    EXPECT_EQ(main->StatusText(4), "N");
    EXPECT_EQ(keys::Read(store, keys::kHemisphere), "N");
    EXPECT_EQ(FirstQuarterPicture(), northern);
    EXPECT_TRUE(NumberIsBold("HemisphereNo"));
}

TEST_F(SetupGuideTest, TimingStepTwiceTurnsTimingOnAndOffWithTheMarks) {
    Start();
    // A shift other than None on any prediction slot is a timing mark on the calendar.
    const auto anyMark = [this] {
        for (const std::optional<MonthPhase>& phase : main->Prediction().Phases.Slots) {
            if (phase && phase->shift != WindowShift::None) return true;
        }
        return false;
    };
    Step(SetupStep::Timing);
    // Status panel 3 reads "< >" while timing is on and "<X>" while it is off.
    EXPECT_EQ(main->StatusText(3), "< >");
    EXPECT_EQ(keys::Read(store, keys::kPhaseTiming), "Y");
    EXPECT_TRUE(anyMark());
    Step(SetupStep::Timing);
    EXPECT_EQ(main->StatusText(3), "<X>");
    EXPECT_EQ(keys::Read(store, keys::kPhaseTiming), "N");
    EXPECT_FALSE(anyMark());
}

TEST_F(SetupGuideTest, SolunarStepShowsTheSunkenDayElseTheEighthCell) {
    // Today, the 31st, is not in April: no cell is sunken there.
    desktop.now = QDateTime(QDate(2006, 3, 31), QTime(12, 0));
    Start();
    // FirstWeekday is the cell of the 1st, so adding 19 selects the 20th.
    main->SelectDay(main->Prediction().FirstWeekday + 19);
    DeleteClosedWindows();
    Step(SetupStep::SolunarEffect);
    EXPECT_EQ(main->Calendar().SelectedDate(), (LocalDate{2006, 3, 20}));
    EXPECT_NE(Shown<SolunarInfoWindow>(), nullptr);
    EXPECT_NE(Shown<SolunarEffectWindow>(), nullptr);

    // Scrolling on shows April, where today, 31 March, has no cell, so no cell is sunken.
    main->findChild<QScrollBar*>("MonthScroll")->setValue(3);
    QTest::qWait(400);
    ASSERT_EQ(main->SunkenDayCell(), std::nullopt);
    Step(SetupStep::SolunarEffect);
    // With no sunken day the step selects cell 8; April 2006 starts in cell 7, so cell 8 is the
    // 2nd.
    EXPECT_EQ(main->Calendar().SelectedDate(), (LocalDate{2006, 4, 2})) << "cell 8: April 2006 begins on a Saturday";
    EXPECT_NE(Shown<SolunarInfoWindow>(), nullptr);
    EXPECT_NE(Shown<SolunarEffectWindow>(), nullptr);
}

TEST_F(SetupGuideTest, SaveSettingsStepMarksItselfAndAsksWhereToSave) {
    Start();
    Step(SetupStep::SaveSettings);
    ASSERT_EQ(desktop.fileDialogs.size(), 1);
    // Each file dialog is recorded as "title|preset|filter", so the title is checked up to the
    // first bar.
    EXPECT_TRUE(desktop.fileDialogs[0].startsWith("Save Prediction Setting|"));
    EXPECT_TRUE(NumberIsBold("SaveSettingsNo"));
}

TEST_F(SetupGuideTest, AnOpenGuideFollowsTheCategoryTypeBothWays) {
    Start();
    SetupGuideWindow& guide = Guide();
    for (const char* type : {"Astronomy", "Fishing"}) {
        // Astronomy is taken as a fixed category type and Fishing is not; the open guide must
        // update its headings each time.
        main->ShowCategories({QString::fromLatin1(type), {"A", "B", "C", "D"}});
        const bool fixed = type == std::string("Astronomy");
        for (const char* heading : {"CategoriesStatus", "Settings", "Timing"}) {
            EXPECT_EQ(guide.findChild<QLabel*>(heading)->isEnabled(), !fixed) << type << " " << heading;
        }
    }
}

TEST_F(SetupGuideTest, AFixedCategoryTypeDisablesThePhaseSteps) {
    // The type is stored in capitals, and must still count as the fixed Astronomy type.
    keys::Write(store, keys::kCategoryType, "ASTRONOMY");
    Start();
    for (const char* heading : {"CategoriesStatus", "Settings", "Timing"}) {
        EXPECT_FALSE(Guide().findChild<QLabel*>(heading)->isEnabled()) << heading;
    }
    // Clicking a disabled step does nothing: no mark, no categories window, and timing stays "N".
    for (SetupStep step : {SetupStep::Categories, SetupStep::Settings, SetupStep::Timing}) Step(step);
    EXPECT_EQ(Guide().MarkedStep(), std::nullopt);
    EXPECT_EQ(Shown<PhaseCategoriesWindow>(), nullptr);
    EXPECT_EQ(keys::Read(store, keys::kPhaseTiming), "N");
    // Steps other than the phase steps still work under a fixed type.
    Step(SetupStep::Hemisphere);
    EXPECT_EQ(Guide().MarkedStep(), SetupStep::Hemisphere);
}

TEST_F(SetupGuideTest, HeadingsHintAndHelpLinksOpenTheStepsPages) {
    Start();
    SetupGuideWindow& guide = Guide();
    QLabel* heading = guide.findChild<QLabel*>("SolunarStatus");
    // An Enter event sent straight to the heading stands for the pointer moving onto it: the hint
    // shows and the background turns white.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(heading, &enter);
    EXPECT_EQ(guide.Hint(), "Click to Setup Solunar Effect");
    EXPECT_EQ(heading->palette().color(QPalette::Window), QColor(Qt::white));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(heading, &leave);
    // Leave clears the hint and takes the white background away again.
    EXPECT_EQ(guide.Hint(), "");
    EXPECT_NE(heading->palette().color(QPalette::Window), QColor(Qt::white));

    const std::vector<std::pair<const char*, const char*>> links{
        {"vbwHyperlink1", "timezone.html"},     {"vbwHyperlink2", "hemisphere.html"},
        {"vbwHyperlink8", "location.html"},     {"vbwHyperlink9", "solunareffect.html"},
        {"vbwHyperlink3", "phasecategories.html"}, {"vbwHyperlink4", "phasesettings.html"},
        {"vbwHyperlink5", "phasetimings.html"}, {"vbwHyperlink6", "reports.html"},
        {"vbwHyperlink7", "maindisplay.html"}};
    for (const auto& [name, page] : links) {
        QLabel* link = guide.findChild<QLabel*>(name);
        ASSERT_NE(link, nullptr) << name;
        desktop.openedUrls.clear();
        // Emitting the signal by hand stands for a click on the link; the page must open as a
        // local file in the data folder, and nothing else may open.
        emit link->linkActivated(QString::fromLatin1(page));
        EXPECT_EQ(desktop.openedUrls,
                  QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString((kDataFolder / page).string()))})
            << name;
        // The label's own text must carry the page as its href, so a real click would give the
        // same page.
        EXPECT_TRUE(link->text().contains(QStringLiteral("href=\"%1\"").arg(page))) << name;
    }
}

}  // namespace
}  // namespace corvane::ui
