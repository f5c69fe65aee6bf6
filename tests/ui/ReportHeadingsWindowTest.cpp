/*
 * Tests ReportHeadingsWindow, which edits a report title and five headings kept under the
 * kReportHeading settings keys. Open builds a fresh settings model over an in-memory store and
 * shows the window as a child of a plain widget. Texts reads the six edit fields, and Stored reads
 * the six keys back with "-" marking a key never written. The tests cover loading, OK with its
 * blank-heading check, Cancel and Default.
 */
#include "ui/ReportHeadingsWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"

using namespace corvane;
using namespace corvane::ui;

namespace {

class ReportHeadingsWindowTest : public ::testing::Test {
protected:
    ReportHeadingsWindow* Open() {
        settings = std::make_unique<SettingsModel>(store);
        // The window is kept in a QPointer, so a test can see when OK has deleted it.
        window = new ReportHeadingsWindow(*settings, desktop, &main);
        window->show();
        return window;
    }
    QStringList Texts() const {
        QStringList texts;
        for (int i = 0; i < 6; ++i) texts << window->Heading(i)->text();
        return texts;
    }
    QStringList Stored() const {
        QStringList texts;
        for (const auto& key : settings::kReportHeading) texts << QString::fromStdString(settings::Read(store, key, "-"));
        return texts;
    }

    MemorySettingsStore store;
    std::unique_ptr<SettingsModel> settings;
    ui::testing::ScriptedDesktop desktop;
    QWidget main;
    QPointer<ReportHeadingsWindow> window;
};

const QStringList kNothingStored{"-", "-", "-", "-", "-", "-"};

}  // namespace

TEST_F(ReportHeadingsWindowTest, LoadsStoredHeadingsWithTheWindowsDefaults) {
    settings::Write(store, settings::kReportHeading[2], "Weather");
    Open();
    EXPECT_EQ(window->windowTitle(), "Report Title and Headings");
    // The title is empty when nothing is stored, headings 1, 3, 4 and 5 show the window's
    // defaults, and the stored heading 2 replaces its default.
    EXPECT_EQ(Texts(), (QStringList{"", "Location", "Weather", "Start", "Finish", "Results / Comments"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(window->Heading(i)->maxLength(), ReportHeadingsWindow::kMaxLength[i]);
    EXPECT_EQ(window->kMaxLength, (std::array<int, 6>{32, 24, 41, 8, 8, 33}));
}

TEST_F(ReportHeadingsWindowTest, OkStoresTheTextsAsTypedOnceHeadingsOneToFiveHaveText) {
    Open();
    window->Heading(0)->setText("  Trout Log ");
    // Only spaces still counts as blank, and the message names the first blank one, index 2, even
    // though heading 4 is empty too. The title, heading 0, is not checked.
    window->Heading(2)->setText("   ");
    window->Heading(4)->setText("");
    window->AcceptChanges();
    EXPECT_EQ(desktop.messages, QStringList{"Enter text for Heading2"}) << "the first blank heading is named";
    EXPECT_EQ(desktop.titles, QStringList{"Report Title and Headings"});
    EXPECT_EQ(window->focusWidget(), window->Heading(2));
    EXPECT_EQ(Stored(), kNothingStored);
    ASSERT_TRUE(window->isVisible());

    window->Heading(2)->setText("Sky");
    window->Heading(4)->setText("Out");
    window->AcceptChanges();
    // All six texts are stored as typed, so the title keeps its spaces. OK also writes the window
    // position under "Report Top" and then deletes the window later.
    EXPECT_EQ(Stored(), (QStringList{"  Trout Log ", "Location", "Sky", "Start", "Out", "Results / Comments"}));
    EXPECT_NE(store.ReadSetting(settings::kWindowPositions, "Report Top"), "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "OK closes the window";
}

TEST_F(ReportHeadingsWindowTest, CancelStoresNothing) {
    Open();
    window->Heading(1)->setText("Changed");
    window->DiscardChanges();
    EXPECT_EQ(Stored(), kNothingStored);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// Default resets headings 1 to 5 to their fallbacks and moves focus to the OK button. The title is
// filled only when it is empty, with the stored category type capitalised and "Prediction" added.
// So "TIDAL" gives "Tidal Prediction", and an unset type gives "Fishing Prediction".
TEST_F(ReportHeadingsWindowTest, DefaultResetsHeadingsAndFillsOnlyAnEmptyTitle) {
    struct Case {
        const char* type;  // nullptr: never stored
        const char* title;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "", "Fishing Prediction"},
        {"TIDAL", "", "Tidal Prediction"},
        {"hunting", "", "Hunting Prediction"},
        {"Fishing", "My Own", "My Own"},
    };
    for (const Case& c : cases) {
        // Each case gets its own store and model, so a category type written for one case does not
        // carry into the next.
        MemorySettingsStore fresh;
        if (c.type) settings::Write(fresh, settings::kCategoryType, c.type);
        SettingsModel freshSettings(fresh);
        ReportHeadingsWindow report(freshSettings, desktop, &main);
        report.Heading(0)->setText(c.title);
        for (int i = 1; i < 6; ++i) report.Heading(i)->setText("x");
        report.RestoreDefaults();
        EXPECT_EQ(report.Heading(0)->text(), c.expected);
        for (int i = 1; i < 6; ++i) {
            EXPECT_EQ(report.Heading(i)->text().toStdString(), settings::kReportHeading[static_cast<std::size_t>(i)].fallback);
        }
        EXPECT_EQ(report.focusWidget(), report.findChild<QPushButton*>("CommandOK"));
        // Default changes only the edit fields; the store stays untouched until OK.
        EXPECT_EQ(settings::Read(fresh, settings::kReportHeading[0], "-"), "-") << "nothing stored until OK";
    }
}
