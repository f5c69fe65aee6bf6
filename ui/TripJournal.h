#pragma once

// The catch journal's window (SQLite and Qt Concurrent beneath it), in the
// module corvane-journal.so: loaded once the main window is on screen, to
// mark the days with trips, or when the journal is first opened.

#include <filesystem>
#include <functional>
#include <vector>

class QDate;
class QObject;
class QWidget;

namespace corvane {
class SettingsModel;
}

namespace corvane::ui {

class Desktop;

struct TripJournal {
    // The Journal window, hidden, on the journal in the folder where the
    // program writes its own files; `locationCsv` is the place list an import
    // finds places in. Nothing when `existingOnly` and no journal has been
    // kept there yet.
    QWidget* (*openWindow)(const std::filesystem::path& writableFolder, const std::filesystem::path& locationCsv,
                           SettingsModel& settings, Desktop& desktop, QWidget* parent, bool existingOnly);
    // The dialog for a new trip on `date`; true when a trip was logged.
    bool (*logTripOn)(QWidget& window, const QDate& date);
    // The days of a month that have trips; none until the journal is read.
    std::vector<int> (*daysWithTrips)(const QWidget& window, int year, int month);
    // Calls `changed` once the journal is read, after each change to it and
    // after settings fitted to it are applied, for as long as `context` lives.
    void (*onChange)(QWidget& window, QObject* context, std::function<void()> changed);
};

inline constexpr const char* kJournalModuleName = "corvane-journal.so";
inline constexpr const char* kJournalEntryPoint = "corvane_journal";

}  // namespace corvane::ui
