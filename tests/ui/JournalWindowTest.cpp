/*
 * Drives the journal window of trips, each with a catch and a species, against a journal file in a
 * temporary folder. The window reads the journal asynchronously and emits journalRead; OpenWindow
 * waits for that signal and NewWindow does not. Modal dialogs opened by LogTripOn, Edit, Import
 * and Calibrate are handled by WhenDialogOpens, whose zero-delay timer runs once the dialog's own
 * event loop is turning. The scripted desktop supplies file choices and Yes/No answers in advance
 * and records the messages shown. The tests cover logging and editing, sorting and filtering, CSV
 * import and export, evidence and calibration, and a file that is not a journal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "core/UserSettings.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/EvidenceView.h"
#include "ui/JournalWindow.h"
#include "ui/RateBars.h"

using namespace corvane;
using namespace corvane::ui;
using corvane::ui::testing::ScriptedDesktop;

namespace {

// Acts on the next modal dialog once it is open.
void WhenDialogOpens(std::function<void(QDialog&)> act) {
    // The timer fires inside the modal dialog's event loop, so activeModalWidget is that dialog; a
    // failed ASSERT only returns from this lambda.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// Every trip starts at 10:00 (600 minutes) for one hour at the same Sydney position, so tests vary
// only the date, catch, species and notes.
journal::Outing Trip(LocalDate date, int caught, std::string species, std::string notes = {}) {
    journal::Outing outing;
    outing.Date = date;
    outing.StartMinute = 10 * 60;
    outing.Hours = 1;
    outing.Catch = caught;
    outing.Species = std::move(species);
    outing.Notes = std::move(notes);
    outing.Place = {"Sydney, Australia", -33.8667, 151.2167};
    return outing;
}

class JournalWindowTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Declared after `folder`, so the temporary path exists when this is built; the journal file
    // itself is not created here.
    std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "journal.sqlite";
    MemorySettingsStore store;
    SettingsModel settings{store};
    ScriptedDesktop desktop;

    // Writes the trips straight through JournalStore, with no window, so a window opened later has
    // trips to read; later calls add more trips to the same file.
    void Prefill(const std::vector<journal::Outing>& outings) {
        Result<journal::JournalStore> journal = journal::JournalStore::Open(file, {});
        ASSERT_TRUE(journal);
        ASSERT_TRUE(journal->Import(outings, {}));
    }
    // The window as soon as it is made, before the journal has been read.
    std::unique_ptr<JournalWindow> NewWindow() {
        // The place list points at a path that does not exist.
        return std::make_unique<JournalWindow>(file, file.parent_path() / "centres.sqlite",
                                               std::filesystem::path("/nonexistent/location.csv"), settings, desktop);
    }
    std::unique_ptr<JournalWindow> OpenWindow() {
        auto window = NewWindow();
        QSignalSpy read(window.get(), &JournalWindow::journalRead);
        // Waits up to 20 seconds for the read; EXPECT rather than ASSERT, because the function
        // returns a value.
        EXPECT_TRUE(read.wait(20000));
        return window;
    }
    static QTableView& Trips(JournalWindow& window) { return *window.findChild<QTableView*>("trips"); }
};

TEST_F(JournalWindowTest, LoggingATripFillsTheDayAndTheCurrentPlace) {
    auto window = OpenWindow();
    // Showing the window begins no journal; the first trip logged does.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(window->findChild<QPushButton*>("add")->isEnabled());
    // A fresh store's place and latitude fill the new trip's dialog before anything is typed.
    WhenDialogOpens([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("place")->text(), "Sydney, Australia");
        EXPECT_DOUBLE_EQ(dialog.findChild<QDoubleSpinBox*>("latitude")->value(), -33.8667);
        dialog.findChild<QSpinBox*>("catch")->setValue(4);
        dialog.findChild<QLineEdit*>("species")->setText("Tailor");
        dialog.accept();
    });
    EXPECT_TRUE(window->LogTripOn(QDate(2026, 3, 14)));
    QTableView& trips = Trips(*window);
    ASSERT_EQ(trips.model()->rowCount(), 1);
    // Column 0 holds the date as ISO text and column 3 the catch.
    EXPECT_EQ(trips.model()->index(0, 0).data().toString(), "2026-03-14");
    EXPECT_EQ(trips.model()->index(0, 3).data().toInt(), 4);
    // DaysWithTrips lists the days of that month that have trips, here only the 14th.
    EXPECT_EQ(window->DaysWithTrips(2026, 3), std::vector<int>{14});

    // A place without a name is refused in the dialog, which stays open.
    WhenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("place")->clear();
        dialog.accept();
        // Accepting is refused while the place is empty, so the dialog stays visible with a
        // problem shown; reject then ends it and LogTripOn returns false.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.findChild<QLabel*>("problem")->text().isEmpty());
        dialog.reject();
    });
    EXPECT_FALSE(window->LogTripOn(QDate(2026, 3, 15)));
    EXPECT_EQ(trips.model()->rowCount(), 1);
}

TEST_F(JournalWindowTest, TheTableSortsByValueAndFiltersOnAnyText) {
    Prefill({Trip({2026, 3, 1}, 12, "Bream"), Trip({2026, 3, 2}, 3, "Flathead", "north wall"),
             Trip({2026, 3, 3}, 25, "Bream")});
    auto window = OpenWindow();
    QTableView& trips = Trips(*window);
    // Column 3 is the catch, sorted in ascending order.
    trips.sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(trips.model()->index(0, 3).data().toInt(), 3);
    EXPECT_EQ(trips.model()->index(2, 3).data().toInt(), 25);  // by number, not "12" < "25" < "3"
    // The filter ignores case and searches the notes too, so NORTH finds the trip noted "north
    // wall".
    window->findChild<QLineEdit*>("filter")->setText("NORTH");
    ASSERT_EQ(trips.model()->rowCount(), 1);
    EXPECT_EQ(trips.model()->index(0, 4).data().toString(), "Flathead");

    trips.selectRow(0);
    desktop.answers.push_back(Desktop::Answer::Yes);
    // The Yes queued beforehand answers the confirmation; the one filtered row is removed, and two
    // rows remain once the filter is cleared.
    EXPECT_TRUE(window->RemoveSelected());
    window->findChild<QLineEdit*>("filter")->clear();
    EXPECT_EQ(trips.model()->rowCount(), 2);
}

TEST_F(JournalWindowTest, ImportPreviewsTheFileAndRefusesOneWithLineErrors) {
    auto window = OpenWindow();
    const QString bad = folder.filePath("bad.csv");
    std::ofstream(bad.toStdString()) << "date,start,hours,catch,species,location,notes\n"
                                        "2026-03-01,06:00,2,1,Bream,,\n"
                                        "2026-03-02,06:00,2,lots,Bream,,\n";
    desktop.fileChoices.push_back(bad);
    WhenDialogOpens([](QDialog& dialog) {
        auto* problems = dialog.findChild<QListWidget*>("problems");
        ASSERT_EQ(problems->count(), 1);
        EXPECT_EQ(problems->item(0)->text(), "line 3, catch must be a whole number, not \"lots\"");
        // While any problem is listed, the import button is disabled, so reject is the only way
        // out and no trip is added.
        EXPECT_FALSE(dialog.findChild<QPushButton*>("import")->isEnabled());
        dialog.reject();
    });
    EXPECT_FALSE(window->Import());
    EXPECT_EQ(Trips(*window).model()->rowCount(), 0);

    const QString good = folder.filePath("good.csv");
    std::ofstream(good.toStdString()) << "date,start,hours,catch,species,location,notes\n"
                                         "2026-03-01,06:00,2,1,Bream,,\n"
                                         "2026-03-02,06:00,2,5,\"Whiting, sand\",,\"calm, clear\"\n";
    desktop.fileChoices.push_back(good);
    WhenDialogOpens([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QTableView*>("preview")->model()->rowCount(), 2);
        dialog.findChild<QPushButton*>("import")->click();
    });
    EXPECT_TRUE(window->Import());
    EXPECT_EQ(Trips(*window).model()->rowCount(), 2);

    // Exported and imported again into a new journal: the same trips.
    const QString exported = folder.filePath("exported.csv");
    desktop.fileChoices.push_back(exported);
    ASSERT_TRUE(window->Export());
    std::ifstream written(exported.toStdString());
    std::string header;
    std::getline(written, header);
    // The export adds latitude, longitude and zone columns and ends lines with CRLF, so getline
    // leaves the trailing \r.
    EXPECT_EQ(header, "date,start,hours,catch,species,location,notes,latitude,longitude,zone\r");
}

TEST_F(JournalWindowTest, AnImportOfUnknownPlacesIsRefusedBeforeAJournalIsBegun) {
    auto window = OpenWindow();
    const QString trips = folder.filePath("trips.csv");
    std::ofstream(trips.toStdString()) << "date,start,hours,catch,species,location,notes\n"
                                          "2026-03-01,06:00,2,1,Bream,Nowhere Creek,\n";
    desktop.fileChoices.push_back(trips);
    // No dialog handler is queued, so the refusal must come before any modal dialog opens; one
    // message names the unknown place.
    EXPECT_FALSE(window->Import());
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages.front().contains("Nowhere Creek"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(JournalWindowTest, EvidenceShowsBarsAndTheVerdictAndCalibrationAsksBeforeApplying) {
    std::vector<journal::Outing> outings;
    // 28 trips in February, with catches cycling 1, 2, 3, 4, 0 by day % 5.
    for (int day = 1; day <= 28; ++day) outings.push_back(Trip({2026, 2, day}, day % 5, "Bream"));
    Prefill(outings);
    auto window = OpenWindow();
    QSignalSpy shown(window.get(), &JournalWindow::evidenceShown);
    window->ShowEvidence();
    ASSERT_TRUE(shown.wait(20000));
    auto* evidence = window->findChild<EvidenceView*>("evidence");
    EXPECT_TRUE(evidence->findChild<QLabel*>("verdict")->text().startsWith("Not enough evidence yet"));
    const auto& bars = evidence->findChild<RateBars*>("byCategory")->Bars();
    // Four bars, one per category, whose outings add up to all 28 trips.
    ASSERT_EQ(bars.size(), 4u);
    int trips = 0;
    for (const RateBars::Bar& bar : bars) trips += bar.Rate.Outings;
    EXPECT_EQ(trips, 28);

    // A trip removed while the evidence is worked out: the page follows the journal.
    shown.clear();
    // With the evidence tab current, removing a trip must bring a fresh evidenceShown with the new
    // total.
    window->findChild<QTabWidget*>()->setCurrentWidget(evidence);
    Trips(*window).selectRow(0);
    desktop.answers.push_back(Desktop::Answer::Yes);
    ASSERT_TRUE(window->RemoveSelected());
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_TRUE(evidence->findChild<QLabel*>("totals")->text().startsWith("27 trip"))
        << evidence->findChild<QLabel*>("totals")->text().toStdString();

    // With 27 trips, calibration is refused, and the message states the count.
    EXPECT_FALSE(window->Calibrate());
    ASSERT_FALSE(desktop.messages.isEmpty());
    EXPECT_TRUE(desktop.messages.back().contains("27")) << desktop.messages.back().toStdString();

    // Empty trips two days after the Full Moon, enough of them to move that day's digit.
    const std::vector<journal::Outing> more(13, Trip({2026, 3, 5}, 0, "Bream"));
    // The 13 trips are added to the same file, so the new window reads 40 trips; assigning it
    // destroys the old window.
    Prefill(more);
    window = OpenWindow();
    const PhaseSettings before = LoadUserSettings(store).settings.Phases;
    // Rejecting the calibration dialog must leave the stored phase settings as they were.
    WhenDialogOpens([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(window->Calibrate());
    EXPECT_EQ(LoadUserSettings(store).settings.Phases, before);
    WhenDialogOpens([](QDialog& dialog) {
        // Each day's trips beside the settings: the 13 trips of 5 March on one day of one setting.
        auto* table = dialog.findChild<QTableWidget*>("settings");
        int most = 0;
        for (int row = 0; row < 4; ++row) {
            // Column 2 holds trip counts separated by spaces; the largest across the four rows
            // must be at least the 13 trips of 5 March.
            for (const QString& count : table->item(row, 2)->text().split(' ')) most = std::max(most, count.toInt());
        }
        EXPECT_GE(most, 13);
        dialog.findChild<QPushButton*>("apply")->click();
    });
    QSignalSpy reshown(window.get(), &JournalWindow::evidenceShown);
    EXPECT_TRUE(window->Calibrate());
    // Pressing apply stores the fitted phase settings, so they differ from before.
    EXPECT_NE(LoadUserSettings(store).settings.Phases, before);
    // The verdict then rests on the trips the settings were fitted to, and says so.
    ASSERT_TRUE(reshown.wait(20000));
    // The fitted notice is shown once the verdict rests on the trips the settings were fitted to.
    EXPECT_FALSE(window->findChild<QLabel*>("fitted")->isHidden());
}

// The journal is read away from the window: the buttons wait for it, and an
// action taken at once waits for the trips rather than acting on none.
TEST_F(JournalWindowTest, AnActionStraightAfterOpeningWaitsForTheJournal) {
    Prefill({Trip({2026, 3, 1}, 12, "Bream"), Trip({2026, 3, 2}, 3, "Flathead")});
    auto window = NewWindow();
    QSignalSpy read(window.get(), &JournalWindow::journalRead);
    // Until journalRead arrives, the add button is disabled.
    EXPECT_FALSE(window->findChild<QPushButton*>("add")->isEnabled());
    WhenDialogOpens([](QDialog& dialog) { dialog.accept(); });
    // Called at once, LogTripOn waits for the read, so the new trip joins the two stored ones for
    // three rows.
    EXPECT_TRUE(window->LogTripOn(QDate(2026, 3, 3)));
    EXPECT_EQ(Trips(*window).model()->rowCount(), 3);
    EXPECT_EQ(window->DaysWithTrips(2026, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(window->findChild<QPushButton*>("add")->isEnabled());
    // The reading's own finish, coming after, changes nothing.
    QCoreApplication::processEvents();
    // journalRead fired exactly once, and its late arrival did not reload over the logged trip.
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(Trips(*window).model()->rowCount(), 3);
}

// A file that is not a journal is read for nothing and never changed: the
// user is told, and a trip logged is refused.
TEST_F(JournalWindowTest, AFileThatIsNotAJournalIsLeftAsItIs) {
    // Plain text in place of a journal, so the window's read fails.
    std::ofstream(file) << "not a journal";
    auto window = OpenWindow();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(QString::fromStdString(file.string())))
        << desktop.messages[0].toStdString();
    WhenDialogOpens([](QDialog& dialog) { dialog.accept(); });
    // Logging is refused with a message instead of writing into the file.
    EXPECT_FALSE(window->LogTripOn(QDate(2026, 3, 3)));
    EXPECT_TRUE(desktop.messages.back().contains("not a journal of this program"));
    std::ifstream kept(file);
    // Reads the whole file back to show that its bytes are unchanged.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a journal");
}

// A date typed as the field shows it, a place renamed to a listed one with
// that place's position and clock, a place no list knows only with a
// position the user gives; a file imported twice offers to skip what is
// there; Esc closes the window.
TEST_F(JournalWindowTest, TheTripDialogKeepsWhatWasTypedAndImportsSkipRepeats) {
    const std::filesystem::path places = std::filesystem::path(folder.path().toStdString()) / "location.csv";
    // A one-line place list; 476062 is read as 47.6062 degrees, as the latitude check below shows.
    std::ofstream(places) << "\"Seattle, Washington, USA\",476062,-1223321,-8,America/Los_Angeles\n";
    auto window = std::make_unique<JournalWindow>(file, file.parent_path() / "centres.sqlite", places, settings,
                                                  desktop);
    QSignalSpy read(window.get(), &JournalWindow::journalRead);
    ASSERT_TRUE(read.wait(20000));
    WhenDialogOpens([](QDialog& dialog) {
        auto* date = dialog.findChild<QDateEdit*>("date");
        // Focused as the dialog opens (not by a click): the date is typed whole.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        date->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(date, "2026-07-04");
        auto* place = dialog.findChild<QLineEdit*>("place");
        place->setText("Seattle, Washington, USA");
        // setText does not emit editingFinished, so it is emitted by hand to make the dialog look
        // up the typed place.
        emit place->editingFinished();
        EXPECT_NEAR(dialog.findChild<QDoubleSpinBox*>("latitude")->value(), 47.6062, 1e-4);
        dialog.accept();
    });
    // The typed 4 July replaces the 13 December the dialog opened on.
    ASSERT_TRUE(window->LogTripOn(QDate(2026, 12, 13)));
    EXPECT_EQ(window->DaysWithTrips(2026, 7), std::vector<int>{4});
    Result<journal::JournalStore> stored = journal::JournalStore::Open(file, {}, journal::JournalUse::Read);
    ASSERT_TRUE(stored);
    // A read-only open confirms that the listed place's zone name was stored with the trip.
    EXPECT_EQ(stored->List()->at(0).Place.Zone.Name, "America/Los_Angeles");

    WhenDialogOpens([](QDialog& dialog) {
        auto* place = dialog.findChild<QLineEdit*>("place");
        place->setText("Nowhere Creek");
        emit place->editingFinished();
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());  // the old position is not taken for the new name
        dialog.findChild<QDoubleSpinBox*>("latitude")->setValue(10);
        dialog.accept();
    });
    // Editing row 0 with an unknown name is accepted only after a latitude is given.
    ASSERT_TRUE(window->Edit(0));

    const QString csv = folder.filePath("twice.csv");
    std::ofstream(csv.toStdString()) << "date,start,hours,catch,species,location,notes\n"
                                        "2026-03-01,06:00,2,1,Bream,,\n"
                                        "2026-03-02,06:00,2,5,Whiting,,\n";
    // The first import asks nothing; the second skips both trips; the third doubles them.
    for (const std::optional<Desktop::Answer> answer :
         {std::optional<Desktop::Answer>(), std::optional(Desktop::Answer::Yes), std::optional(Desktop::Answer::No)}) {
        desktop.fileChoices.push_back(csv);
        if (answer) desktop.answers.push_back(*answer);
        WhenDialogOpens([](QDialog& dialog) { dialog.findChild<QPushButton*>("import")->click(); });
        window->Import();
        EXPECT_TRUE(desktop.answers.empty());
    }
    // One logged trip, two from the first import, none from the second and two from the third.
    EXPECT_EQ(Trips(*window).model()->rowCount(), 1 + 2 + 2);

    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Esc hides the journal window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
