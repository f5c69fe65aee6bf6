/*
 * Tests how the calendar window reads to assistive technology: the month grid as a table of day
 * cells named by date, category and phase; the focus, selection and name-change events that keys
 * send; the optional category letters; and the phase strip as a list. The fixture records every
 * accessibility update in the file-scope vector for the whole of each test. Grid cell numbers run
 * one higher than the table's zero-based child indexes, so CellOf(day) - 1 is the child of that
 * day.
 */
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QAccessibleTableInterface>
#include <algorithm>
#include <utility>
#include <vector>

#include "tests/ui/CalendarWindow.h"
#include "ui/CategoryColors.h"
#include "ui/accessibility/AccessibleWidgets.h"

namespace corvane::ui {
namespace {

using testing::CalendarWindowTest;

// The events the window sends, as a screen reader would get them.
std::vector<std::pair<QAccessible::Event, int>> sentEvents;

class CalendarAccessibilityTest : public CalendarWindowTest {
protected:
    void SetUp() override {
        CalendarWindowTest::SetUp();
        sentEvents.clear();
        // The update handler is a plain function pointer, so the lambda cannot capture and must
        // write to the file-scope vector.
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            sentEvents.emplace_back(event->type(), event->child());
        });
    }
    void TearDown() override {
        // The handler is removed before the base fixture takes the window down, so that no later
        // test's updates land in this vector.
        QAccessible::installUpdateHandler(nullptr);
        CalendarWindowTest::TearDown();
    }

    QAccessibleInterface& Table() { return *QAccessible::queryAccessibleInterface(&Grid()); }
    // December 2026 starts on a Tuesday, so children 0 and 1 (Sunday, Monday) are empty and day 1
    // is child 2, which makes CellOf(1) 3.
    QAccessibleInterface& DayCell(int day) { return *Table().child(CellOf(day) - 1); }
    bool Sent(QAccessible::Event type, int child) const {
        return std::find(sentEvents.begin(), sentEvents.end(), std::pair{type, child}) != sentEvents.end();
    }
};

TEST_F(CalendarAccessibilityTest, EachDayIsACellNamedWithItsDateCategoryAndPhase) {
    StartOn(QDate(2026, 12, 13));  // December 2026 begins on a Tuesday
    QAccessibleInterface& table = Table();
    EXPECT_EQ(table.role(), QAccessible::Table);
    EXPECT_EQ(table.text(QAccessible::Name), "December 2026");
    ASSERT_EQ(table.childCount(), CalendarGrid::kCells);
    QAccessibleTableInterface* cells = table.tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 6);
    EXPECT_EQ(cells->columnCount(), 7);
    EXPECT_EQ(cells->columnDescription(0), "Sunday");
    EXPECT_EQ(cells->columnDescription(4), "Thursday");

    // The full moon, on the best days of the default settings.
    QAccessibleInterface& fullMoon = DayCell(24);
    EXPECT_EQ(fullMoon.role(), QAccessible::Cell);
    EXPECT_EQ(fullMoon.text(QAccessible::Name), "Thursday 24 December 2026, Highest, Full Moon");
    ASSERT_NE(fullMoon.tableCellInterface(), nullptr);
    // Days 1 to 5 fill row 0, then 6 to 12, 13 to 19, and 20 to 26 in row 3; Thursday 24 is in
    // column 4.
    EXPECT_EQ(fullMoon.tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(fullMoon.tableCellInterface()->columnIndex(), 4);
    EXPECT_EQ(cells->cellAt(3, 4), &fullMoon);
    EXPECT_EQ(table.indexOfChild(&fullMoon), CellOf(24) - 1);
    EXPECT_EQ(fullMoon.parent(), &table);

    // A day without a phase says its date and category only; the first and
    // last cells of the month's weeks hold no day.
    const QString first = DayCell(2).text(QAccessible::Name);
    EXPECT_TRUE(first.startsWith("Wednesday 2 December 2026, ")) << first.toStdString();
    EXPECT_EQ(first.count(QStringLiteral(", ")), 1) << first.toStdString();
    EXPECT_EQ(DayCell(31).tableCellInterface()->rowIndex(), 4);
    EXPECT_EQ(DayCell(31).tableCellInterface()->columnIndex(), 4);
    // The empty children are the Sunday and Monday before 1 December, the Friday after Thursday 31
    // (child CellOf(31)), and the last of the 6 × 7 = 42 cells.
    for (int index : {0, 1, CellOf(31), CalendarGrid::kCells - 1}) {
        QAccessibleInterface* empty = table.child(index);
        EXPECT_TRUE(empty->text(QAccessible::Name).isEmpty()) << index;
        EXPECT_TRUE(empty->state().disabled) << index;
    }
    // An index one past the last cell has no child.
    EXPECT_EQ(table.child(CalendarGrid::kCells), nullptr);

    // The cell's rectangle is where the day is drawn.
    const QRect rect = fullMoon.rect();
    // Hit-testing the centre of the cell's rectangle must give that same cell back.
    EXPECT_EQ(table.childAt(rect.center().x(), rect.center().y()), &fullMoon);
}

// Qt passes events on only where the platform has an accessibility bridge:
// ctest runs this case again on a virtual X display for that.
TEST_F(CalendarAccessibilityTest, TheKeysSendFocusAndSelectionAndAMonthRenamesTheCells) {
    StartOn(QDate(2026, 12, 13));
    // The wrapper script sets CORVANE_ACCESSIBILITY_SESSION, so under it a missing bridge fails
    // the test instead of skipping it.
    if (!QAccessible::isActive()) {
        // tests/ui/with_accessibility_bus.sh promises a bridge.
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("CORVANE_ACCESSIBILITY_SESSION")) << "the bridge did not start";
        GTEST_SKIP() << "no accessibility bridge on this platform";
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Grid().setFocus();
    Grid().FocusCell(CellOf(23));
    // Events from focusing day 23 are cleared, so the checks below see only what the key sent.
    sentEvents.clear();

    QTest::keyClick(&Grid(), Qt::Key_Right);
    // An event's child is the zero-based table index of the cell.
    EXPECT_TRUE(Sent(QAccessible::Focus, CellOf(24) - 1));
    EXPECT_TRUE(Sent(QAccessible::Selection, CellOf(24) - 1));
    EXPECT_TRUE(DayCell(24).state().focused);
    EXPECT_TRUE(DayCell(24).state().selected);
    EXPECT_FALSE(DayCell(23).state().selected);
    EXPECT_EQ(Table().focusChild(), &DayCell(24));
    EXPECT_EQ(Table().tableInterface()->selectedCellCount(), 1);

    // Enter chooses the day: the day is selected as by a click.
    sentEvents.clear();
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_TRUE(Sent(QAccessible::Selection, CellOf(24) - 1));

    sentEvents.clear();
    // Page Down moves to the next month on the same day, and the wait lets the redraw send its
    // events.
    QTest::keyClick(&Grid(), Qt::Key_PageDown);
    QTest::qWait(kRedrawWaitMs);
    // A child of -1 means the table itself, renamed for the new month.
    EXPECT_TRUE(Sent(QAccessible::NameChanged, -1));
    EXPECT_TRUE(Sent(QAccessible::Focus, CellOf(24) - 1));
    EXPECT_EQ(Table().text(QAccessible::Name), "January 2027");
    EXPECT_TRUE(DayCell(24).text(QAccessible::Name).startsWith("Sunday 24 January 2027, "));
}

TEST_F(CalendarAccessibilityTest, CategoryLettersTellTheBarsApartWithoutColourWhenAskedFor) {
    StartOn(QDate(2026, 12, 13));
    EXPECT_TRUE(Grid().Cell(CellOf(24)).letter.isEmpty()) << "no letters unless asked for";
    QAction* letters = window->findChild<QAction*>(QStringLiteral("ShowCategoryLetters"));
    ASSERT_NE(letters, nullptr);
    // Each trigger flips the setting, stored as "Y" or "N".
    letters->trigger();
    EXPECT_EQ(settings::Read(store, settings::kCategoryLetters), "Y");
    // Highest, Good, Poor, Lowest: their initials.
    EXPECT_EQ(Grid().Cell(CellOf(24)).letter, "H");
    EXPECT_EQ(Grid().Cell(CellOf(1)).letter, "L");
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("HighColor"))->text(), "H");
    // Grid cell 1 is child 0, the empty Sunday.
    EXPECT_TRUE(Grid().Cell(1).letter.isEmpty()) << "a cell without a day";
    letters->trigger();
    EXPECT_EQ(settings::Read(store, settings::kCategoryLetters), "N");
    EXPECT_TRUE(Grid().Cell(CellOf(24)).letter.isEmpty());
}

TEST(CategoryLetters, AreTheInitialsUnlessTwoAreAlike) {
    // Letters are capitalised initials after leading blanks are dropped; two names with the same
    // initial ("Great", "Good") or an empty name make all four letters the digits 1 to 4.
    EXPECT_EQ(LettersOf({"Best", "good", "Fair", "Poor"}), (CategoryLetters{"B", "G", "F", "P"}));
    EXPECT_EQ(LettersOf({" Highest", "Good", "Poor", "Lowest"}), (CategoryLetters{"H", "G", "P", "L"}));
    EXPECT_EQ(LettersOf({"Great", "Good", "Fair", "Poor"}), (CategoryLetters{"1", "2", "3", "4"}));
    EXPECT_EQ(LettersOf({"Best", "", "Fair", "Poor"}), (CategoryLetters{"1", "2", "3", "4"}));
}

TEST_F(CalendarAccessibilityTest, ThePhaseStripReadsAsAListOfTheMonthsPhases) {
    StartOn(QDate(2026, 12, 13));
    QAccessibleInterface* strip =
        QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QStringLiteral("MoonPhaseDay")));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::List);
    ASSERT_GE(strip->childCount(), 4);
    QStringList names;
    for (int i = 0; i < strip->childCount(); ++i) names << strip->child(i)->text(QAccessible::Name);
    // Each entry names the phase, then the day of the month and its time.
    EXPECT_TRUE(names.contains("Full Moon, 24 at 11:28")) << names.join(" | ").toStdString();
}

}  // namespace
}  // namespace corvane::ui
