/*
 * Checks that in each window that asks something, Esc closes the window without saving and Enter
 * closes it through the default button, which saves. Each Case opens a window through the
 * coordinator, edits one field and returns the widget that gets the key. Run then sends the key,
 * flushes deferred deletes, checks that the window is gone or hidden, and reads the store. The
 * calculator test covers Phase Settings' calculating mode, where Return moves between the tide
 * boxes and Esc leaves only that mode.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "tests/ui/CoordinatedWindows.h"
#include "ui/PhaseCategoriesWindow.h"
#include "ui/PhaseSettingsOpener.h"
#include "ui/PhaseSettingsWindow.h"
#include "ui/PredictionFiles.h"
#include "ui/ReportHeadingsWindow.h"
#include "ui/SetupGuide.h"
#include "ui/SetupGuideWindow.h"

namespace corvane::ui {
namespace {

namespace keys = settings;

// Esc is Cancel and Enter the default button in every window that asks
// something: before, Esc did nothing in Report Headings and Phase Settings
// and Enter nothing in Phase Categories.
class DialogKeysTest : public testing::CoordinatedWindows {
protected:
    // `what` labels failures, `open` gives the shown window or null, and `expect` checks the store
    // after the key.
    struct Case {
        const char* what;
        std::function<QWidget*()> open;
        // Changes something in the window and gives the widget the key goes to.
        std::function<QWidget*(QWidget&)> edit;
        Qt::Key key;
        std::function<void()> expect;
    };

    void Run(const Case& c) {
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr) << c.what;
        // A QPointer, because a window closed by its own button may be deleted by
        // DeleteClosedWindows; the pointer then reads null instead of dangling.
        QPointer<QWidget> shown = window;
        QWidget* target = c.edit(*window);
        QTest::keyClick(target, c.key);
        DeleteClosedWindows();
        EXPECT_TRUE(!shown || !shown->isVisible()) << c.what << ": still open";
        c.expect();
    }

    // Runs the command, then returns the first visible child of the main window of that type, or
    // null if the command showed none.
    template <typename Window>
    Window* Open(const std::function<void()>& command) {
        command();
        return Shown<Window>();
    }
    // The box gets focus as well as text, so the key sent to it is handled as if the user had
    // typed there.
    static QWidget* TypeInto(QWidget& window, const char* box, const char* text) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        edit->setFocus();
        edit->setText(QString::fromLatin1(text));
        return edit;
    }
};

TEST_F(DialogKeysTest, EscCancelsAndEnterPressesTheDefaultButton) {
    Start();
    const auto categories = [this] { return Open<PhaseCategoriesWindow>([this] { windows->ShowPhaseCategories(); }); };
    const auto headings = [this] { return Open<ReportHeadingsWindow>([this] { windows->Files().ShowReportHeadings(); }); };
    const auto phases = [this] { return Open<PhaseSettingsWindow>([this] { windows->PhaseSettings().Show(); }); };
    // Clicking Day1Check4 is the edit whose saved result differs from the untouched value only in
    // the first character, as the two Phase Settings cases show.
    const auto checkDay1Worst = [](QWidget& window) -> QWidget* {
        auto* check = window.findChild<QCheckBox*>(QStringLiteral("Day1Check4"));
        check->click();
        check->setFocus();
        return check;
    };
    // Esc cases expect the stored value untouched, such as Fishing or the unedited full setting,
    // and Enter cases expect the edit saved. The Report Headings case sends Key_Enter, the keypad
    // key, rather than Return.
    const std::vector<Case> cases{
        {"Phase Categories, Esc", categories, [](QWidget& w) { return TypeInto(w, "CatType", "Hunting"); },
         Qt::Key_Escape, [this] { EXPECT_EQ(keys::Read(store, keys::kCategoryType), "Fishing"); }},
        {"Phase Categories, Enter", categories, [](QWidget& w) { return TypeInto(w, "CatType", "Hunting"); },
         Qt::Key_Return, [this] { EXPECT_EQ(keys::Read(store, keys::kCategoryType), "Hunting"); }},
        {"Report Headings, Esc", headings, [](QWidget& w) { return TypeInto(w, "Heading1", "Bait"); },
         Qt::Key_Escape, [this] { EXPECT_NE(keys::Read(store, keys::kReportHeading[1]), "Bait"); }},
        {"Report Headings, Enter", headings, [](QWidget& w) { return TypeInto(w, "Heading1", "Bait"); },
         Qt::Key_Enter, [this] { EXPECT_EQ(keys::Read(store, keys::kReportHeading[1]), "Bait"); }},
        {"Phase Settings, Esc", phases, checkDay1Worst, Qt::Key_Escape,
         [this] { EXPECT_EQ(keys::Read(store, keys::kFullSetting), "1223344"); }},
        {"Phase Settings, Enter", phases, checkDay1Worst, Qt::Key_Return,
         [this] { EXPECT_EQ(keys::Read(store, keys::kFullSetting), "4223344"); }},
        {"Setup guide, Enter", [this] { windows->Guide().Show(); return windows->Guide().Window(); },
         [](QWidget& w) -> QWidget* {
             auto* box = w.findChild<QCheckBox*>(QStringLiteral("SetUpTips"));
             box->setChecked(false);
             box->setFocus();
             return box;
         },
         Qt::Key_Return, [this] { EXPECT_EQ(keys::Read(store, keys::kTips), "N"); }},
    };
    for (const Case& c : cases) Run(c);
}

TEST_F(DialogKeysTest, InTheCalculatorEscLeavesForTheGridAndEnterStaysWithTheTideBoxes) {
    Start();
    windows->PhaseSettings().Show();
    auto* window = Shown<PhaseSettingsWindow>();
    ASSERT_NE(window, nullptr);
    // The Mode button switches the window into calculating, which the next assertion requires
    // before any key is sent.
    window->findChild<QPushButton*>(QStringLiteral("Mode"))->click();
    ASSERT_TRUE(window->IsCalculating());
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Day1Tide1"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);  // the row check's move, not a button
    EXPECT_TRUE(window->IsCalculating());
    // Return moved the focus to the row's next tide box and raised no message.
    EXPECT_EQ(window->focusWidget()->objectName(), "Day1Tide2");
    EXPECT_TRUE(desktop.messages.isEmpty());
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->IsCalculating());
    EXPECT_TRUE(window->isVisible()) << "the calculator's Cancel returns to the grid";
}

}  // namespace
}  // namespace corvane::ui
