// The module behind ui/TripJournal.h, built as a shared module over the
// Journal window and the journal's SQLite store.

#include <QDate>
#include <QStandardPaths>

#include "journal/JournalStore.h"
#include "journal/PeriodCentreCache.h"
#include "ui/JournalWindow.h"
#include "ui/TripJournal.h"
#include "ui/accessibility/JournalAccessibility.h"

namespace corvane::ui {

namespace {

// Returns null when existingOnly is set and the journal file is absent. An error from the
// error_code overload of exists also counts as absent, since that overload returns false instead
// of throwing.
QWidget* OpenWindow(const std::filesystem::path& writableFolder, const std::filesystem::path& locationCsv,
                    SettingsModel& settings, Desktop& desktop, QWidget* parent, bool existingOnly) {
    const std::filesystem::path file = journal::JournalFileIn(writableFolder);
    std::error_code missing;
    if (existingOnly && !std::filesystem::exists(file, missing)) return nullptr;
    // The moon's searches of the trips' days, kept where the command line keeps them.
    const std::filesystem::path centres = journal::PeriodCentreCacheIn(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString());
    InstallJournalAccessibility();
    auto* window = new JournalWindow(file, centres, locationCsv, settings, desktop, parent);
    window->setWindowFlag(Qt::Window);
    return window;
}

// These functions cast the QWidget straight to JournalWindow, so they must only be given windows
// made by OpenWindow.
bool LogTripOn(QWidget& window, const QDate& date) { return static_cast<JournalWindow&>(window).LogTripOn(date); }

std::vector<int> DaysWithTrips(const QWidget& window, int year, int month) {
    return static_cast<const JournalWindow&>(window).DaysWithTrips(year, month);
}

void OnChange(QWidget& window, QObject* context, std::function<void()> changed) {
    auto& journal = static_cast<JournalWindow&>(window);
    // Trip changes and applied phase calibration both call the same callback. Destroying context
    // ends both connections.
    QObject::connect(&journal, &JournalWindow::tripsChanged, context, changed);
    QObject::connect(&journal, &JournalWindow::phaseSettingsApplied, context, std::move(changed));
}

constexpr TripJournal kTripJournal{OpenWindow, LogTripOn, DaysWithTrips, OnChange};

}  // namespace

}  // namespace corvane::ui

// The C-linkage, default-visibility entry point lets a loader find the table by name. It returns
// the address of a static object, which stays valid for the program's life.
extern "C" __attribute__((visibility("default"))) const corvane::ui::TripJournal* corvane_journal() {
    return &corvane::ui::kTripJournal;
}
