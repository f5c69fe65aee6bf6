/*
 * Drives the main window's day grid with key presses and checks which date the keyboard focus
 * lands on, and that Enter opens that day. Each case builds a fresh window on its own today,
 * focuses the cell of that day, and then sends the presses one at a time with a wait after each.
 * The focused cell is turned back into a date using the month that is drawn, so a move into
 * another month is read correctly. The cases run in a loop inside one test, so each failure is
 * tagged with its starting date.
 */
#include <QSignalSpy>
#include <vector>

#include "tests/ui/CalendarWindow.h"

namespace corvane::ui {
namespace {

using testing::CalendarWindowTest;

// One key of a sequence; the modifiers default to none, so most cases name only the key.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class CalendarKeysTest : public CalendarWindowTest {
protected:
    // Puts the keys on `from` and presses `presses`, each followed by the redraw.
    QDate After(const QDate& from, const std::vector<Press>& presses) {
        // StartOn replaces the window on each call, so an earlier case in the loop leaves behind
        // no month and no focus.
        StartOn(from);
        window->activateWindow();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Grid().setFocus();
        // CellOf adds the month's first weekday offset; with a FirstWeekday of 3, day 15 is cell 3
        // + 15 - 1 = 17.
        Grid().FocusCell(CellOf(from.day()));
        for (const Press& press : presses) {
            QTest::keyClick(&Grid(), press.key, press.modifiers);
            // Waiting after every press lets a move into another month redraw the grid, so
            // FocusedDate reads the new month's Year, Month and FirstWeekday.
            QTest::qWait(kRedrawWaitMs);
        }
        return FocusedDate();
    }
};

TEST_F(CalendarKeysTest, ArrowsPagesAndEndsMoveTheDayTheKeysAreOn) {
    struct Case {
        QDate from;
        std::vector<Press> presses;
        QDate expected;
    };
    // 29 February 2004 less a year lands on 28 February 2003, since 2003 has no 29th. The last
    // case chains End to 31 March and then two Rights into 2 April.
    const std::vector<Case> cases{
        {QDate(2006, 3, 15), {{Qt::Key_Right}}, QDate(2006, 3, 16)},
        {QDate(2006, 3, 15), {{Qt::Key_Up}}, QDate(2006, 3, 8)},
        // Past the month's edges into the neighbouring month, and the year.
        {QDate(2006, 3, 1), {{Qt::Key_Left}}, QDate(2006, 2, 28)},
        {QDate(2006, 3, 30), {{Qt::Key_Down}}, QDate(2006, 4, 6)},
        {QDate(2006, 3, 3), {{Qt::Key_Up}}, QDate(2006, 2, 24)},
        {QDate(2006, 12, 31), {{Qt::Key_Right}}, QDate(2007, 1, 1)},
        // The first and last displayable days stop the arrows.
        {QDate(2001, 1, 1), {{Qt::Key_Left}}, QDate(2001, 1, 1)},
        {QDate(2100, 12, 31), {{Qt::Key_Right}}, QDate(2100, 12, 31)},
        {QDate(2006, 3, 15), {{Qt::Key_Home}}, QDate(2006, 3, 1)},
        {QDate(2006, 3, 15), {{Qt::Key_End}}, QDate(2006, 3, 31)},
        // The page keys keep the day of the month, or the month's last.
        {QDate(2006, 3, 15), {{Qt::Key_PageDown}}, QDate(2006, 4, 15)},
        {QDate(2006, 3, 31), {{Qt::Key_PageDown}}, QDate(2006, 4, 30)},
        {QDate(2006, 3, 15), {{Qt::Key_PageUp}}, QDate(2006, 2, 15)},
        {QDate(2006, 1, 15), {{Qt::Key_PageUp}}, QDate(2005, 12, 15)},
        {QDate(2006, 3, 15), {{Qt::Key_PageDown, Qt::ControlModifier}}, QDate(2007, 3, 15)},
        {QDate(2004, 2, 29), {{Qt::Key_PageUp, Qt::ControlModifier}}, QDate(2003, 2, 28)},
        {QDate(2100, 6, 15), {{Qt::Key_PageDown, Qt::ControlModifier}}, QDate(2100, 6, 15)},
        {QDate(2006, 3, 15), {{Qt::Key_End}, {Qt::Key_Right}, {Qt::Key_Right}}, QDate(2006, 4, 2)},
    };
    for (const Case& c : cases) {
        // All cases share one test, so the starting date tells which one failed.
        EXPECT_EQ(After(c.from, c.presses), c.expected) << c.from.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(CalendarKeysTest, EnterOpensTheDayTheKeysAreOn) {
    // Right moves the keys from 31 March to 1 April, so the day opened must follow the focus
    // rather than the day shown at start.
    After(QDate(2006, 3, 31), {{Qt::Key_Right}});
    // The spy is made after the moves, so only the Enter press is counted.
    QSignalSpy opened(window.get(), &MainWindow::daySelected);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(window->Calendar().SelectedDate(), (LocalDate{2006, 4, 1}));
    // The opened day's cell is also drawn with its sunken flag set.
    EXPECT_TRUE(Grid().Cell(Grid().FocusedCell()).sunken);
}

}  // namespace
}  // namespace corvane::ui
