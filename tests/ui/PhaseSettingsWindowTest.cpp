/*
 * Tests the Phase Settings window alone, built over a memory store with a CalendarModel whose
 * predictionChanged signal is counted as redraws, and then through PhaseSettingsOpener under a
 * real MainWindow. In grid mode each of four tabs (0 Full, 1 Last, 2 New, 3 First) holds a
 * seven-day string of category digits; Apply stores the selected tab, OK stores it with the
 * sliders and window position, and Cancel puts back all four as stored at open. Calculate mode
 * collects up to fifteen entries of tide levels per phase, steps through them with Next and Back,
 * and on Apply derives all four strings at once. Grid() and FillEntry() translate between the
 * boxes and compact test values.
 */
#include "ui/PhaseSettingsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/SettingKeys.h"
#include "core/UserSettings.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/CalendarModel.h"
#include "ui/PhaseSettingsOpener.h"
#include "ui/CategoryPanel.h"
#include "ui/MainWindow.h"

namespace corvane::ui {
namespace {

namespace keys = settings;

// Each test calls Open itself, so settings can be written to `store` beforehand.
class PhaseSettingsWindowTest : public ::testing::Test {
protected:
    void Open() {
        // The models are built here, after any settings a test wrote, so they read those values
        // when constructed.
        settings = std::make_unique<SettingsModel>(store);
        calendar = std::make_unique<CalendarModel>(*settings, desktop);
        QObject::connect(calendar.get(), &CalendarModel::predictionChanged, [this] { ++redraws; });
        window = new PhaseSettingsWindow(*settings, desktop, Hemisphere::South);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // QPointer becomes null if the window deleted itself, and deleting null does nothing.
    void TearDown() override { delete window.data(); }
    // How often the calendar was told to draw the month again; it hears on
    // the next turn of the event loop.
    int Redraws() {
        // Delivers the calendar's posted events first, so notifications queued by the last click
        // are counted.
        QCoreApplication::sendPostedEvents(calendar.get());
        return redraws;
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        T* child = window->findChild<T*>(name);
        // A missing child is reported by name, but null is still returned to the caller.
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    void Click(const char* button) { Find<QPushButton>(QString::fromLatin1(button))->click(); }
    QCheckBox* Check(int day, int category) { return Find<QCheckBox>(QStringLiteral("Day%1Check%2").arg(day).arg(category)); }
    void SelectTab(int phase) { Find<QTabBar>(QStringLiteral("TabPhases"))->setCurrentIndex(phase); }
    // The checked category of each day, "0" for a day without one.
    std::string Grid() {
        std::string digits;
        for (int d = 1; d <= 7; ++d) {
            char digit = '0';
            for (int c = 1; c <= 4; ++c) {
                if (Check(d, c)->isChecked()) digit = static_cast<char>('0' + c);
            }
            digits += digit;
        }
        return digits;
    }
    // Columns 1 to 4 are the two A and two B levels, column 5 the average the window derives.
    QLineEdit* Box(int day, int column) { return Find<QLineEdit>(QStringLiteral("Day%1Tide%2").arg(day).arg(column)); }
    // Types the levels of every day as the user would leave them, without row keys.
    void FillEntry(const std::array<double, 4>& day1, double rangeStep) {
        for (int d = 1; d <= 7; ++d) {
            Box(d, 1)->setText(QString::number(day1[0]));
            Box(d, 2)->setText(QString::number(day1[1] + rangeStep * (d - 1)));
            Box(d, 3)->setText(day1[2] == 0 ? QString() : QString::number(day1[2]));
            Box(d, 4)->setText(day1[3] == 0 ? QString() : QString::number(day1[3]));
        }
    }
    QString EntryNumber() { return Find<QLabel>(QStringLiteral("EntryNumber"))->text(); }
    QWidget* Focused() const { return window->focusWidget(); }
    bool Visible(const char* name) { return Find(QString::fromLatin1(name))->isVisible(); }
    bool Enabled(const char* name) { return Find(QString::fromLatin1(name))->isEnabled(); }
    std::string Stored(const keys::Key& key) { return keys::Read(store, key); }
    // Argument order follows the tabs: 0 Full, 1 Last, 2 New, 3 First.
    void StoreAll(const char* full, const char* last, const char* newMoon, const char* first) {
        keys::Write(store, keys::kFullSetting, full);
        keys::Write(store, keys::kLastSetting, last);
        keys::Write(store, keys::kNewSetting, newMoon);
        keys::Write(store, keys::kFirstSetting, first);
    }

    // Declared before the models that read it, so it is destroyed after them.
    MemorySettingsStore store;
    std::unique_ptr<SettingsModel> settings;
    testing::ScriptedDesktop desktop;
    std::unique_ptr<CalendarModel> calendar;
    QPointer<PhaseSettingsWindow> window;
    int redraws = 0;
};

TEST_F(PhaseSettingsWindowTest, EachTabShowsItsStoredSettingAndDropsUnappliedChecks) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Phase Settings");
    EXPECT_EQ(Grid(), "1223344");
    const char* defaults[] = {"1223344", "4433221", "1223344", "4433221"};
    for (int phase = 0; phase < 4; ++phase) {
        SelectTab(phase);
        EXPECT_EQ(Grid(), defaults[phase]) << phase;
    }

    SelectTab(0);
    Check(3, 4)->click();
    EXPECT_EQ(Grid(), "1243344");
    // Leaving the tab drops the unapplied check; coming back shows the stored string again.
    SelectTab(1);
    SelectTab(0);
    EXPECT_EQ(Grid(), "1223344");
    EXPECT_EQ(Stored(keys::kFullSetting), "1223344");
}

TEST_F(PhaseSettingsWindowTest, AStoredStringThatIsNotSevenDigitsShowsTheDefaultInForce) {
    // Too short, padded, empty, and digits beyond category 4: each falls back to its tab's
    // default.
    StoreAll("12x4", "1111111      ", "", "9999999");
    Open();
    const char* shown[] = {"1223344", "4433221", "1223344", "4433221"};
    for (int phase = 0; phase < 4; ++phase) {
        SelectTab(phase);
        EXPECT_EQ(Grid(), shown[phase]) << phase;
    }
    // Apply acts on the tab the loop left selected, First, so its default is written.
    Click("ApplyCommand");
    EXPECT_EQ(Stored(keys::kFirstSetting), "4433221");
    // Cancel puts back even an unusable text as it was.
    Click("CommandCancel");
    EXPECT_EQ(Stored(keys::kFirstSetting), "9999999");
    EXPECT_EQ(Stored(keys::kLastSetting), "1111111      ");
}

TEST_F(PhaseSettingsWindowTest, OneCheckADayAndTheDayMessage) {
    Open();
    Check(2, 3)->click();
    EXPECT_EQ(Grid(), "1323344");
    Check(2, 3)->click();  // the checked box empties its day
    EXPECT_EQ(Grid(), "1023344");
    Check(2, 2)->click();

    // Apply with every day empty is refused, giving the Day 1 message checked at the end.
    Click("CommandClear");
    EXPECT_EQ(Grid(), "0000000");
    Click("ApplyCommand");
    Check(5, 3)->click();
    Check(5, 3)->click();
    Click("Default");
    EXPECT_EQ(Grid(), "1223344");
    EXPECT_EQ(Focused(), Find(QStringLiteral("ApplyCommand")));
    // Default left day 5 in category 3, so this click empties it and OK is refused with the Day 5
    // message.
    Check(5, 3)->click();
    Click("CommandOK");
    EXPECT_EQ(desktop.messages, (QStringList{"Select Phase Setting for Day 1", "Select Phase Setting for Day 5"}));
    // value(1) is the second message's title; value() yields an empty string if it is absent.
    EXPECT_EQ(desktop.titles.value(1), "Phase Settings");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Stored(keys::kFullSetting), "1223344");
    // Neither refused command asks the calendar to redraw.
    EXPECT_EQ(Redraws(), 0);
}

TEST_F(PhaseSettingsWindowTest, ApplyStoresTheTabAndCancelPutsBackAllFour) {
    StoreAll("1111111", "2222222", "3333333", "4444444");
    // A stored sensitivity lets the test check that Cancel also puts the sliders back.
    keys::Write(store, keys::kSensitivity[0], "12");
    Open();
    SelectTab(1);
    Check(1, 4)->click();
    Click("ApplyCommand");
    // Only tab 1 is written, with day 1 now in category 4.
    EXPECT_EQ(Stored(keys::kLastSetting), "4222222");
    // Apply disables itself until the next change re-enables it.
    EXPECT_FALSE(Enabled("ApplyCommand"));
    EXPECT_EQ(Redraws(), 1);
    Check(2, 1)->click();
    EXPECT_TRUE(Enabled("ApplyCommand"));

    // SliderPoor maps to kSensitivity[0], so the check below shows Cancel undid this move.
    Find<QSlider>(QStringLiteral("SliderPoor"))->setValue(17);
    Click("CommandCancel");
    EXPECT_EQ(Stored(keys::kFullSetting), "1111111");
    EXPECT_EQ(Stored(keys::kLastSetting), "2222222");
    EXPECT_EQ(Stored(keys::kNewSetting), "3333333");
    EXPECT_EQ(Stored(keys::kFirstSetting), "4444444");
    EXPECT_TRUE(LoadUserSettings(store).report.empty());
    EXPECT_EQ(Stored(keys::kSensitivity[0]), "12");
    // Every hide keeps the window's place, so it reopens where it was left.
    EXPECT_NE(store.ReadSetting("Window Positions", "Phases Top"), "");
    // The Apply and the Cancel caused one redraw each.
    EXPECT_EQ(Redraws(), 2);
    // Cancel schedules the window's deletion; delivering deferred deletes lets the QPointer
    // observe it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(PhaseSettingsWindowTest, OkStoresTheTabThePositionAndTheSensitivities) {
    keys::Write(store, keys::kSensitivity[1], "99");  // beyond the slider: it shows its maximum
    Open();
    EXPECT_EQ(Find<QSlider>(QStringLiteral("SliderPoor"))->value(), 15);
    EXPECT_EQ(Find<QSlider>(QStringLiteral("SliderFair"))->value(), 29);
    EXPECT_EQ(Find<QSlider>(QStringLiteral("SliderGood"))->value(), 38);
    Find<QSlider>(QStringLiteral("SliderGood"))->setValue(31);
    SelectTab(3);
    Click("CommandClear");
    // Clear, then one check per day, puts every day in category 2.
    for (int d = 1; d <= 7; ++d) Check(d, 2)->click();
    Click("CommandOK");
    EXPECT_EQ(Stored(keys::kFirstSetting), "2222222");
    // Full keeps its default, because OK stores only the selected tab.
    EXPECT_EQ(Stored(keys::kFullSetting), "1223344");
    EXPECT_EQ(Stored(keys::kSensitivity[0]), "15");
    EXPECT_EQ(Stored(keys::kSensitivity[1]), "29");
    EXPECT_EQ(Stored(keys::kSensitivity[2]), "31");
    EXPECT_NE(store.ReadSetting("Window Positions", "Phases Top"), "");
    EXPECT_NE(store.ReadSetting("Window Positions", "Phases Left"), "");
    EXPECT_EQ(Redraws(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PhaseSettingsWindowTest, CalculateSwitchesModesAndBack) {
    Open();
    EXPECT_TRUE(Visible("Mode"));
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("Mode"))->text(), "Calc&ulate");
    EXPECT_FALSE(Visible("CalculateFrame"));
    Click("Mode");
    EXPECT_TRUE(window->IsCalculating());
    EXPECT_FALSE(Visible("SettingFrame"));
    for (const char* hidden : {"Mode", "Default", "CommandOK", "CommandCancel", "ApplyCommand", "CommandClear"}) {
        EXPECT_FALSE(Visible(hidden)) << hidden;
    }
    for (const char* shown : {"CalculateFrame", "CalculateBack", "CalculateNext", "CalculateCancel", "CalculateApply",
                              "SliderPoor", "SliderFair", "SliderGood", "MoonImage1", "MoonImage4", "PhaseInd1"}) {
        EXPECT_TRUE(Visible(shown)) << shown;
    }
    // Only the selected phase's indicator shows; tab 0, Full Moon, has PhaseInd1.
    EXPECT_FALSE(Visible("PhaseInd2"));
    EXPECT_FALSE(Enabled("CalculateBack"));
    // Calculate mode starts with the focus in day 1's first level box.
    EXPECT_EQ(Focused(), Box(1, 1));

    Click("CalculateCancel");
    EXPECT_FALSE(window->IsCalculating());
    EXPECT_TRUE(Visible("SettingFrame"));
    EXPECT_TRUE(Visible("Mode"));
    EXPECT_EQ(Focused(), Find(QStringLiteral("CommandCancel")));
}

TEST_F(PhaseSettingsWindowTest, TideBoxesKeepOnlyLevelCharacters) {
    Open();
    Click("Mode");
    QLineEdit* box = Box(2, 3);
    // Letters and '!' are dropped while digits, '-' and '.' are kept, leaving the cursor after the
    // fourth character.
    QTest::keyClicks(box, "1a-");
    QTest::keyClick(box, Qt::Key_Exclam, Qt::ShiftModifier);
    QTest::keyClicks(box, ".X5");
    EXPECT_EQ(box->text(), "1-.5");
    EXPECT_EQ(box->cursorPosition(), 4);
    QTest::keyClicks(box, "123");
    EXPECT_EQ(box->text(), "1-.51");  // five characters at most
}

TEST_F(PhaseSettingsWindowTest, RowKeysCheckTheRowShowItsAverageAndMove) {
    Open();
    Click("Mode");
    struct Case {
        const char *a1, *a2, *b1, *b2;
        int column;  // where Enter is pressed
        const char* average;
    };
    // The average shows the A range whatever the order (3.4 - 1.2 = 2.2, 3 and 1 give 2.0), or
    // with both pairs the mean of the two ranges ((2.2 + 2.0) / 2 = 2.1); lone levels give 0.0.
    const Case cases[] = {
        {"1.2", "3.4", "", "", 2, "2.2"},
        {"1.2", "3.4", ".5", "2.5", 4, "2.1"},
        {"3", "1", "", "", 1, "2.0"},
        {"", "", "1", "4", 3, "1.5"},  // half the B range from a B column
        {"", "", "1", "4", 1, "0.0"},
        {"7", "", "", "", 1, "0.0"},  // no pair
    };
    for (const Case& c : cases) {
        Box(3, 1)->setText(QString::fromLatin1(c.a1));
        Box(3, 2)->setText(QString::fromLatin1(c.a2));
        Box(3, 3)->setText(QString::fromLatin1(c.b1));
        Box(3, 4)->setText(QString::fromLatin1(c.b2));
        QTest::keyClick(Box(3, c.column), Qt::Key_Return);
        EXPECT_EQ(Box(3, 5)->text(), c.average) << c.a1 << "/" << c.a2 << "/" << c.b1 << "/" << c.b2;
    }

    struct Move {
        int day, column;
        Qt::Key key;
        int toDay, toColumn;
    };
    // Return and Enter move right and then to the next day's first box, wrapping from day 7 to day
    // 1; Up and Down move between days with the same wrap.
    const Move moves[] = {
        {3, 1, Qt::Key_Return, 3, 2}, {3, 4, Qt::Key_Enter, 4, 1}, {7, 4, Qt::Key_Return, 1, 1},
        {1, 2, Qt::Key_Up, 7, 2},     {7, 3, Qt::Key_Down, 1, 3},  {4, 3, Qt::Key_Down, 5, 3},
    };
    for (const Move& m : moves) {
        Box(m.day, m.column)->setFocus();
        QTest::keyClick(Box(m.day, m.column), m.key);
        EXPECT_EQ(Focused(), Box(m.toDay, m.toColumn)) << m.day << "," << m.column << " key " << m.key;
    }
    Box(4, 3)->setFocus();
    // Shift+Down neither moves the focus nor shows a message.
    QTest::keyClick(Box(4, 3), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Box(4, 3));
    EXPECT_TRUE(desktop.messages.isEmpty());

    // 99999 lies outside -9999 to 9999, so Return anywhere in the row reports day 6 and keeps the
    // focus.
    Box(6, 2)->setText(QStringLiteral("99999"));
    Box(6, 1)->setFocus();
    QTest::keyClick(Box(6, 1), Qt::Key_Return);
    EXPECT_EQ(desktop.messages, QStringList{"Enter a value in range [ -9999 thru 9999 ] for Day: 6"});
    EXPECT_EQ(Focused(), Box(6, 1));
}

TEST_F(PhaseSettingsWindowTest, NextAndBackStepThroughFifteenEntriesAPhase) {
    Open();
    Click("Mode");
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 1 of 15");
    Click("CalculateNext");  // an empty entry holds Next back
    EXPECT_EQ(desktop.messages, QStringList{"Enter a Minimum of 2 Tidal Levels for each Day."});
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 1 of 15");

    // Thirteen filled entries move from entry 1 to entry 14, and each new entry opens empty.
    for (int entry = 1; entry <= 13; ++entry) {
        FillEntry({1, 1.0 + entry, 0, 0}, 0.5);
        Click("CalculateNext");
        EXPECT_TRUE(Enabled("CalculateBack"));
    }
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 14 of 15");
    EXPECT_EQ(Box(1, 1)->text(), "");
    // Day 7 of entry 14 gets 1 and 20 + 6 = 26, so its average reads 25.
    FillEntry({1, 20, 0, 0}, 1);
    Click("CalculateNext");
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 15 of 15");
    EXPECT_FALSE(Enabled("CalculateNext"));

    // Entry 15 gets both pairs: A from -0.5 to 2 and B from 0.25 to 3.
    FillEntry({-0.5, 2, 0.25, 3}, 0);
    Click("CalculateBack");  // stores entry 15
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 14 of 15");
    EXPECT_TRUE(Enabled("CalculateNext"));
    EXPECT_EQ(Box(7, 2)->text(), "26");
    EXPECT_EQ(Box(7, 5)->text(), "25");
    Click("CalculateNext");
    // Stored levels come back without a leading zero; the average is (2.5 + 2.75) / 2 = 2.625.
    EXPECT_EQ(Box(3, 1)->text(), "-.5");
    EXPECT_EQ(Box(3, 3)->text(), ".25");
    EXPECT_EQ(Box(3, 5)->text(), "2.625");

    // Another phase has its own entry, and Next for it.
    SelectTab(2);
    EXPECT_EQ(EntryNumber(), "New Moon: entry 1 of 15");
    EXPECT_EQ(Box(3, 1)->text(), "");
    EXPECT_TRUE(Enabled("CalculateNext"));
    EXPECT_FALSE(Enabled("CalculateBack"));
    EXPECT_TRUE(Visible("PhaseInd3"));
    EXPECT_FALSE(Visible("PhaseInd1"));
    SelectTab(0);
    // Each phase keeps its own position, so tab 0 is still at entry 15.
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 15 of 15");
    EXPECT_FALSE(Enabled("CalculateNext"));

    for (int entry = 15; entry > 1; --entry) Click("CalculateBack");
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 1 of 15");
    EXPECT_FALSE(Enabled("CalculateBack"));
    // Entry 1 filled day 1 with 1 and 1.0 + 1 = 2.
    EXPECT_EQ(Box(1, 2)->text(), "2");
}

// Before, after Back the Average column kept the stored averages while the
// levels above them were changed.
TEST_F(PhaseSettingsWindowTest, AfterBackTheAverageColumnAgreesWithTheLevelsShownAndTyped) {
    Open();
    Click("Mode");
    FillEntry({1, 3, 0, 0}, 1);  // day d: 1 and 3 + (d - 1)
    Click("CalculateNext");
    FillEntry({2, 2.5, 0, 0}, 0);
    Click("CalculateBack");  // stores entry 2, shows entry 1
    ASSERT_EQ(EntryNumber(), "Full Moon: entry 1 of 15");
    for (int d = 1; d <= 7; ++d) {
        // Day d's range is (3 + d - 1) - 1, so after Back the averages read 2 through 8.
        EXPECT_EQ(Box(d, 5)->text(), QString::number(2 + (d - 1))) << "day " << d;
    }
    Box(2, 2)->setFocus();
    Box(2, 2)->selectAll();
    QTest::keyClicks(Box(2, 2), "9.5");
    // Typing replaces day 2's A2 with 9.5 and the average follows at once: 9.5 - 1 = 8.5.
    EXPECT_EQ(Box(2, 5)->text(), "8.5");
    Box(2, 1)->selectAll();
    QTest::keyClick(Box(2, 1), Qt::Key_Delete);
    EXPECT_EQ(Box(2, 5)->text(), "0.0") << "one A level alone";
    Box(2, 2)->selectAll();
    QTest::keyClick(Box(2, 2), Qt::Key_Delete);
    EXPECT_EQ(Box(2, 5)->text(), "") << "an empty day, as a stored one shows";

    // What Next stores is what the boxes showed.
    Box(2, 1)->setText(QStringLiteral("1"));
    // A2 is empty after the Delete above, so this types 5 into it; the range 5 - 1 = 4 survives a
    // Next and Back.
    QTest::keyClicks(Box(2, 2), "5");
    Click("CalculateNext");
    Click("CalculateBack");
    EXPECT_EQ(Box(2, 2)->text(), "5");
    EXPECT_EQ(Box(2, 5)->text(), "4");
}

TEST_F(PhaseSettingsWindowTest, ApplyCalculatesAllFourFromTheStoredEntries) {
    keys::Write(store, keys::kLastSetting, "1111111");
    Open();
    Click("Mode");
    Click("CalculateApply");
    // No phase has a stored entry yet, so Apply is refused.
    EXPECT_EQ(desktop.messages.value(0), "Entries are required for each Moon Phase, before you can Apply.");

    // Phase p's day d ranges over p * 7 + d + 1; each phase then moves on to its empty second entry.
    for (int phase = 0; phase < 4; ++phase) {
        SelectTab(phase);
        FillEntry({1, 2.0 + phase * 7, 0, 0}, 1);
        // Phases 0 to 2 store their entry and move on, while phase 3's typed entry stays unstored,
        // so the counts differ.
        if (phase < 3) Click("CalculateNext");
    }
    Click("CalculateApply");
    EXPECT_EQ(desktop.messages.value(1), "The same number of Entries is required for each Moon Phase.");
    // Next on tab 3 stores its entry, giving every phase one, and shows no new message.
    Click("CalculateNext");
    ASSERT_EQ(desktop.messages.size(), 2);

    SelectTab(1);
    // Apply with tab 1 selected writes all four strings and returns to the grid, which shows tab
    // 1's new string.
    Click("CalculateApply");
    EXPECT_EQ(Stored(keys::kFullSetting), "4444444");
    EXPECT_EQ(Stored(keys::kLastSetting), "4444333");
    EXPECT_EQ(Stored(keys::kNewSetting), "3333332");
    EXPECT_EQ(Stored(keys::kFirstSetting), "2222211");
    EXPECT_FALSE(window->IsCalculating());
    EXPECT_EQ(Grid(), "4444333");
    EXPECT_EQ(Focused(), Find(QStringLiteral("ApplyCommand")));
    // The whole calculated Apply causes a single redraw.
    EXPECT_EQ(Redraws(), 1);

    // The grid's Cancel still puts back what was stored at the start.
    Click("CommandCancel");
    EXPECT_EQ(Stored(keys::kLastSetting), "1111111");
    // New had no stored value at open, so Cancel leaves it at its default.
    EXPECT_EQ(Stored(keys::kNewSetting), "1223344");
}

TEST_F(PhaseSettingsWindowTest, AZeroAverageNamesItsPhaseEntryAndDay) {
    Open();
    Click("Mode");
    for (int phase = 0; phase < 4; ++phase) {
        SelectTab(phase);
        FillEntry({1, 2, 0, 0}, 1);
        if (phase == 2) Box(4, 2)->setText(QStringLiteral("1"));  // A1 = A2: no range
        Click("CalculateNext");
    }
    // Next accepts the zero range; it is caught only at Apply.
    EXPECT_TRUE(desktop.messages.isEmpty());
    Click("CalculateApply");
    EXPECT_EQ(desktop.messages,
              QStringList{"Average Tidal Range must be greater than Zero.\n\nRefer to New Moon =>  Entry No: 1  Day No: 4"});
    // The refusal keeps calculator mode and stores nothing.
    EXPECT_TRUE(window->IsCalculating());
    EXPECT_EQ(Stored(keys::kFullSetting), "1223344");
}

TEST_F(PhaseSettingsWindowTest, AltNIsNextInTheCalculatorAndTheNewMoonTabOnTheGrid) {
    Open();
    // Alt shortcuts reach only the active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Click("Mode");
    FillEntry({1, 3, 0, 0}, 1);
    // The first Alt+N stores entry 1 and moves on; the second meets the empty entry 2.
    for (int press = 0; press < 2; ++press) QTest::keyClick(Box(1, 1), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(window->SelectedPhase(), 0);
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 2 of 15");  // the second press found the new entry empty
    EXPECT_EQ(desktop.messages, QStringList{"Enter a Minimum of 2 Tidal Levels for each Day."});

    Click("CalculateCancel");
    // Outside the calculator, Alt+N selects the New Moon tab, index 2.
    QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(window->SelectedPhase(), 2);
}

TEST_F(PhaseSettingsWindowTest, CancelInTheCalculatorKeepsItsEntriesForALaterVisit) {
    Open();
    Click("Mode");
    FillEntry({1, 3, 0, 0}, 1);
    Click("CalculateNext");
    Box(1, 1)->setText(QStringLiteral("8"));  // typed, not stored
    Click("CalculateCancel");
    Click("Mode");
    // Cancel kept the stored entry, the position and the typed but unstored box.
    EXPECT_EQ(EntryNumber(), "Full Moon: entry 2 of 15");
    EXPECT_EQ(Box(1, 1)->text(), "8");
    EXPECT_TRUE(Enabled("CalculateBack"));
    Click("CalculateBack");
    // Entry 1 gave day 2 an A2 of 3 + 1 = 4.
    EXPECT_EQ(Box(2, 2)->text(), "4");
}

class PhaseSettingsOpenerTest : public ::testing::Test {
protected:
    void Start() {
        keys::Write(store, keys::kRemindWeather, "N");
        keys::Write(store, keys::kRemindWxtide, "N");
        keys::Write(store, keys::kTips, "N");
        settings = std::make_unique<SettingsModel>(store);
        main = std::make_unique<MainWindow>(*settings, desktop, MainWindowEnvironment{});
        opener = new PhaseSettingsOpener(*main, *settings, desktop);
        main->show();
    }
    // Searches every action under the menu bar by text and returns null if none matches.
    QAction* MenuCommand() {
        for (QAction* action : main->menuBar()->findChildren<QAction*>()) {
            if (action->text() == "Phase S&ettings") return action;
        }
        return nullptr;
    }
    QString BarColor(const char* bar) {
        // Returns the label's background colour as #rrggbb, for comparison with the main window's
        // swatches.
        return opener->Window()->findChild<QLabel*>(QString::fromLatin1(bar))->palette().color(QPalette::Window).name();
    }

    MemorySettingsStore store;
    std::unique_ptr<SettingsModel> settings;
    testing::ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> main;
    PhaseSettingsOpener* opener = nullptr;
};

TEST_F(PhaseSettingsOpenerTest, OpensWithTheCategoryNamesAndColoursAndFollowsColourChanges) {
    // A stored name 2 must reach the window's third label.
    keys::Write(store, keys::kCategoryName[2], "So-so");
    Start();
    ASSERT_NE(MenuCommand(), nullptr);
    EXPECT_TRUE(MenuCommand()->isEnabled());
    MenuCommand()->trigger();
    ASSERT_NE(opener->Window(), nullptr);
    EXPECT_TRUE(opener->Window()->isVisible());
    const char* names[] = {"Best", "Good", "So-so", "Poor"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(opener->Window()->findChild<QLabel*>(QStringLiteral("PhaseCatName%1").arg(i))->text(), names[i]);
    }
    EXPECT_EQ(BarColor("BestPanel"), main->SwatchColors()[0].name());
    EXPECT_EQ(BarColor("PoorPanel"), main->SwatchColors()[3].name());

    // The scripted colour dialog answers with 0/128/128, which QColor::name gives as #008080.
    desktop.colorChoices = {QColor(0, 128, 128)};
    main->Categories().ChangeCategoryColor(1);
    EXPECT_EQ(BarColor("GoodPanel"), "#008080");

    // QPointer keeps the final check valid whether ExitProgram hides the window or deletes it.
    QPointer<PhaseSettingsWindow> first = opener->Window();
    MenuCommand()->trigger();
    // A second trigger reuses the same window rather than opening another.
    EXPECT_EQ(opener->Window(), first);
    main->ExitProgram();
    EXPECT_TRUE(first.isNull() || !first->isVisible());
}

TEST_F(PhaseSettingsOpenerTest, AFixedCategoryTypeKeepsTheCommandDisabled) {
    // Mixed-case spellings show that the fixed-type check ignores case.
    for (const char* type : {"Illumination", "ASTRONOMY", "photography"}) {
        keys::Write(store, keys::kCategoryType, type);
        // Start replaces main and settings on each pass, so each type is read by a freshly built
        // window.
        Start();
        ASSERT_NE(MenuCommand(), nullptr);
        EXPECT_FALSE(MenuCommand()->isEnabled()) << type;
    }
}

}  // namespace
}  // namespace corvane::ui
