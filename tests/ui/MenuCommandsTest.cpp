/*
 * Drives the main window's menus, status panels and Sun and Moon window through the
 * CoordinatedWindows fixture, and checks each command by what it leaves behind: a recorded file
 * dialog title, a shown window, a stored setting or a recorded desktop call. Item finds a menu
 * item by the visible texts of its path, and EnabledCommands lists every reachable command, so one
 * test can prove that each enabled command has a row. CloseAll resets the windows and the desktop
 * records between rows, so each check sees only its own command. Settings a test needs at start
 * are written before Start.
 */
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <functional>

#include "tests/ui/CoordinatedWindows.h"
#include "ui/AboutWindow.h"
#include "ui/PhaseCategoriesWindow.h"
#include "ui/CalendarGrid.h"
#include "ui/ExportTableDialog.h"
#include "ui/LocationWindow.h"
#include "ui/PhaseSettingsWindow.h"
#include "ui/ReportHeadingsWindow.h"
#include "ui/SecondaryWindows.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/SetupGuideWindow.h"
#include "ui/TimeZoneWindow.h"

namespace corvane::ui {
namespace {

namespace keys = settings;

// Fixture helpers that find menu items by their displayed text, list the enabled commands and
// clear shared state between commands; `main` and `desktop` come from CoordinatedWindows.
class MenuCommandsTest : public testing::CoordinatedWindows {
protected:
    // The menu item at `path`, for example {"&Setup", "&Display", "&Normal"}.
    QAction* Item(const QStringList& path) {
        // The search starts at the top-level menu titles, and each step narrows to the submenu of
        // the item it matched.
        QList<QAction*> actions = main->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& text : path) {
            found = nullptr;
            for (QAction* action : actions) {
                // When two items share a text the last one wins, because the loop keeps
                // overwriting `found`.
                if (action->text() == text) found = action;
            }
            // A step with no match ends the walk with nullptr, so callers that dereference the
            // result at once assume the path exists.
            if (found == nullptr) return nullptr;
            // An item with no submenu leaves `actions` unchanged; it becomes the result when it
            // matches the last text.
            if (found->menu() != nullptr) actions = found->menu()->actions();
        }
        return found;
    }
    // Every command a user can pick from the menus, by path.
    QList<QStringList> EnabledCommands() const {
        QList<QStringList> commands;
        // A lambda cannot name itself, so the recursion goes through a std::function captured by
        // reference.
        std::function<void(const QList<QAction*>&, const QStringList&)> walk = [&](const QList<QAction*>& actions,
                                                                                  const QStringList& path) {
            for (QAction* action : actions) {
                // A disabled or hidden submenu title prunes its whole subtree, so no command under
                // it appears in the list.
                if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
                const QStringList here = path + QStringList{action->text()};
                // Submenu titles only extend the path; only leaf items, such as {"&Setup",
                // "&Display", "&Normal"}, count as commands.
                if (action->menu() != nullptr) {
                    walk(action->menu()->actions(), here);
                } else {
                    commands << here;
                }
            }
        };
        walk(main->menuBar()->actions(), {});
        return commands;
    }
    void CloseAll() {
        // Windows are closed and then the closed ones deleted, so the next row's Shown<T>() cannot
        // find a window left over from this row.
        CloseSecondaryWindows(*main);
        DeleteClosedWindows();
        // Clearing the recorded dialogs and URLs keeps LastFileDialogTitle and the openedUrls
        // comparison limited to the command under test.
        desktop.fileDialogs.clear();
        desktop.openedUrls.clear();
    }
    QString LastFileDialogTitle() const {
        // Each record keeps the title before its first '|'; with no dialog recorded the result is
        // an empty QString, which matches no expected title.
        return desktop.fileDialogs.isEmpty() ? QString() : desktop.fileDialogs.last().section(QLatin1Char('|'), 0, 0);
    }
};

// The table to export starts as the month the calendar shows, not today's.
TEST_F(MenuCommandsTest, ExportSolunarTableOffersTheMonthOnShow) {
    Start();
    auto* month = main->findChild<QScrollBar*>(QStringLiteral("MonthScroll"));
    ASSERT_NE(month, nullptr);
    // The month changes asynchronously after the scroll, hence the qWaitFor below rather than an
    // immediate check.
    month->setValue(month->value() + 2);
    // Two months on from March 2006, once the scrolling settles.
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->Calendar().Month() == 5; }));
    // Export opens ExportTableDialog with its range taken from the month the calendar shows.
    Item({"&File", "Export Solunar &Table..."})->trigger();
    QTest::qWait(kRedrawWaitMs);
    const auto* dialog = Shown<ExportTableDialog>();
    ASSERT_NE(dialog, nullptr);
    // The range covers the whole shown month, 1 to 31 May, not a range starting today.
    EXPECT_EQ(dialog->findChild<QDateEdit*>(QStringLiteral("from"))->date(), QDate(2006, 5, 1));
    EXPECT_EQ(dialog->findChild<QDateEdit*>(QStringLiteral("to"))->date(), QDate(2006, 5, 31));
}

TEST_F(MenuCommandsTest, EveryEnabledMenuItemOpensItsWindowOrDoesItsAction) {
    Start();
    struct Row {
        QStringList path;
        std::function<bool()> done;
    };
    // Checked below packed as red + green * 256 + blue * 65536: 12 + 8704 + 3670016 = 3678732, the
    // number the Color row expects stored.
    const QColor background(12, 34, 56);
    // Each row pairs a menu path with a check of its effect, run after the trigger and a redraw
    // wait.
    const std::vector<Row> rows{
        {{"&File", "&Open"}, [this] { return LastFileDialogTitle() == "Open Prediction/Log File"; }},
        {{"&File", "&Save"}, [this] { return LastFileDialogTitle() == "Save Prediction/Log File"; }},
        {{"&File", "&Print"}, [this] { return desktop.printerDialogs == 1; }},
        {{"&File", "Op&en Settings"}, [this] { return LastFileDialogTitle() == "Open Prediction Setting"; }},
        {{"&File", "S&ave Settings"}, [this] { return LastFileDialogTitle() == "Save Prediction Setting"; }},
        {{"&File", "Export Solunar &Table..."}, [this] { return Shown<ExportTableDialog>() != nullptr; }},
        {{"&File", "&Journal..."},
         [this] {
             const auto* journal = main->findChild<QWidget*>(QStringLiteral("journalWindow"));
             return journal != nullptr && journal->isVisible();
         }},
        {{"&Setup", "&Display", "C&olor"},
         [&] { return keys::Read(store, keys::kDisplayColor) == std::to_string(12 + 34 * 256 + 56 * 65536); }},
        {{"&Setup", "&Display", "&Normal"},
         [this] { return main->findChild<QWidget*>("RightColumn")->isVisible(); }},
        {{"&Setup", "&Display", "&Compact"},
         [this] { return !main->findChild<QWidget*>("RightColumn")->isVisible(); }},
        {{"&Setup", "Show category &letters"}, [&] { return keys::Read(store, keys::kCategoryLetters) == "Y"; }},
        {{"&Setup", "&Time Zone"}, [this] { return Shown<TimeZoneWindow>() != nullptr; }},
        {{"&Setup", "&Location"}, [this] { return Shown<LocationWindow>() != nullptr; }},
        {{"&Setup", "&Report Title and Headings"}, [this] { return Shown<ReportHeadingsWindow>() != nullptr; }},
        {{"&Setup", "Phase &Categories"}, [this] { return Shown<PhaseCategoriesWindow>() != nullptr; }},
        {{"&Setup", "Phase S&ettings"}, [this] { return Shown<PhaseSettingsWindow>() != nullptr; }},
        {{"&Help", "&Contents"},
         [this] {
             // Help Contents opens index.html in the data folder as a local file URL; CloseAll
             // cleared earlier URLs, so the list must hold just this one.
             return desktop.openedUrls ==
                    QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString((kDataFolder / "index.html").string()))};
         }},
        {{"&Help", "&Setup"}, [this] { return Shown<SetupGuideWindow>() != nullptr; }},
        {{"&Help", "&About"}, [this] { return Shown<AboutWindow>() != nullptr; }},
    };
    // The scripted colour dialog answers the Color row with `background`, so it is set before the
    // loop triggers that row.
    desktop.colorChoices = {background};
    QList<QStringList> covered{{"&File", "E&xit"}};  // ends the run: its own test
    for (const Row& row : rows) {
        QAction* item = Item(row.path);
        // ASSERT stops the test at a path that no longer exists, because the trigger below would
        // dereference null.
        ASSERT_NE(item, nullptr) << row.path.join('/').toStdString();
        EXPECT_TRUE(item->isEnabled()) << row.path.join('/').toStdString();
        item->trigger();
        // The wait lets windows open and redraws land before the row's check runs.
        QTest::qWait(kRedrawWaitMs);
        EXPECT_TRUE(row.done()) << row.path.join('/').toStdString();
        CloseAll();
        covered << row.path;
    }
    // Any enabled leaf missing from `covered` fails, so a new menu command needs its own row
    // above.
    for (const QStringList& command : EnabledCommands()) {
        EXPECT_TRUE(covered.contains(command)) << "untested menu item " << command.join('/').toStdString();
    }
}

TEST_F(MenuCommandsTest, ExitEndsTheRunAndClosesEveryWindow) {
    Start();
    // An open secondary window lets the test check that Exit closes it as well.
    windows->ShowPhaseCategories();
    // The spy counts emissions of MainWindow::exiting from this point on.
    QSignalSpy exiting(main.get(), &MainWindow::exiting);
    Item({"&File", "E&xit"})->trigger();
    EXPECT_EQ(exiting.count(), 1);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(Shown<PhaseCategoriesWindow>(), nullptr);
}

// Before, a fixed type chosen in Phase Categories left Phase Settings
// enabled until the next start.
TEST_F(MenuCommandsTest, EveryWayIntoOrOutOfAFixedTypeDisablesPrintingAndThePhaseWindowsAlike) {
    // Stored before Start so the main window opens already on a fixed type.
    keys::Write(store, keys::kCategoryType, "Illumination");
    Start();
    // `ordinary` true means printing and both phase windows are available; a fixed type expects
    // all four controls disabled.
    const auto expectOrdinary = [this](bool ordinary, const std::string& how) {
        for (const QStringList& path : {QStringList{"&File", "&Print"}, QStringList{"&Setup", "Phase &Categories"},
                                        QStringList{"&Setup", "Phase S&ettings"}}) {
            EXPECT_EQ(Item(path)->isEnabled(), ordinary) << how << ": " << path.join('/').toStdString();
        }
        EXPECT_EQ(main->findChild<QPushButton*>("PrintCmd")->isEnabled(), ordinary) << how;
    };
    expectOrdinary(false, "a fixed type at start");
    EXPECT_TRUE(Item({"&Setup", "&Display"})->isVisible()) << "the normal width shows what the greys mean";

    // The type label beside the calendar is the way back.
    const auto chooseType = [this](const char* type) {
        windows->ShowPhaseCategories();
        auto* categories = Shown<PhaseCategoriesWindow>();
        // ASSERT in a void lambda returns only from the lambda; the test goes on and the later
        // expectations fail instead.
        ASSERT_NE(categories, nullptr);
        categories->findChild<QLineEdit*>("CatType")->setText(QString::fromLatin1(type));
        // OK applies the typed type; DeleteClosedWindows then removes the closed window so the
        // next call opens a fresh one.
        categories->findChild<QPushButton*>("CommandOK")->click();
        DeleteClosedWindows();
    };
    // Fishing is ordinary and Astronomy fixed, so the two calls cover leaving and entering a fixed
    // type through the same window.
    chooseType("Fishing");
    expectOrdinary(true, "Fishing chosen in Phase Categories");
    chooseType("Astronomy");
    expectOrdinary(false, "Astronomy chosen in Phase Categories");
}

// Before, the Sun and Moon window opened beside the compact main window
// stayed there when the normal width showed the Open, Print and Exit buttons.
TEST_F(MenuCommandsTest, SunAndMoonKeepsClearOfTheMainWindowsButtons) {
    Start();
    // Selecting a day cell opens the Sun and Moon window, which the next line finds.
    main->SelectDay(main->Prediction().FirstWeekday + 9);
    auto* sunMoon = Shown<SolunarInfoWindow>();
    ASSERT_NE(sunMoon, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sunMoon));
    // Normal widens the main window and exposes its command column, which must not lie under the
    // Sun and Moon window.
    Item({"&Setup", "&Display", "&Normal"})->trigger();
    // CommandColumnOnScreen is empty until the column is on screen, so wait for a real rectangle
    // first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->CommandColumnOnScreen().isEmpty(); }));
    QTest::qWait(kRedrawWaitMs);  // the window's new width, and the move it starts
    const QRect buttons = main->CommandColumnOnScreen();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sunMoon->frameGeometry().intersects(buttons); }));

    // Opened again over them, it moves beside the window.
    sunMoon->move(buttons.topLeft());
    // Selecting another day shows the window again, and it must move off the buttons again.
    main->SelectDay(main->Prediction().FirstWeekday + 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sunMoon->frameGeometry().intersects(buttons); }));
}

TEST_F(MenuCommandsTest, FileAndHelpCommandsHaveTheirShortcuts) {
    Start();
    const std::vector<std::pair<QStringList, QKeySequence>> shortcuts{
        {{"&File", "&Open"}, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {{"&File", "&Save"}, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {{"&File", "&Print"}, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {{"&File", "E&xit"}, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {{"&Help", "&Contents"}, QKeySequence(Qt::Key_F1)},
    };
    // The binding `keys` shadows the namespace alias inside this loop.
    for (const auto& [path, keys] : shortcuts) {
        EXPECT_EQ(Item(path)->shortcut(), keys) << path.join('/').toStdString();
    }
    // Shortcuts reach only the active window, so the window is activated before the key click.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // Ctrl+O must act as File/Open does, so the scripted desktop records the Open dialog's title.
    QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(LastFileDialogTitle(), "Open Prediction/Log File");
}

TEST_F(MenuCommandsTest, EachStatusPanelRunsItsCommand) {
    // Starting in the northern hemisphere lets the H row check that a click flips it to S.
    keys::Write(store, keys::kHemisphere, "N");
    // Start gets a weather program path, and the W row checks that exactly that path was launched.
    Start("/opt/weather/corvane-weather");
    struct Row {
        const char* key;
        std::function<bool()> done;
    };
    // Each key names the label StatusPanel<key>; T and L must also close the Sun and Moon window
    // they were clicked over.
    const std::vector<Row> rows{
        {"T", [this] { return Shown<TimeZoneWindow>() != nullptr && Shown<SolunarInfoWindow>() == nullptr; }},
        {"L", [this] { return Shown<LocationWindow>() != nullptr && Shown<SolunarInfoWindow>() == nullptr; }},
        {"H", [this] { return main->StatusText(4) == "S" && keys::Read(store, keys::kHemisphere) == "S"; }},
        {"A", [this] { return main->StatusText(3) == "< >" && keys::Read(store, keys::kPhaseTiming) == "Y"; }},
        {"W", [this] { return desktop.startedPrograms == QStringList{"/opt/weather/corvane-weather"}; }},
    };
    for (const Row& row : rows) {
        // Each row reopens the Sun and Moon window by selecting a day, since CloseAll closed it
        // after the previous row.
        main->SelectDay(main->Prediction().FirstWeekday + 4);
        ASSERT_NE(Shown<SolunarInfoWindow>(), nullptr);
        QTest::mouseClick(main->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(row.key)), Qt::LeftButton);
        QTest::qWait(kRedrawWaitMs);
        EXPECT_TRUE(row.done()) << row.key;
        CloseAll();
    }
    // The hint panel is no command.
    const QString before = main->StatusText(4) + main->StatusText(3);
    QTest::mouseClick(main->findChild<QLabel*>("StatusPanel1"), Qt::LeftButton);
    EXPECT_EQ(main->StatusText(4) + main->StatusText(3), before);
    // The one started program is the W row's; a second would mean the hint panel launched
    // something.
    EXPECT_EQ(desktop.startedPrograms.size(), 1);
}

}  // namespace
}  // namespace corvane::ui

namespace corvane::ui {
namespace {

// "Log a Trip" in the Sun and Moon window opens the journal's dialog on the
// day shown, and the calendar marks the day once the trip is kept.
TEST_F(MenuCommandsTest, ATripLoggedFromTheSunAndMoonWindowMarksItsDay) {
    Start();
    main->SelectDay(18);  // 15 March 2006: March starts on a Wednesday
    SolunarInfoWindow* sunMoon = windows->SunMoon();
    ASSERT_NE(sunMoon, nullptr);
    // The trip dialog is modal and click() blocks in its event loop, so a zero-delay timer queued
    // first fills it in and accepts it from inside that loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QSpinBox*>("catch")->setValue(2);
        dialog->accept();
    });
    sunMoon->findChild<QPushButton*>("LogTrip")->click();
    // TripDays takes a calendar month and returns day numbers, not cell indices.
    EXPECT_EQ(windows->TripDays(2006, 3), std::vector<int>{15});
    QTest::qWait(kRedrawWaitMs);
    const CalendarGrid& grid = *main->findChild<CalendarGrid*>(QStringLiteral("DayofMonth"));
    // Cell 18 is 15 March, so the grid marks it and not the neighbouring cell.
    EXPECT_TRUE(grid.Cell(18).hasTrips);
    EXPECT_FALSE(grid.Cell(19).hasTrips);
}

// A journal kept from earlier runs marks its days once the next run's window
// is on screen, without the Journal window being opened.
TEST_F(MenuCommandsTest, AKeptJournalMarksItsDaysAtTheNextStart) {
    Start();
    main->SelectDay(18);
    // Accepting with the dialog's own values keeps a trip on 15 March.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    windows->SunMoon()->findChild<QPushButton*>("LogTrip")->click();
    // Destroying the main window ends the first run; the second Start must find the trip again
    // from what was kept.
    main.reset();

    Start();
    const CalendarGrid& grid = *main->findChild<CalendarGrid*>(QStringLiteral("DayofMonth"));
    // The marks can arrive after the window is shown, so the test waits rather than checking at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([&grid] { return grid.Cell(18).hasTrips; }));
    EXPECT_FALSE(grid.Cell(19).hasTrips);
    const auto* journal = main->findChild<QWidget*>(QStringLiteral("journalWindow"));
    ASSERT_NE(journal, nullptr);
    // The journal window exists but stays hidden, so marking the days must not depend on opening
    // it.
    EXPECT_FALSE(journal->isVisible());
}

}  // namespace
}  // namespace corvane::ui
