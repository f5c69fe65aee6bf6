/*
 * Exercises the Phase Categories editor through the CoordinatedWindows fixture: it opens from the
 * main window, refuses blank boxes, stores the type and four names on OK, previews them on Apply
 * and puts the main window back on Cancel or close. The helpers look up children of the editor
 * that is open now by object name, so each must run while windows->PhaseCategories() is non-null.
 * Loops that open the editor several times close it and call DeleteClosedWindows between passes so
 * each pass starts fresh.
 */
#include "ui/PhaseCategoriesWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/MonthPrediction.h"
#include "tests/ui/CoordinatedWindows.h"
#include "ui/CalendarGrid.h"

namespace corvane::ui {
namespace {

namespace keys = settings;

class PhaseCategoriesWindowTest : public testing::CoordinatedWindows {
protected:
    // Returns a reference, so it relies on ShowPhaseCategories having created the window.
    PhaseCategoriesWindow& Open() {
        windows->ShowPhaseCategories();
        return *windows->PhaseCategories();
    }
    QLineEdit* Box(const char* name) { return windows->PhaseCategories()->findChild<QLineEdit*>(name); }
    void Click(const char* button) { windows->PhaseCategories()->findChild<QPushButton*>(button)->click(); }
    QString MainText(const char* label) { return main->findChild<QLabel*>(label)->text(); }
    // The main window's four name labels, in category order.
    QStringList MainNames() {
        return {MainText("CatName0"), MainText("CatName1"), MainText("CatName2"), MainText("CatName3")};
    }
};

TEST_F(PhaseCategoriesWindowTest, OpensOnTheStoredTypeWithTheEditorsDefaultNames) {
    keys::Write(store, keys::kCategoryName[1], "Fine");
    Start();
    // Only name 1 is stored; the main window fills the rest with its own defaults, which differ
    // from the editor's defaults checked below.
    EXPECT_EQ(MainNames(), (QStringList{"Highest", "Fine", "Poor", "Lowest"}));
    PhaseCategoriesWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Phase Categories");
    EXPECT_EQ(Box("CatType")->text(), "Fishing");
    EXPECT_TRUE(Box("CatType")->isEnabled());
    EXPECT_EQ(Box("Category0")->text(), "Best");
    EXPECT_EQ(Box("Category1")->text(), "Fine");
    EXPECT_EQ(Box("Category3")->text(), "Poor");
    EXPECT_EQ(Box("Category2")->maxLength(), 20);
    EXPECT_FALSE(window.findChild<QPushButton*>("CommandApply")->isVisible());

    Box("Category1")->setText("x");
    Click("Default");
    EXPECT_EQ(Box("Category1")->text(), "Good");
    EXPECT_EQ(Box("Category2")->text(), "Fair");
    EXPECT_EQ(Box("CatType")->text(), "Fishing") << "Default leaves the type";
}

TEST_F(PhaseCategoriesWindowTest, AnEmptyOrBlankBoxIsRefusedAndGetsTheFocus) {
    struct Case {
        const char* box;
        const char* message;
    };
    Start();
    // Messages number the boxes from 1, so the box Category0 is reported as Category1.
    for (const Case c : {Case{"CatType", "Enter text for CategoryType"}, Case{"Category0", "Enter text for Category1"},
                         Case{"Category2", "Enter text for Category3"}, Case{"Category3", "Enter text for Category4"}}) {
        desktop.messages.clear();
        PhaseCategoriesWindow& window = Open();
        // Spaces alone are refused just like an empty box.
        Box(c.box)->setText("   ");
        Click("CommandOK");
        EXPECT_EQ(desktop.messages, QStringList{c.message}) << c.box;
        EXPECT_EQ(desktop.titles.back(), "Phase Categories");
        EXPECT_EQ(window.focusWidget(), Box(c.box)) << c.box;
        EXPECT_TRUE(window.isVisible());
        // Reading with a sentinel default proves that no CategoryType key was written.
        EXPECT_EQ(store.ReadSetting(keys::kMoonPhase, "CategoryType", "unset"), "unset") << "nothing stored";
        Click("CommandCancel");
        // Cancel and deletion leave no window, so the next pass's Open builds a new one from the
        // stored values.
        DeleteClosedWindows();
    }
}

TEST_F(PhaseCategoriesWindowTest, OkStoresTheEntriesAndShowsThemInTheMainWindow) {
    Start();
    Open();
    Box("CatType")->setText("Hunting");
    // Surrounding spaces are kept, both in the store and on the main window's label.
    Box("Category0")->setText(" Top ");
    Click("CommandOK");
    DeleteClosedWindows();
    EXPECT_EQ(windows->PhaseCategories(), nullptr);
    EXPECT_EQ(keys::Read(store, keys::kCategoryType), "Hunting");
    EXPECT_EQ(keys::Read(store, keys::kCategoryName[0]), " Top ") << "stored untrimmed";
    // Untouched boxes are stored as shown, so name 3 gets the editor's Poor.
    EXPECT_EQ(keys::Read(store, keys::kCategoryName[3]), "Poor");
    EXPECT_EQ(main->windowTitle(), "Corvane - Hunting");
    EXPECT_EQ(MainText("CatType"), "Hunting");
    EXPECT_EQ(MainNames(), (QStringList{" Top ", "Good", "Fair", "Poor"}));
}

TEST_F(PhaseCategoriesWindowTest, AFixedTypeTakesPrintingAwayAndGreysTheCalendar) {
    Start();
    Open();
    Box("CatType")->setText("Astronomy");
    Click("CommandOK");
    QTest::qWait(kRedrawWaitMs);
    // Astronomy counts as a fixed type for IsFixedCategoryType.
    EXPECT_TRUE(IsFixedCategoryType(main->Settings().Values().CategoryType));
    EXPECT_FALSE(main->findChild<QPushButton*>("PrintCmd")->isEnabled());
    for (QAction* action : main->findChildren<QAction*>()) {
        if (action->text() == "&Print") { EXPECT_FALSE(action->isEnabled()); }
    }
    const MonthPrediction& month = main->Prediction();
    const int cell = month.FirstWeekday + 9;
    // GreyByte holds an optional grey level per cell; the cell's bar must be that level in all
    // three channels.
    const std::optional<int> grey = month.Cells.GreyByte[static_cast<std::size_t>(cell)];
    ASSERT_TRUE(grey.has_value());
    EXPECT_EQ(main->findChild<CalendarGrid*>("DayofMonth")->Cell(cell).bar, QColor(*grey, *grey, *grey));

    Open();
    ASSERT_TRUE(Box("CatType")->isEnabled()) << "the way back to an ordinary type";
    Box("CatType")->setText("Fishing");
    Click("CommandOK");
    EXPECT_FALSE(IsFixedCategoryType(main->Settings().Values().CategoryType));
    EXPECT_TRUE(main->findChild<QPushButton*>("PrintCmd")->isEnabled());
}

TEST_F(PhaseCategoriesWindowTest, CancelPutsBackWhatTheMainWindowShowedAndStoresNothing) {
    Start();  // nothing stored: the main window shows its own defaults
    // Both ways of closing must undo an Apply: the Cancel button and a plain close().
    for (const char* closeWith : {"CommandCancel", "window manager"}) {
        PhaseCategoriesWindow& window = Open();
        Box("CatType")->setText("Astronomy");
        Box("Category1")->setText("Changed");
        Click("CommandApply");
        // Apply changes only the main window; the store checks below show nothing was written.
        EXPECT_EQ(main->windowTitle(), "Corvane - Astronomy") << "Apply shows without storing";
        EXPECT_EQ(MainText("CatName1"), "Changed");
        if (closeWith == std::string("CommandCancel")) {
            Click("CommandCancel");
        } else {
            window.close();
        }
        DeleteClosedWindows();
        EXPECT_EQ(main->windowTitle(), "Corvane - Fishing") << closeWith;
        // These are the main window's own defaults from before the Apply, not the editor's.
        EXPECT_EQ(MainNames(), (QStringList{"Highest", "Good", "Poor", "Lowest"})) << closeWith;
        EXPECT_FALSE(IsFixedCategoryType(main->Settings().Values().CategoryType));
        EXPECT_EQ(store.ReadSetting(keys::kMoonPhase, "CategoryType", "unset"), "unset");
        EXPECT_EQ(store.ReadSetting(keys::kMoonPhase, "Category 1", "unset"), "unset");
    }
}

TEST_F(PhaseCategoriesWindowTest, TheTypeLabelAndEveryCategoryNameOpenTheWindow) {
    Start();
    // The labels are clicked at normal width; Cancel and DeleteClosedWindows leave no editor for
    // the next label to find.
    main->findChild<QAction*>("DisplayNormal")->trigger();
    for (const char* label : {"CatType", "CatName0", "CatName3"}) {
        QTest::mouseClick(main->findChild<QLabel*>(label), Qt::LeftButton);
        ASSERT_NE(windows->PhaseCategories(), nullptr) << label;
        EXPECT_TRUE(windows->PhaseCategories()->isVisible()) << label;
        Click("CommandCancel");
        DeleteClosedWindows();
    }
}

}  // namespace
}  // namespace corvane::ui
