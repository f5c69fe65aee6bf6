/*
 * Exercises the Time Zone window in two modes: fixed-offset controls (hour and minute scroll bars,
 * plus and minus buttons, a copy of the system zone) and, in ZoneChoiceTest, choosing a named zone
 * from place lists written to a fresh data folder. Each test writes to the memory store first;
 * Open then builds the SettingsModel, the CalendarModel and the window in that order, so the
 * models read what was stored. Apply changes the model's values but not the store. OK or Enter
 * writes the values and closes the window; Cancel or Escape puts back the earlier values. Counting
 * the calendar's predictionChanged signal shows how often a change reached it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "core/SettingKeys.h"
#include "format/PlaceTexts.h"
#include "tests/support/TestFolder.h"
#include "tests/ui/ScriptedDesktop.h"
#include "tests/ui/ZonedPlaceLists.h"
#include "ui/TimeZoneWindow.h"

using namespace corvane;
using namespace corvane::ui;

namespace {

class TimeZoneWindowTest : public ::testing::Test {
protected:
    // A negative bias shows as a plus offset: the default -570 minutes is 9 h 30 min and reads
    // [GMT + 09:30].
    void Open(TimeZoneWindow::SystemZone system = {-570, QStringLiteral("AUS Central Standard Time")}) {
        settings = std::make_unique<SettingsModel>(store);
        calendar = std::make_unique<CalendarModel>(*settings, desktop);
        // A month is shown only when one is set; ZoneChoiceTest sets December 2026 in SetUp, and 0
        // leaves the calendar on its own month.
        if (shownMonth > 0) calendar->ShowMonth(shownYear, shownMonth);
        // Every prediction change is counted, so Redraws can tell how many times Apply, Cancel or
        // Escape reached the calendar.
        QObject::connect(calendar.get(), &CalendarModel::predictionChanged, [this] { ++redraws; });
        window = new TimeZoneWindow(*settings, *calendar, system, dataFolder);
        window->show();
        // The test waits for exposure and drains pending events, so the setup the window does when
        // shown has run before any label is read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
    }
    void TearDown() override { delete window.data(); }
    // The calendar hears of a change on the next turn of the event loop.
    int Redraws() {
        // Only the calendar's posted events are delivered, so its queued notice of a change is
        // handled before the count is read.
        QCoreApplication::sendPostedEvents(calendar.get());
        return redraws;
    }

    std::string Text(const char* name) const { return window->findChild<QLabel*>(name)->text().toStdString(); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    // The up arrow moves a vertical bar towards its minimum.
    void Step(const char* bar, bool up) const {
        window->findChild<QScrollBar*>(bar)->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                                               : QAbstractSlider::SliderSingleStepAdd);
    }
    // Hours and minutes go in as plain strings and the sign as "+" or "-"; they only count when
    // written before Open.
    void StoreZone(const char* hours, const char* minutes, const char* sign) {
        settings::Write(store, settings::kTimeZoneHrs, hours);
        settings::Write(store, settings::kTimeZoneMin, minutes);
        settings::Write(store, settings::kTimeZoneSgn, sign);
    }

    MemorySettingsStore store;
    std::unique_ptr<SettingsModel> settings;  // made on opening, after what a test stores first
    corvane::ui::testing::ScriptedDesktop desktop;
    std::unique_ptr<CalendarModel> calendar;
    int shownYear = 0;  // the calendar's month on show; none when 0
    int shownMonth = 0;
    std::filesystem::path dataFolder;  // none: the place's zone is not known
    QPointer<TimeZoneWindow> window;
    int redraws = 0;
};

}  // namespace

TEST_F(TimeZoneWindowTest, ShowsTheStoredZoneAndTheSystemZone) {
    // A stored "-" with 5 and 30 must show as GMT - 05:30 with the minus button checked.
    StoreZone("5", "30", "-");
    Open();
    EXPECT_EQ(window->windowTitle(), "Time Zone");
    EXPECT_EQ(Text("ZoneHrs"), "05");
    EXPECT_EQ(Text("ZoneMins"), "30");
    EXPECT_TRUE(Button("BiasMinus")->isChecked());
    EXPECT_FALSE(Button("BiasPlus")->isChecked());
    EXPECT_EQ(Text("TimeZoneBiasDesc"), "[GMT - 05:30] ");
    // The system bias of -570 from Open's default appears as + 09:30, beside the system zone's
    // name.
    EXPECT_EQ(Text("DisplayTimeZoneBias"), "[GMT + 09:30] ");
    EXPECT_EQ(Text("DisplayTimeZoneBiasDesc"), "AUS Central Standard Time");
}

TEST_F(TimeZoneWindowTest, UseCopiesTheSystemZone) {
    struct Case {
        int bias;
        const char *sign, *hours, *minutes, *text;
    };
    // Each bias maps to a sign and parts: -570 gives + 09:30, 300 gives - 05:00, -345 gives +
    // 05:45, and 0 gives a plus sign with the text just [GMT].
    const Case cases[] = {
        {-570, "+", "09", "30", "[GMT + 09:30] "},
        {300, "-", "05", "00", "[GMT - 05:00] "},
        {0, "+", "00", "00", "[GMT] "},
        {-345, "+", "05", "45", "[GMT + 05:45] "},
    };
    for (const auto& c : cases) {
        // Each case starts from a stored sign opposite to the one expected, so a copy that left
        // the sign alone would fail.
        StoreZone("10", "0", c.bias > 0 ? "+" : "-");
        Open({c.bias, QStringLiteral("Somewhere")});
        Button("ZoneDefault")->click();
        EXPECT_EQ(Text("ZoneHrs"), c.hours) << c.bias;
        EXPECT_EQ(Text("ZoneMins"), c.minutes) << c.bias;
        EXPECT_EQ(Button("BiasPlus")->isChecked(), QString(c.sign) == "+") << c.bias;
        EXPECT_EQ(Text("TimeZoneBiasDesc"), c.text) << c.bias;
        // After the copy, focus moves to OK.
        EXPECT_TRUE(Button("CommandOK")->hasFocus());
        // The window is deleted each round, so the next Open builds a fresh window with fresh
        // models.
        delete window.data();
    }
}

TEST_F(TimeZoneWindowTest, HoursWrapAndTwelveHoursHaveNoMinutes) {
    StoreZone("12", "0", "+");
    Open();
    // Hour up from 12 wraps to 00; minute down from 00 then wraps to 59.
    Step("ZoneHrScroll", true);
    EXPECT_EQ(Text("ZoneHrs"), "00");
    Step("ZoneMinScroll", false);
    EXPECT_EQ(Text("ZoneMins"), "59");
    // Hour down from 00 wraps to 12, which forces both the minute label and the minute bar back to
    // 0.
    Step("ZoneHrScroll", false);
    EXPECT_EQ(Text("ZoneHrs"), "12");
    EXPECT_EQ(Text("ZoneMins"), "00");
    EXPECT_EQ(window->findChild<QScrollBar*>("ZoneMinScroll")->value(), 0);
    Step("ZoneMinScroll", true);  // no minutes beyond twelve hours
    EXPECT_EQ(Text("ZoneMins"), "00");
    // Stepping from 12 down to 11 frees the minutes again, and focus has moved to Apply.
    Step("ZoneHrScroll", false);
    EXPECT_EQ(Text("ZoneHrs"), "11");
    EXPECT_TRUE(Button("ApplyCommand")->hasFocus());
}

TEST_F(TimeZoneWindowTest, MinutesWrap) {
    StoreZone("9", "59", "+");
    Open();
    // At 9:59, minute up wraps to 00 and down goes back through 59 to 58, while the hour stays 09.
    Step("ZoneMinScroll", true);
    EXPECT_EQ(Text("ZoneMins"), "00");
    Step("ZoneMinScroll", false);
    EXPECT_EQ(Text("ZoneMins"), "59");
    Step("ZoneMinScroll", false);
    EXPECT_EQ(Text("ZoneMins"), "58");
    EXPECT_EQ(Text("TimeZoneBiasDesc"), "[GMT + 09:58] ");
}

TEST_F(TimeZoneWindowTest, NoOffsetReadsGmtWhateverTheSign) {
    StoreZone("0", "0", "-");
    Open();
    // With a zero offset the description is only [GMT], whichever sign is stored or chosen.
    EXPECT_EQ(Text("TimeZoneBiasDesc"), "[GMT] ");
    // Plus and minus behave as an exclusive pair.
    Button("BiasPlus")->click();
    EXPECT_TRUE(Button("BiasPlus")->isChecked());
    EXPECT_FALSE(Button("BiasMinus")->isChecked());
    EXPECT_EQ(Text("TimeZoneBiasDesc"), "[GMT] ");
    // The pressed button stays pressed.
    Button("BiasPlus")->click();
    EXPECT_TRUE(Button("BiasPlus")->isChecked());
    EXPECT_TRUE(Button("ApplyCommand")->hasFocus());
}

// With nothing stored the zone reads 10 hours east; one hour down plus minus gives 9 hours west, a
// total of -540 minutes.
TEST_F(TimeZoneWindowTest, ApplyPutsTheZoneInForceAndCancelUndoesIt) {
    Open();
    Step("ZoneHrScroll", false);
    Button("BiasMinus")->click();
    Button("ApplyCommand")->click();
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 9);
    EXPECT_TRUE(settings->Values().Place.Zone.Fixed.West());
    EXPECT_EQ(DescribeTimeZone(settings->Values().Place.Zone.Fixed).TimeZoneStatus, "gmt-09:00");
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Total(), std::chrono::minutes{-540});
    // Apply disables itself until something changes again.
    EXPECT_FALSE(Button("ApplyCommand")->isEnabled());
    EXPECT_EQ(Redraws(), 1);
    EXPECT_EQ(settings::Read(store, settings::kTimeZoneHrs), "10");  // nothing stored

    Button("CommandCancel")->click();
    // Cancel closes by deferred deletion, so those deletions are flushed before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Cancel restores 10 hours east, a total of 600 minutes, and the calendar hears of it a second
    // time.
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 10);
    EXPECT_FALSE(settings->Values().Place.Zone.Fixed.West());
    EXPECT_EQ(DescribeTimeZone(settings->Values().Place.Zone.Fixed).TimeZoneStatus, "gmt+10:00");
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Total(), std::chrono::minutes{600});
    EXPECT_EQ(Redraws(), 2);
}

TEST_F(TimeZoneWindowTest, OkStoresTheZoneWithDaylightSaving) {
    Open();
    // Minute up takes the default 10:00 to 10:01.
    Step("ZoneMinScroll", true);
    window->findChild<QCheckBox*>("DayLightSaving")->click();
    EXPECT_TRUE(Button("ApplyCommand")->hasFocus());
    Button("CommandOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    using namespace settings;
    EXPECT_EQ(Read(store, kTimeZoneHrs), "10");
    EXPECT_EQ(Read(store, kTimeZoneMin), "1");
    EXPECT_EQ(Read(store, kTimeZoneSgn), "+");
    EXPECT_EQ(Read(store, kDayLightSaving), "1");
    // Daylight saving marks the status with "gmtd" and adds 60 minutes, so the total is 601 + 60 =
    // 661.
    EXPECT_EQ(DescribeTimeZone(settings->Values().Place.Zone.Fixed).TimeZoneStatus, "gmtd+10:01");
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Total(), std::chrono::minutes{601 + 60});
    // OK also stores the window's position.
    EXPECT_NE(store.ReadSetting(kWindowPositions, "Zone Top"), "");
}

// After hiding and showing, both the controls and the model go back to the stored 10 hours,
// dropping the 11 that was applied but not stored.
TEST_F(TimeZoneWindowTest, ShowingAgainShowsTheStoredValues) {
    Open();
    Step("ZoneHrScroll", true);
    Button("ApplyCommand")->click();
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 11);
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text("ZoneHrs"), "10");
    EXPECT_EQ(settings->Values().Place.Zone.Fixed.Hours(), 10);
    EXPECT_TRUE(Button("ApplyCommand")->isEnabled());
}

namespace {

// The window as a new user in Sydney finds it: the place's zone in force,
// and the place and station lists that give it.
class ZoneChoiceTest : public TimeZoneWindowTest {
protected:
    // SetUp runs before each test body, so the place lists and the December 2026 month are in
    // place before Open reads them.
    void SetUp() override {
        dataFolder = FreshTestFolder("corvane-zone-choice");
        WriteZonedPlaceLists(dataFolder);
        shownYear = 2026;
        shownMonth = 12;
    }
    void TearDown() override {
        // The base TearDown deletes the window first, before the folder it may read from is
        // removed.
        TimeZoneWindowTest::TearDown();
        std::filesystem::remove_all(dataFolder);
    }
    QRadioButton* Choice(const char* name) const { return window->findChild<QRadioButton*>(name); }
    QString CurrentZone() const {
        const QListWidgetItem* item = window->findChild<QListWidget*>("ZoneList")->currentItem();
        // Gives an empty string when the list has no current item.
        return item ? item->text() : QString();
    }
    // The field is focused and cleared, then the text is typed key by key, so each search starts
    // empty and arrives as real key events.
    void Search(const QString& text) const {
        auto* search = window->findChild<QLineEdit*>("ZoneSearch");
        search->setFocus();
        search->clear();
        QTest::keyClicks(search, text);
    }
};

}  // namespace

// December 2026 shows Sydney at +11:00 with daylight saving, July at +10:00, and April with its
// clock change on 5 April.
TEST_F(ZoneChoiceTest, ANewUserSeesThePlacesZoneInForceSummerAndWinter) {
    Open();
    EXPECT_TRUE(Choice("PlaceZone")->isChecked());
    EXPECT_TRUE(Choice("PlaceZone")->isEnabled());
    EXPECT_EQ(Choice("PlaceZone")->text(), "The place's zone: Australia/Sydney");
    EXPECT_EQ(CurrentZone(), "Australia/Sydney");
    EXPECT_EQ(Text("ZoneInForceWhen"), "On 1 December 2026, the month on show:");
    EXPECT_EQ(Text("ZoneInForce"), "Australia/Sydney, +11:00, daylight saving");
    EXPECT_EQ(Text("ClockChanges"), "No clock change this month");
    // The window is deleted so the next Open builds new models and a new window for the new month.
    delete window.data();

    shownMonth = 7;
    Open();
    EXPECT_EQ(Text("ZoneInForce"), "Australia/Sydney, +10:00");
    delete window.data();

    shownMonth = 4;
    Open();
    EXPECT_EQ(Text("ClockChanges"), "On 5 April at 03:00 the clocks go back to 02:00 (+10:00)");
}

TEST_F(ZoneChoiceTest, AnotherZoneIsFoundBySearchingAppliedAndStoredByEnter) {
    Open();
    Search("kathm");
    // Typing in the search field switches the choice to another zone and selects the first match.
    EXPECT_TRUE(Choice("OtherZone")->isChecked());
    EXPECT_EQ(CurrentZone(), "Asia/Kathmandu");
    // A space stands for the database's underscore, in any letter case.
    Search("new york");
    EXPECT_EQ(CurrentZone(), "America/New_York");
    Search("apia");
    EXPECT_EQ(CurrentZone(), "Pacific/Apia");
    // The first row does not match "apia", so it is hidden rather than removed.
    EXPECT_EQ(window->findChild<QListWidget*>("ZoneList")->item(0)->isHidden(), true);

    Button("ApplyCommand")->click();
    EXPECT_EQ(settings->Values().Place.Zone.Name, "Pacific/Apia");
    EXPECT_EQ(Text("ZoneInForce"), "Pacific/Apia, +13:00");
    // Apply changes the model's zone name and redraws once, but leaves the stored name unset.
    EXPECT_EQ(Redraws(), 1);
    EXPECT_EQ(settings::Read(store, settings::kTimeZoneName, "unset"), "unset");  // nothing stored

    // Return in the search field closes the window as OK does, and only then is the name stored.
    QTest::keyClick(window->findChild<QLineEdit*>("ZoneSearch"), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(settings::Read(store, settings::kTimeZoneName), "Pacific/Apia");
    // The fixed offset under the name stays as it was.
    EXPECT_EQ(settings->Values().Place.Zone.Fixed, (UtcOffset{600, false}));
}

// Escape after Apply puts back a default ZoneChoice, the state of a new user, and the calendar
// redraws a second time.
TEST_F(ZoneChoiceTest, EscapeAfterApplyGoesBackToThePlacesZone) {
    Open();
    Search("Kathmandu");
    Button("ApplyCommand")->click();
    EXPECT_EQ(settings->Values().Place.Zone.Name, "Asia/Kathmandu");
    EXPECT_EQ(Redraws(), 1);
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(settings->Values().Place.Zone, ZoneChoice{});
    EXPECT_EQ(Redraws(), 2);
}

TEST_F(ZoneChoiceTest, FixedOffsetKeepsThePartsControlsAndOutputs) {
    Open();
    // Any of the bias controls chooses the fixed offset.
    Step("ZoneHrScroll", true);
    // Stepping the hour from 10 to 11 switches the choice to the fixed offset.
    EXPECT_TRUE(Choice("FixedOffset")->isChecked());
    EXPECT_EQ(Text("TimeZoneBiasDesc"), "[GMT + 11:00] ");
    Button("ApplyCommand")->click();
    // 660 minutes is 11 hours east.
    EXPECT_EQ(settings->Values().Place.Zone, FixedZone({660, false}));
    EXPECT_EQ(Text("ZoneInForce"), "Fixed offset, +11:00");
    Button("CommandOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    using namespace settings;
    // The "unset" default tells an empty stored name, which marks a fixed offset, apart from a
    // missing one.
    EXPECT_EQ(Read(store, kTimeZoneName, "unset"), "");
    EXPECT_EQ(Read(store, kTimeZoneHrs), "11");
    EXPECT_EQ(Read(store, kTimeZoneMin), "0");
    EXPECT_EQ(Read(store, kTimeZoneSgn), "+");
    EXPECT_EQ(Read(store, kDayLightSaving), "0");

    // Opened again on the fixed offset, the place's zone is one click away.
    Open();
    // Opening again starts on the stored fixed offset.
    EXPECT_TRUE(Choice("FixedOffset")->isChecked());
    Choice("PlaceZone")->click();
    EXPECT_TRUE(Button("ApplyCommand")->isEnabled());
    Button("CommandOK")->click();
    // Going back to the place's zone keeps the 660-minute fixed offset under the name.
    EXPECT_EQ(settings->Values().Place.Zone, (ZoneChoice{"Australia/Sydney", {660, false}}));
}

// The place "My Creek" is not in the lists, so the place's zone is disabled and its text names the
// place, and the stored Tokyo zone shows as the other zone.
TEST_F(ZoneChoiceTest, APlaceTheListsDoNotKnowHasNoZoneToOffer) {
    settings::Write(store, settings::kLocationDesc, "My Creek");
    SaveZone({"Asia/Tokyo", {540, false}}, store);
    Open();
    EXPECT_FALSE(Choice("PlaceZone")->isEnabled());
    EXPECT_EQ(Choice("PlaceZone")->text(), "The place's zone: none on record for My Creek");
    EXPECT_TRUE(Choice("OtherZone")->isChecked());
    EXPECT_EQ(CurrentZone(), "Asia/Tokyo");
}
