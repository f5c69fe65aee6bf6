#pragma once

#include <QDate>
#include <QFutureWatcher>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/SettingsModel.h"
#include "core/UserSettings.h"
#include "journal/JournalStore.h"
#include "journal/OutingCsv.h"
#include "journal/OutingEvidence.h"

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace corvane::ui {

class Desktop;
class EvidenceView;
class OutingTableModel;

// File > Journal: the user's fishing trips in a table that sorts by any
// column and filters on any text; trips added, edited and removed in a
// dialog, imported from and exported to CSV; and the Evidence page, which
// sets the trips beside the predictions and offers settings fitted to them.
// What depends on the predictions is worked out from the settings in force
// each time it is shown. The journal is opened and read away from the window,
// which shows at once however long the journal; an action that needs the
// trips waits for them.
class JournalWindow final : public QWidget {
    Q_OBJECT
public:
    // `centresFile` keeps the moon's searches of the trips' days between
    // runs; `locationCsv` is the place list an import finds places in.
    JournalWindow(std::filesystem::path journalFile, std::filesystem::path centresFile,
                  std::filesystem::path locationCsv, SettingsModel& settings, Desktop& desktop,
                  QWidget* parent = nullptr);

    // The dialog for a new trip on `date` at the place in the settings; true
    // when a trip was logged.
    bool LogTripOn(const QDate& date);
    // The days of a month that have trips, for the calendar's marks; none
    // until the journal has been read (tripsChanged follows).
    std::vector<int> DaysWithTrips(int year, int month) const;

    bool Edit(int row);
    bool RemoveSelected();
    bool Import();
    bool Export();
    // The Evidence page under the settings in force; worked out in the
    // background when the trips or the settings changed (evidenceShown follows).
    void ShowEvidence();
    bool Calibrate();

signals:
    // Once the journal has been opened and read, or found unreadable.
    void journalRead();
    // After every change to the journal, and once it has been read.
    void tripsChanged();
    // After the user applied settings proposed from the journal.
    void phaseSettingsApplied();
    // Once the Evidence page shows the trips and settings in force.
    void evidenceShown();

private:
    // The trips beside the predictions under the settings they were rated with.
    struct RatedTrips {
        UserSettings Settings;
        int TripsVersion = 0;
        std::vector<journal::RatedOuting> Trips;
    };

    // The journal as the reading away from the window found it.
    struct ReadJournal;
    static std::shared_ptr<ReadJournal> ReadJournalAt(const std::filesystem::path& file,
                                                      const journal::ZoneOfPosition& zoneOfOldPlace);
    journal::ZoneOfPosition ZoneOfOldPlace() const;
    // Places by name as a trip's dialog looks them up.
    journal::PlaceFinder PlaceFinder() const;
    // The outings to import: when some are in the journal already, the user
    // chooses to skip them or not; nothing when the user cancels.
    std::optional<std::vector<journal::Outing>> WithoutTripsLoggedAlready(const std::vector<journal::Outing>& outings);
    // The journal opened for a change (made when missing) the first time one
    // is asked for; read-only until then. Nothing, after telling why, when
    // it cannot be.
    journal::JournalStore* WritableJournal();
    void JournalRead();
    void WaitForJournal();
    void EvidenceRated();
    void Reload();
    void ShowTrips(Result<std::vector<journal::Outing>> trips);
    std::optional<int> SelectedRow() const;
    void Tell(const QString& text);
    journal::Outing NewOuting(const QDate& date) const;

    std::filesystem::path file_;
    std::filesystem::path centresFile_;
    std::filesystem::path locationCsv_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::optional<journal::JournalStore> journal_;
    bool writable_ = false;
    OutingTableModel* model_;
    QSortFilterProxyModel* sorted_;
    QLineEdit* filter_;
    QTableView* table_;
    QTabWidget* pages_;
    EvidenceView* evidence_;
    std::vector<QPushButton*> journalButtons_;
    QFutureWatcher<std::shared_ptr<ReadJournal>> reading_;
    bool read_ = false;
    std::optional<RatedTrips> rated_;
    QFutureWatcher<RatedTrips> rating_;
    int tripsVersion_ = 0;  // counts the reloads of the trips
    // The phase settings last calibrated from the trips, while they are in force.
    std::optional<PhaseSettings> fittedSettings_;
};

}  // namespace corvane::ui
