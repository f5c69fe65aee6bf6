/*
 * Drives the Solunar Time window through its arrow buttons, using a scripted desktop whose clock
 * is set before the window opens. It checks the hour and minute labels, the timeChanged signal and
 * the stored window position after OK. Each test must call Open first, because Shown and Click
 * read through the window pointer that Open fills.
 */
#include "tests/ui/FixedZoneStore.h"
#include "ui/SolunarTimeWindow.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "tests/ui/ScriptedDesktop.h"

namespace corvane::ui {
namespace {

class SolunarTimeWindowTest : public ::testing::Test {
protected:
    // The desktop clock is set before the window is built, so the window's first reading of the
    // time sees it; the date stays at 15 March 2006 and only the time varies.
    SolunarTimeWindow& Open(QTime now) {
        desktop.now = testing::OnPlaceClock(QDate(2006, 3, 15), now);
        window = new SolunarTimeWindow(settings, desktop);
        window->show();
        return *window;
    }
    // The QPointer turns null if the window deletes itself, as it does after OK, so deleting
    // through data() then does nothing.
    void TearDown() override { delete window.data(); }
    QString Shown() const {
        return window->findChild<QLabel*>("Hrs")->text() + ":" + window->findChild<QLabel*>("Mins")->text();
    }
    void Click(const char* arrow) { QTest::mouseClick(window->findChild<QToolButton*>(arrow), Qt::LeftButton); }

    MemorySettingsStore store = FixedZoneStore();
    SettingsModel settings{store};
    testing::ScriptedDesktop desktop;
    QPointer<SolunarTimeWindow> window;
};

TEST_F(SolunarTimeWindowTest, OpensOnTheClockAndStepsWithTheArrows) {
    Open(QTime(23, 59, 40));
    EXPECT_EQ(window->windowTitle(), "Solunar Time");
    EXPECT_EQ(Shown(), "23:59");
    // The spy starts after opening, so the first display of 23:59 is not counted among the
    // changes.
    QSignalSpy changed(window.data(), &SolunarTimeWindow::timeChanged);

    // Minute up from 59 wraps round to 00 without carrying into the hour.
    Click("MinUp");
    EXPECT_EQ(Shown(), "23:00");  // the hour stays
    // Hour up from 23 reaches a 24:00 end of day instead of wrapping to 00.
    Click("HrUp");
    EXPECT_EQ(Shown(), "24:00");
    Click("MinDown");
    EXPECT_EQ(Shown(), "24:00");  // no minutes at the end of the day
    // Only from 24 does hour up wrap to 00, and hour down from 00 goes back to 24.
    Click("HrUp");
    EXPECT_EQ(Shown(), "00:00");
    Click("HrDown");
    EXPECT_EQ(Shown(), "24:00");
    // From 24:00 the hour steps down to 23, and minute down then wraps 00 round to 59.
    Click("HrDown");
    Click("MinDown");
    EXPECT_EQ(Shown(), "23:59");
    EXPECT_EQ(changed.count(), 6);  // every step but the ignored one
}

TEST_F(SolunarTimeWindowTest, OkStoresThePlaceAndCloses) {
    Open(QTime(12, 30));
    // The window is moved first, so OK has a real position to store under Top and Left.
    window->move(120, 90);
    QTest::mouseClick(window->findChild<QWidget*>("OkCmd"), Qt::LeftButton);
    // QTRY_VERIFY keeps turning the event loop, so a deferred deletion after OK can run before the
    // pointer is checked.
    QTRY_VERIFY(window.isNull());
    EXPECT_NE(store.ReadSetting("Window Positions", "SolunarTime Top", "none"), "none");
    EXPECT_NE(store.ReadSetting("Window Positions", "SolunarTime Left", "none"), "none");
}

}  // namespace
}  // namespace corvane::ui
