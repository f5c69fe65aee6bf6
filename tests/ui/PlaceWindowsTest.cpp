/*
 * Checks the time zone and location windows that the main window's status panels open through
 * PlaceWindows. Each test builds a fresh main window, then finds buttons and scroll bars by object
 * name and clicks them. The windows are deleted later, not at once, so tests flush DeferredDelete
 * events before expecting TimeZone() or Location() to return null. A counter on daySelected shows
 * whether a day click got through while a place window was open.
 */
#include "ui/PlaceWindows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/LocationWindow.h"
#include "ui/MainWindow.h"
#include "ui/TimeZoneWindow.h"

using namespace corvane;
using namespace corvane::ui;

namespace {

const std::filesystem::path kFixtures = CORVANE_FILES_FIXTURES;
// Longer than the main window's deferred redraw.
constexpr int kRedrawWaitMs = 100;

class PlaceWindowsTest : public ::testing::Test {
protected:
    // These keys go into the store before SettingsModel is built from it, so the model starts with
    // them set to N.
    void SetUp() override {
        settings::Write(store, settings::kRemindWeather, "N");
        settings::Write(store, settings::kRemindWxtide, "N");
        settings::Write(store, settings::kTips, "N");
        settings = std::make_unique<SettingsModel>(store);
        main = std::make_unique<MainWindow>(*settings, desktop, MainWindowEnvironment{kFixtures, {}, "\"wxtide32\""});
        places = new PlaceWindows(*main, *settings, desktop, kFixtures);
        // Each emission that reaches the main window raises this count; the first test uses it to
        // see whether SelectDay was let through.
        QObject::connect(main.get(), &MainWindow::daySelected, [this] { ++daysSelected; });
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        // Waiting past the deferred redraw lets the status panels settle before any test reads
        // them.
        QTest::qWait(kRedrawWaitMs);
    }

    MemorySettingsStore store;
    std::unique_ptr<SettingsModel> settings;
    ui::testing::ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> main;
    PlaceWindows* places = nullptr;
    int daysSelected = 0;
};

}  // namespace

TEST_F(PlaceWindowsTest, StatusPanelsOpenTheWindowsAndDayClicksWaitForThem) {
    main->RunStatusCommand(QStringLiteral("T"));
    ASSERT_NE(places->TimeZone(), nullptr);
    EXPECT_TRUE(places->TimeZone()->isVisible());
    main->SelectDay(10);
    EXPECT_EQ(daysSelected, 0);
    // The two windows name their cancel buttons differently: CommandCancel here, CancelCommand in
    // the location window.
    places->TimeZone()->findChild<QPushButton*>("CommandCancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(places->TimeZone(), nullptr);

    main->RunStatusCommand(QStringLiteral("L"));
    ASSERT_NE(places->Location(), nullptr);
    EXPECT_TRUE(places->Location()->isVisible());
    main->SelectDay(10);
    EXPECT_EQ(daysSelected, 0);
    places->Location()->findChild<QPushButton*>("CancelCommand")->click();
    // No deferred deletes are flushed after this cancel, yet the next day click counts, so the
    // click unblocks day selection without the window being deleted first.
    main->SelectDay(10);
    EXPECT_EQ(daysSelected, 1);
}

TEST_F(PlaceWindowsTest, ApplyShowsTheNewZoneInTheStatusBar) {
    main->RunStatusCommand(QStringLiteral("T"));
    TimeZoneWindow& zone = *places->TimeZone();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zone));
    // The zone starts at +10 hours (the exit test expects 10 again). One single step added here
    // lowers it by one, so Apply shows gmt+09:00 in status panel 5.
    zone.findChild<QScrollBar*>("ZoneHrScroll")->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // down
    zone.findChild<QPushButton*>("ApplyCommand")->click();
    QTest::qWait(kRedrawWaitMs);
    EXPECT_EQ(main->StatusText(5), "gmt+09:00");
}

TEST_F(PlaceWindowsTest, StationPickedWithOkOpensTheTimeZoneWindow) {
    main->RunStatusCommand(QStringLiteral("L"));
    LocationWindow& location = *places->Location();
    location.findChild<QCheckBox*>("WXTIDE_Locations")->setChecked(true);
    // With the WXTIDE_Locations box checked, entry 2 of the list is the station the later checks
    // expect as Dover.
    location.PickPlace(2);
    location.findChild<QPushButton*>("OKCommand")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(places->Location(), nullptr);
    ASSERT_NE(places->TimeZone(), nullptr);
    EXPECT_TRUE(places->TimeZone()->isVisible());
    QTest::qWait(kRedrawWaitMs);
    EXPECT_EQ(main->StatusText(2), "Dover");
    EXPECT_EQ(main->StatusText(4), "N");
    EXPECT_NE(main->StatusText(5), "gmt+00:00") << "a station no longer resets the zone";
}

TEST_F(PlaceWindowsTest, ExitClosesBothWindowsAndForgetsAnUnstoredApply) {
    main->RunStatusCommand(QStringLiteral("L"));
    main->RunStatusCommand(QStringLiteral("T"));
    TimeZoneWindow& zone = *places->TimeZone();
    zone.findChild<QScrollBar*>("ZoneHrScroll")->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // down
    zone.findChild<QPushButton*>("ApplyCommand")->click();
    // Apply changes the hours in memory to 9 before exit. Only after ExitProgram does the value go
    // back to 10, because the apply was never stored.
    ASSERT_EQ(main->Settings().Values().Place.Zone.Fixed.Hours(), 9);
    main->ExitProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(places->TimeZone(), nullptr);
    EXPECT_EQ(places->Location(), nullptr);
    EXPECT_EQ(main->Settings().Values().Place.Zone.Fixed.Hours(), 10);
    main.reset();
}
